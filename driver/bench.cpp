#include "driver/bench.h"

#include "driver/child_process.h"
#include "driver/driver_error.h"
#include "driver/figures.h"
#include "driver/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace {

// What a run presses when it shows, by the name of the item watched for: the reminder to register a mobile number, at
// every start; the welcome gift, once; what a level is, once; the offer before each match; the result; the result
// again, on home; the personal offer, after every third match.
const QStringList buttons{"later", "claimGift", "gotIt", "startGame", "exitMatch", "acknowledgeResult", "decline"};

// The pages that home opens.
const QStringList pages{"menu-shop", "menu-profile", "menu-ranking", "menu-union", "menu-settings", "header-avatar"};

// What a run waits for, and the controls it presses on the way: the timeline says when each is shown and where a click
// reaches it.
const QString watched =
    (QStringList{"home", "levels", "hokmPlayScreen", "yourTurnHint", "handWonHint", "handLostHint", "leaveDialog",
                 "hokm_game", "level-beginner", "handCard", "dropZone", "leaveTable", "yes", "musicSwitch"}
     + buttons + pages)
        .join(',');

// The lines of the measured runs, each the median of its runs, in the order printed; the growth's comes after them.
const QStringList lines{"first_frame_ratio", "home_ratio",       "table_frame_ratio",
                        "table_cpu_cores",   "home_cpu_cores",   "home_wakeups",
                        "page_open_frames",  "match_memory_mib", "still_frames"};

// Long enough after the last sound for the audio device to have gone to rest.
constexpr auto soundDiesAway = 5s;

const auto returningPlayer = R"({"terms_religious_accepted_v1": true, "terms_usage_accepted_v1": true,
 "hokm_onboarding_welcome_seen": true, "welcome_reward_claimed": true, "auth_method": "guest",
 "user_profile_setup_complete": true})";

} // namespace

// A program under measurement: when it started, what it has drawn, what it holds and what it has spent.
class Bench::Program {
public:
    Program(QString name, std::unique_ptr<ChildProcess> process, Micros start, const QString& timeline)
        : name(std::move(name))
        , process(std::move(process))
        , start(start)
        , m_file(timeline)
    {
    }

    // What its timeline has said so far, read on from where the last look stopped: a run looks many times a second,
    // and its timeline grows by a line a frame.
    const TimelineRecord::Timeline& timeline()
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
            throw DriverError("cannot read " + m_file.fileName());
        try {
            m_read.append(m_file.readAll());
        } catch (const TimelineRecord::Error& error) {
            throw DriverError(m_file.fileName() + " breaks the timeline's schema: " + error.what());
        }
        return m_read;
    }

    qint64 residentKib() const
    {
        for (const auto& line : contents(QString("/proc/%1/status").arg(process->pid())).split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        return 0;
    }

    // Processor time of all its threads, the render thread and the rasteriser's too.
    Micros cpuTime() const
    {
        const auto stat = contents(QString("/proc/%1/stat").arg(process->pid()));
        // After the command's name, which may hold spaces; user and system time are the 12th and 13th fields on.
        const auto fields = stat.mid(stat.lastIndexOf(") ") + 2).split(' ');
        const auto ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
        return Micros(ticks * 1'000'000 / sysconf(_SC_CLK_TCK));
    }

    // Each of its threads, and how often it has been switched out.
    Figures::Threads threads() const
    {
        Figures::Threads threads;
        const QDir tasks(QString("/proc/%1/task").arg(process->pid()));
        for (const auto& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            Figures::Thread thread{.name = QString::fromUtf8(contents(tasks.filePath(id + "/comm"))).trimmed()};
            for (const auto& line : contents(tasks.filePath(id + "/status")).split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                    thread.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            threads.insert(id.toLongLong(), thread);
        }
        return threads;
    }

    QString name;
    std::unique_ptr<ChildProcess> process;
    Micros start;

private:
    QFile m_file;
    TimelineRecord::Timeline m_read;
};

Bench::Bench(Options options)
    : m_options(std::move(options))
    , m_work(madeFolder("/tmp/hokm-bench.XXXXXX"))
    , m_kept(m_options.keep)
{
}

Bench::~Bench()
{
    finish();
    m_server.reset();
    m_display.reset();
    if (m_kept)
        std::fprintf(stderr, "bench: the records are in %s\n", qPrintable(m_work));
    else
        QDir(m_work).removeRecursively();
}

int Bench::run()
{
    try {
        measure();
        return 0;
    } catch (const CouldNotJudge& reason) {
        // Whether the program would have been on time cannot be told, and the measuring cannot go on without what was
        // awaited: it ends here, and that is no failure of the program's.
        printFigures();
        std::printf("could not measure: %s ended, as %s\n", qPrintable(m_measuring), reason.what());
        std::printf("bench: not measured, as the machine kept a program from running: %s\n",
                    qPrintable(unmeasured().join(' ')));
        std::fflush(stdout);
        return 0;
    } catch (const DriverError& error) {
        printFigures();
        std::fprintf(stderr, "bench: %s\n", error.what());
        // What the programs wrote is kept for a look, and what the display showed then.
        m_kept = true;
        if (m_display)
            m_display->picture(m_work + "/screen.png");
        return 1;
    }
}

void Bench::launch(const QString& label, const QString& names, const QString& program, const QStringList& arguments)
{
    const auto timeline = m_work + '/' + label;
    QFile(timeline).open(QIODevice::WriteOnly | QIODevice::Truncate);
    auto environment = m_environment;
    environment.insert("HOKM_TIMELINE", timeline);
    environment.insert("HOKM_TIMELINE_WATCH", names);
    const auto start = wallNow();
    auto process = ChildProcess::start(
        program, {.arguments = arguments, .environment = environment, .log = m_work + "/programs.log"});
    m_program = std::make_unique<Program>(QFileInfo(program).fileName(), std::move(process), start, timeline);
}

void Bench::finish()
{
    if (m_program)
        m_program->process->end();
}

const TimelineRecord::Timeline& Bench::timeline()
{
    return m_program->timeline();
}

void Bench::checkAlive()
{
    if (!m_program->process->running())
        throw DriverError("a program ended early");
}

Deadline Bench::deadline(std::chrono::milliseconds span) const
{
    return Deadline(span, m_program->process->pid());
}

bool Bench::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return ::waitUntil(condition, deadline(limit), [this] { checkAlive(); });
}

