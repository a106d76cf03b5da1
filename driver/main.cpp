// hokm_driver watch --dist DIR [SECONDS] | hokm_driver bench --dist DIR --references DIR
// scripts/watch and scripts/bench build the release and start this; docs/architecture.md says what each does, and the
// variables that each reads.
#include "driver/bench.h"
#include "driver/child_process.h"
#include "driver/driver_error.h"
#include "driver/watch.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// A variable set to nothing counts as unset: an empty BENCH_RUNS still gives 5.
QString variable(const char* name, const QString& fallback = {})
{
    const auto value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// Zero passes; "-1", "5x" and an empty text throw, which main() reports under the command's name.
int wholeNumber(const QString& text, const char* what)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        throw DriverError(QString("%1 takes a whole number, not \"%2\"").arg(what, text));
    return value;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: hokm_driver watch --dist DIR [SECONDS]\n"
                 "       hokm_driver bench --dist DIR --references DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Comes before any program is started, so that an interrupt finds the handler in place from
    // the first one on.
    ChildProcess::endAllOnSignals();
    auto arguments = application.arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const auto command = arguments.takeFirst();
    QString dist;
    QString references;
    QStringList rest;
    // Options may stand in any order around the rest. A `--dist` with no value after it falls
    // through to `rest` and is not taken as an option.
    while (!arguments.isEmpty()) {
        const auto argument = arguments.takeFirst();
        // Made absolute because LocalServer makes links to it, and a relative target would be
        // looked up from the link's own folder.
        if (argument == "--dist" && !arguments.isEmpty())
            dist = QDir(arguments.takeFirst()).absolutePath();
        else if (argument == "--references" && !arguments.isEmpty())
            references = QDir(arguments.takeFirst()).absolutePath();
        else
            rest.append(argument);
    }
    if (dist.isEmpty())
        return usage();
    // The numbers are parsed inside the try as well, so a bad one ends with a message and status
    // 1, as a program that cannot be started does.
    try {
        if (command == "watch" && rest.size() <= 1) {
            // Without a time the budget is 720 seconds, twelve minutes. WATCH_ROADS is a list
            // parted by spaces, empty when unset.
            Watch watch({.dist = dist,
                         .budget = std::chrono::seconds(wholeNumber(rest.value(0, "720"), "the time")),
                         .roads = variable("WATCH_ROADS").split(' ', Qt::SkipEmptyParts),
                         .seed = wholeNumber(variable("WATCH_SEED", "11"), "WATCH_SEED")});
            return watch.run();
        }
        if (command == "bench" && rest.isEmpty() && !references.isEmpty()) {
            // For BENCH_KEEP any text but "0" switches keeping on, even "no".
            Bench bench({.dist = dist,
                         .references = references,
                         .runs = wholeNumber(variable("BENCH_RUNS", "5"), "BENCH_RUNS"),
                         .matches = wholeNumber(variable("BENCH_MATCHES", "50"), "BENCH_MATCHES"),
                         .keep = variable("BENCH_KEEP", "0") != "0"});
            return bench.run();
        }
    } catch (const DriverError& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(command), error.what());
        return 1;
    }
    // Reached by an unknown command, by too many words, or by a bench without its references.
    return usage();
}
