#include "fuzz/fuzz_environment.h"

#include "core/logging/app_logger.h"
#include "support/test_environment.h"

#include <QGuiApplication>

QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

std::optional<Json> jsonOf(const std::uint8_t* data, std::size_t size)
{
    return Json::parse(bytesOf(data, size));
}

void settle()
{
    testClock().advance(1min);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", testDataFolder().toLocal8Bit());
    // Warnings about bad input are expected by the thousand and would drown the fuzzer's own report.
    qputenv("QT_LOGGING_RULES", "*=false");
    // Never destroyed: libFuzzer ends the process with exit(), after the statics that Qt would need to tear it down.
    static const auto* application = new QGuiApplication(*argc, *argv);
    (void)application;
    AppLogger::configure({.enableConsole = false});
    installTestEnvironment();
    return 0;
}
