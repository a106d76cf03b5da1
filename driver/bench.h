// The bench: measures the release client beside two reference programs on one display, and prints `name value` lines,
// each the median of its runs. The client is driven by clicks on its controls, found by name in the timeline of the run
// itself, which says where a click reaches each watched item; no run carries the scene watch, whose walk of the scene
// after every frame would be charged to the frames measured.
#pragma once

#include "driver/local_server.h"
#include "driver/wall_clock.h"
#include "driver/x_display.h"
#include "hostview/record/timeline_record.h"

#include <QMap>

#include <memory>

class Bench {
public:
    struct Options {
        QString dist;
        QString references; // where bench_bare_window and bench_card_scene are
        int runs = 5;
        int matches = 50;
        bool keep = false; // keeps what the programs wrote, and says how long first frames and pages took
    };

    explicit Bench(Options options);
    ~Bench();

    // Zero when every line was measured, and when the machine kept a program from running for so long that the rest
    // could not be: what was measured is printed, and a line says what was not and why.
    int run();

private:
    class Program;

    void measure();
    // Starts a program under measurement, its timeline watching for the items of those names.
    void launch(const QString& label, const QString& watched, const QString& program,
                const QStringList& arguments = {});
    void finish();
    const TimelineRecord::Timeline& timeline();
    void checkAlive();
    // A limit of the program's own time: what a busy machine kept it queued for a processor is not counted.
    Deadline deadline(std::chrono::milliseconds span) const;
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
    // As waitUntil, for what the measuring cannot go on without: when the limit passes first, it ends as the deadline
    // says (Deadline::overdue), with `failure` when the program was late.
    void await(const std::function<bool()>& condition, std::chrono::milliseconds limit, const QString& failure);
    // The program under measurement, by the name of its file.
    QString awaited() const;
    bool showing(const QString& name) { return timeline().showing(name); }
    // Clicks the control of that name once it has come to rest, and says when; `attempt` chooses among the items of
    // that name.
    Micros click(const QString& name, int attempt = 0);

    bool pressShownButton();
    void reach(std::chrono::milliseconds limit, const QString& name);
    bool settle(std::chrono::milliseconds limit);
    void joinTable();
    void playHand();
    // Does `step` until the item of that name is shown, waiting a few seconds after each, a few times at most.
    void tryUntilShown(const QString& name, const std::function<void()>& step, const QString& failure);
    void leaveTable();
    void giveUpMatch();
    // The longest stall of the pages that home opens.
    double openPages();
    // Switches the music off or on again in the settings, and comes back home.
    void switchMusic();
    // The wakeups a second of all the client's threads on home at rest with the music off; the music is on again
    // after it.
    double restingWakeups();
    // The median of each line measured so far, once.
    void printFigures();
    // The lines that have not been printed.
    QStringList unmeasured() const;

    Options m_options;
    QString m_work;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<Program> m_program;
    QMap<QString, std::optional<QString>> m_environment;
    QString m_pressed;
    // What is being measured, in words: "the first runs", "run 2 of 5", "the growth over 50 matches".
    QString m_measuring;
    QMap<QString, QStringList> m_figures;
    QString m_renderer;
    bool m_printed = false;
    bool m_grown = false;
    bool m_kept = false;
};