void Bench::await(const std::function<bool()>& condition, std::chrono::milliseconds limit, const QString& failure)
{
    const auto limitOfWait = deadline(limit);
    if (!::waitUntil(condition, limitOfWait, [this] { checkAlive(); }))
        limitOfWait.overdue(awaited(), failure);
}

QString Bench::awaited() const
{
    return m_program->name;
}

Micros Bench::click(const QString& name, int attempt)
{
    // A control that slides or grows in is clicked once it has come to rest: where it is in two looks a moment apart.
    // The timeline writes its grips again whenever it moves.
    const auto limit = deadline(2s);
    QList<QPoint> before;
    for (;;) {
        const auto grips = timeline().grips(name);
        if (!grips.isEmpty() && grips == before)
            break;
        before = grips;
        if (limit.passed())
            break;
        pause(100ms);
    }
    const auto given = wallNow();
    if (!before.isEmpty()) {
        m_display->clickAt(before[attempt % before.size()]);
        return given;
    }
    // An offer or reminder that went before it could be pressed is answered as every dialog is, by going back.
    if (!buttons.contains(name))
        limit.overdue(awaited(), name + " was not shown to be clicked");
    std::fprintf(stderr, "bench: %s was not shown to be clicked, and is answered by Escape\n", qPrintable(name));
    m_display->press("Escape");
    return given;
}

// Presses whichever of the buttons is shown, naming it in m_pressed; false when none is.
bool Bench::pressShownButton()
{
    const auto now = timeline();
    for (const auto& name : buttons) {
        if (now.showing(name)) {
            m_pressed = name;
            click(name);
            pause(500ms);
            return true;
        }
    }
    return false;
}

// Presses what is asked until the item is shown.
void Bench::reach(std::chrono::milliseconds limit, const QString& name)
{
    const auto deadline = this->deadline(limit);
    while (!showing(name)) {
        if (deadline.passed())
            deadline.overdue(awaited(), name + " was never shown");
        checkAlive();
        if (!pressShownButton())
            pause(200ms);
    }
}

