/*
 * Keeps two ids in the preferences: an install id that stays the same through rotate(), and a
 * device id that rotate() replaces. The device id is built from the install id, random digits and,
 * if one is stored, the proof for that install id.
 */
#include "services/backend/device_identity.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"

#include <QRandomGenerator>

namespace DeviceIdentity {
namespace {

const PreferenceKey<QString> deviceIdKey{"nakama_device_id"};
const PreferenceKey<QString> installIdKey{"device_install_id"};
const PreferenceKey<QString> proofKey{"guest_install_mac"};

constexpr int installIdDigits = 20;
constexpr int nonceDigits = 10;

struct State {
    QString deviceId = Preferences::get(deviceIdKey).value_or(QString());
};

QString mintDeviceId()
{
    const auto proof = Preferences::get(proofKey).value_or(QString());
    const auto nonce = randomHexDigits(nonceDigits);
    // Without a proof the id is marked pending; a proof stored later goes into the next id minted,
    // not into this one.
    return proof.isEmpty() ? QString("guest.pending.%1.%2").arg(installId(), nonce)
                           : QString("guest.2.%1.%2.%3").arg(installId(), nonce, proof);
}

} // namespace

QString deviceId()
{
    auto& id = processWide<State>().deviceId;
    if (id.isEmpty())
        id = mintDeviceId();
    // Sign-out wipes the preferences after it has made the new id, and an id in use must survive a restart.
    if (Preferences::get(deviceIdKey) != id)
        Preferences::set(deviceIdKey, id);
    return id;
}

QString installId()
{
    auto id = Preferences::get(installIdKey).value_or(QString());
    if (id.isEmpty()) {
        id = 'i' + randomHexDigits(installIdDigits);
        Preferences::set(installIdKey, id);
    }
    return id;
}

void rotate()
{
    // An empty id makes deviceId() mint and save a new one at once.
    processWide<State>().deviceId.clear();
    deviceId();
}

void applyInstallProof(const QString& provenInstallId, const QString& proof)
{
    // A proof for another install id is ignored, and an empty one does not erase the one stored.
    if (!proof.isEmpty() && provenInstallId == installId())
        Preferences::set(proofKey, proof);
}

QStringList installationKeys()
{
    return {installIdKey.name, proofKey.name};
}

} // namespace DeviceIdentity

QString randomHexDigits(int count)
{
    QString digits;
    // bounded(16) gives 0 to 15, which is one hex digit, so the length comes out at exactly count;
    // a count of zero or less gives an empty string.
    while (digits.size() < count)
        digits += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return digits;
}
