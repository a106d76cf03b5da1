// How this installation names itself to the game server.
#pragma once

#include <QStringList>

namespace DeviceIdentity {

// What a guest signs in with. It is linked to whichever account the player uses, and replaced at sign-out.
QString deviceId();
// Made once, and never replaced.
QString installId();
void rotate();

// Keeps the server's proof that it knows this installation. The next device id carries it.
void applyInstallProof(const QString& provenInstallId, const QString& proof);

// The preferences that belong to the installation and not to an account.
QStringList installationKeys();

} // namespace DeviceIdentity

// Lower-case hexadecimal digits from the system's secure generator.
QString randomHexDigits(int count);
