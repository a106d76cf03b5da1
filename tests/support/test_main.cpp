// In a file of its own, so that a program with another main() can use the rest of the library.
#include "core/chance.h"
#include "support/test_environment.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests draw with the software renderer. HOKM_RENDERER=gpu draws through OpenGL instead, on the X display that
    // DISPLAY names, so that screenshots of both renderers can be compared.
    qputenv("QT_QUICK_BACKEND", qgetenv("HOKM_RENDERER") == "gpu" ? "rhi" : "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_RUNTIME_DIR", testDataFolder().toLocal8Bit());
    const QGuiApplication application(argc, argv);
    // The same screens on every run, so that the screenshots of two runs can be compared.
    Chance::repeat(1);

    installTestEnvironment();
    return RUN_ALL_TESTS();
}