// Waits until no frame has been drawn for a second and nothing asks to be pressed, up to the limit.
bool Bench::settle(std::chrono::milliseconds limit)
{
    const auto deadline = this->deadline(limit);
    while (!deadline.passed()) {
        checkAlive();
        if (pressShownButton())
            continue;
        const auto count = timeline().frames().size();
        pause(1s);
        if (timeline().frames().size() == count)
            return true;
    }
    return false;
}

// From home to a ranked table of the first level. A pop-up may come over home or the levels at any moment and take the
// click meant for what lies below it: it is answered, and that click is given again.
void Bench::joinTable()
{
    const auto limit = deadline(90s);
    bool chosen = false;
    while (!showing("hokmPlayScreen")) {
        if (limit.passed())
            limit.overdue(awaited(), "hokmPlayScreen was never shown");
        checkAlive();
        const auto now = timeline();
        if (pressShownButton()) {
            if (m_pressed != "startGame")
                chosen = false;
        } else if (now.showing("home") && !now.showing("levels")) {
            click("hokm_game");
            // The page slides in, and answers where it comes to rest.
            if (waitUntil([&] { return showing("levels"); }, 5s))
                pause(1s);
            chosen = false;
        } else if (now.showing("levels") && !chosen) {
            click("level-beginner");
            chosen = true;
            // The hand's processor time is counted from the moment the table is seen.
            waitUntil([&] { return showing("hokmPlayScreen"); }, 1s);
        } else {
            pause(200ms);
        }
    }
}

// Plays the first hand: a card along the hand is chosen and put on the table until one is taken. The server plays for
// a seat that stays idle, so a hand always ends.
void Bench::playHand()
{
    int tick = 0;
    const auto limit = deadline(300s);
    while (!showing("handWonHint") && !showing("handLostHint")) {
        if (limit.passed())
            limit.overdue(awaited(), "the first hand did not end");
        checkAlive();
        if (showing("yourTurnHint")) {
            click("handCard", tick++);
            click("dropZone");
        }
        pause(150ms);
    }
}

// From the table back to home, through the result of the match given up and the levels. The button answers once the
// table is laid.
void Bench::tryUntilShown(const QString& name, const std::function<void()>& step, const QString& failure)
{
    // Six tries, of which the last decides.
    constexpr int tries = 6;
    const auto shown = [&] { return showing(name); };
    for (int attempt = 1; !shown(); ++attempt) {
        checkAlive();
        step();
        if (attempt < tries)
            waitUntil(shown, 5s);
        else
            await(shown, 5s, failure);
    }
}

void Bench::leaveTable()
{
    // Each click waits for the dialog: a second click before it shows would close it again.
    tryUntilShown("leaveDialog", [&] { click("leaveTable"); }, "the table could not be left");
    // Yes answers only after a few seconds, and moves when the dialog also warns of leaving often.
    const auto limit = deadline(30s);
    for (int attempt = 1; showing("leaveDialog"); ++attempt) {
        if (limit.passed())
            limit.overdue(awaited(), "the table could not be left");
        checkAlive();
        click("yes", attempt);
        pause(1s);
    }
    reach(60s, "levels");
    // The result may come again over the levels, and takes the first Escape.
    tryUntilShown(
        "home",
        [&] {
            if (!pressShownButton())
                m_display->press("Escape");
        },
        "home was never shown");
}

// A match joined, dealt and given up, through its result.
void Bench::giveUpMatch()
{
    joinTable();
    waitUntil([&] { return showing("yourTurnHint"); }, 60s);
    leaveTable();
    settle(10s);
}

double Bench::openPages()
{
    double stall = 0;
    for (const auto& page : pages) {
        // From the click itself: the looks that find the control at rest, on a home where nothing moves, draw nothing.
        const auto clicked = click(page);
        await([&] { return !showing("home"); }, 5s, page + " did not open");
        pause(1500ms);
        const double opened = Figures::longestStall(timeline().frames(), clicked, 1500ms);
        if (m_options.keep)
            std::fprintf(stderr, "bench: %s stalled for %s frames\n", qPrintable(page),
                         qPrintable(QString::number(opened, 'f', 1)));
        stall = std::max(stall, opened);
        m_display->press("Escape");
        await([&] { return showing("home"); }, 10s, page + " did not close");
        settle(10s);
    }
    return stall;
}

