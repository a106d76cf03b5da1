// The bench: measures the release client beside two reference programs on one display, and prints `name value` lines,
// each the median of its runs. The client is driven by clicks on its controls, found by name: the runs that only
// prepare the account are watched, and the place of every control they press is learned from the scene record; the
// measured runs carry no scene watch, whose walk of the scene after every frame would be charged to the frames, and
// press the places learned.
#pragma once

#include "driver/frame_record.h"
#include "driver/local_server.h"
#include "driver/x_display.h"

#include <QHash>
#include <QMap>
#include <QPoint>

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

    // Zero when every line was measured.
    int run();

private:
    class Program;
    class Places;

    void measure();
    // Starts a program under measurement; `record` also watches its scene, to learn where its controls are.
    void launch(const QString& label, const QString& watched, const QString& program, const QStringList& arguments = {},
                bool record = false);
    void finish();
    FrameRecord timeline() const;
    void checkAlive();
    bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);
    bool showing(const QString& name) { return timeline().showing(name); }
    // Clicks the control of that name; `attempt` chooses among the places that it has been seen at.
    void click(const QString& name, int attempt = 0);

    bool pressShownButton();
    void reach(std::chrono::milliseconds limit, const QString& name);
    bool settle(std::chrono::milliseconds limit);
    void joinTable();
    void playHand();
    void leaveTable();
    void giveUpMatch();
    // The longest stall of the pages that home opens.
    double openPages();

    Options m_options;
    QString m_work;
    std::unique_ptr<XDisplay> m_display;
    std::unique_ptr<LocalServer> m_server;
    std::unique_ptr<Places> m_places;
    std::unique_ptr<Program> m_program;
    QMap<QString, std::optional<QString>> m_environment;
    QString m_pressed;
    bool m_kept = false;
};
