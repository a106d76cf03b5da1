// Shows a bare Qt Quick window at the size of the client's, filled from inline QML, and writes its timeline.
#pragma once

#include <QString>

// Runs until the window is closed or the process is ended.
int runReferenceWindow(int argc, char** argv, const QByteArray& qml);