void Bench::switchMusic()
{
    click("menu-settings");
    await([&] { return showing("musicSwitch"); }, 5s, "the settings did not open");
    click("musicSwitch");
    pause(500ms);
    m_display->press("Escape");
    await([&] { return showing("home"); }, 10s, "the settings did not close");
    settle(10s);
}

double Bench::restingWakeups()
{
    switchMusic();
    pause(soundDiesAway);
    const auto before = m_program->threads();
    const auto from = wallNow();
    pause(10s);
    const auto byThread = Figures::wakeupsByThread(before, m_program->threads(), wallNow() - from);
    switchMusic();
    double total = 0;
    for (auto thread = byThread.begin(); thread != byThread.end(); ++thread) {
        total += *thread;
        if (m_options.keep && *thread > 0)
            std::fprintf(stderr, "bench: at rest, %s woke %s times a second\n", qPrintable(thread.key()),
                         qPrintable(QString::number(*thread, 'f', 1)));
    }
    return total;
}

void Bench::measure()
{
    m_display = std::make_unique<XDisplay>(QSize(1920, 1080), m_work + "/xvfb.log");
    m_server = std::make_unique<LocalServer>(
        LocalServer::Options{.dist = m_options.dist, .folder = m_work, .seed = 7, .key = {}});
    const auto client = m_work + "/client/veltorane_hokm";
    m_server->copyClient(m_work + "/client");
    auto control = [&](const QString& name, const QJsonObject& arguments = {}) {
        if (!m_server->control(name, arguments))
            throw DriverError("the server's switch " + name + " failed");
    };

    // A returning player: terms accepted, greeted, playing as a guest. The first run makes the account.
    const auto data = m_work + "/data";
    QDir().mkpath(data + "/Veltoran/Veltoran Hokm");
    QFile preferences(data + "/Veltoran/Veltoran Hokm/preferences.json");
    if (!preferences.open(QIODevice::WriteOnly) || preferences.write(returningPlayer) < 0)
        throw DriverError("cannot write the preferences");
    preferences.close();
    // The renderer is the client's own choice, or HOKM_RENDERER's; not Qt's.
    m_environment = {{"DISPLAY", m_display->name()},
                     {"XDG_DATA_HOME", data},
                     {"SDL_AUDIODRIVER", "dummy"},
                     {"QT_QUICK_BACKEND", std::nullopt},
                     {"QSG_RHI_BACKEND", std::nullopt}};

    // --- two first runs: one makes the account, the next answers what a new player is asked once, on home, on each
    // page, at a table and through three matches, so that the measured runs meet only what a returning player meets.
    m_measuring = "the first runs";
    launch("first", watched, client);
    reach(120s, "home");
    finish();
    control("skip_tutorial");
    control("vip", {{"days", 0}});
    control("account", {{"coins", 10000000}, {"display_name", "Sohrab"}, {"avatar_id", "avatar-man"}});
    launch("second", watched, client);
    reach(120s, "home");
    settle(30s);
    openPages();
    joinTable();
    playHand();
    leaveTable();
    settle(10s);
    // The result again on home, and the personal offer after every third match, as the measured runs meet them.
    for (int match = 2; match <= 3; ++match)
        giveUpMatch();
    finish();

    // --- the measured runs
    const auto references = m_options.references;
    const auto assets = m_options.dist + "/data/hostview_assets";
    for (int run = 1; run <= m_options.runs; ++run) {
        m_measuring = QString("run %1 of %2").arg(run).arg(m_options.runs);
        launch(QString("bare.%1").arg(run), {}, references + "/bench_bare_window");
        await([&] { return timeline().firstFrame().has_value(); }, 60s, "the bare window drew nothing");
        const auto bareFirst = *timeline().firstFrame() - m_program->start;
        pause(2s);
        const auto bareMemory = m_program->residentKib();
        const auto bareRenderer = timeline().renderer();
        finish();

        launch(QString("cards.%1").arg(run), {}, references + "/bench_card_scene", {assets});
        await([&] { return timeline().firstFrame().has_value(); }, 60s, "the card scene drew nothing");
        pause(10s);
        const auto cards = timeline();
        const auto cardsP99 = Figures::frameTimeP99(cards.frames(), *cards.firstFrame(), wallNow());
        const auto cardsRenderer = cards.renderer();
        finish();

        launch(QString("client.%1").arg(run), watched, client);
        await([&] { return timeline().firstFrame().has_value(); }, 60s, "the client drew nothing");
        reach(120s, "home");
        const auto started = timeline();
        const auto clientFirst = *started.firstFrame() - m_program->start;
        m_figures["first_frame_ratio"] << Figures::ratio(clientFirst.count(), bareFirst.count());
        m_figures["home_ratio"] << Figures::ratio((started.shownSince("home").value() - m_program->start).count(),
                                                  bareFirst.count());
        // Ratios over programs that drew otherwise would mean nothing.
        if (started.renderer() != bareRenderer || bareRenderer != cardsRenderer)
            throw DriverError(QString("the client drew with %1, the references with %2 and %3")
                                  .arg(started.renderer(), bareRenderer, cardsRenderer));
        m_renderer = started.renderer();
        if (m_options.keep)
            std::fprintf(stderr, "bench: first frame in %lld ms bare, %lld ms for the client\n",
                         static_cast<long long>(bareFirst.count() / 1000),
                         static_cast<long long>(clientFirst.count() / 1000));

        // Still: home once its entry has played and its questions are answered, then the window minimised.
        settle(30s);
        const auto count = timeline().frames().size();
        auto coresSince = [&](Micros cpu, Micros wall) {
            return QString::number(double((m_program->cpuTime() - cpu).count()) / double((wallNow() - wall).count()),
                                   'f', 3);
        };
        auto homeCpu = m_program->cpuTime();
        auto homeWall = wallNow();
        pause(10s);
        m_figures["home_cpu_cores"] << coresSince(homeCpu, homeWall);
        // With no window manager to minimise it, the window is unmapped, as a manager does to a minimised window.
        const auto window = m_display->windowOf(m_program->process->pid());
        if (!window)
            throw DriverError("the client's window was not found");
        m_display->unmap(window);
        pause(10s);
        m_figures["still_frames"] << QString::number(timeline().frames().size() - count);
        m_display->map(window);
        settle(10s);

        m_figures["page_open_frames"] << QString::number(openPages(), 'f', 1);
        m_figures["home_wakeups"] << QString::number(restingWakeups(), 'f', 1);

        joinTable();
        const auto tableOpened = timeline().shownSince("hokmPlayScreen").value_or(Micros());
        const auto tableCpu = m_program->cpuTime();
        const auto tableWall = wallNow();
        playHand();
        m_figures["table_cpu_cores"] << coresSince(tableCpu, tableWall);
        const auto tableP99 = Figures::frameTimeP99(timeline().frames(), tableOpened, wallNow());
        m_figures["table_frame_ratio"] << Figures::ratio(tableP99.count(), cardsP99.count());
        m_figures["match_memory_mib"] << QString::number((m_program->residentKib() - bareMemory) / 1024);
        finish();
        // Else the next run would start by rejoining this table.
        control("forget_matches");
    }

    printFigures();

    // Growth: matches joined, dealt and given up, one after another in one client, each through its result.
    m_measuring = QString("the growth over %1 matches").arg(m_options.matches);
    launch("matches", watched, client);
    reach(120s, "home");
    settle(30s);
    qint64 early = 0;
    for (int match = 1; match <= m_options.matches; ++match) {
        giveUpMatch();
        if (match == 5)
            early = m_program->residentKib();
    }
    if (m_options.matches >= 5)
        std::printf(
            "memory_growth_percent %s\n",
            qPrintable(QString::number(double(m_program->residentKib() - early) * 100 / double(early), 'f', 1)));
    m_grown = true;
    finish();
}

void Bench::printFigures()
{
    if (m_printed)
        return;
    m_printed = true;
    // With no runs, only the growth line is measured.
    if (!m_renderer.isEmpty())
        std::printf("renderer %s\n", qPrintable(m_renderer));
    for (const auto& name : lines)
        if (m_figures.contains(name))
            std::printf("%s %s\n", qPrintable(name), qPrintable(Figures::median(m_figures[name])));
    std::fflush(stdout);
}

QStringList Bench::unmeasured() const
{
    QStringList missing;
    if (m_options.runs > 0) {
        if (m_renderer.isEmpty())
            missing << "renderer";
        for (const auto& name : lines)
            if (!m_figures.contains(name))
                missing << name;
    }
    if (m_options.matches >= 5 && !m_grown)
        missing << "memory_growth_percent";
    return missing;
}
