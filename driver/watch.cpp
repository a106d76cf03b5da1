#include "driver/watch.h"

#include "core/data/json.h"
#include "driver/driver_error.h"
#include "driver/files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace {

QString sizeText(QSize size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

Watch::Watch(Options options)
    : m_options(std::move(options))
    , m_work(madeFolder("/tmp/hokm-watch.XXXXXX"))
    , m_faults(m_work)
{
}

Watch::~Watch()
{
    closePlayers();
}

QList<Road> Watch::roads()
{
    constexpr QSize large(1920, 1080);
    constexpr QSize small(1280, 720);
    return {
        {240s, "ranked", large, "gpu", "fa"},     {420s, "friendly", small, "software", "en"},
        {240s, "three", small, "gpu", "en"},      {150s, "talk", large, "gpu", "fa"},
        {150s, "pages", large, "software", "fa"}, {240s, "ranked", small, "software", "en"},
        {420s, "friendly", large, "gpu", "fa"},   {240s, "three", large, "software", "fa"},
        {150s, "talk", small, "software", "en"},  {150s, "pages", small, "gpu", "en"},
    };
}

int Watch::run()
{
    try {
        m_server = std::make_unique<LocalServer>(
            LocalServer::Options{.dist = m_options.dist, .folder = m_work, .seed = m_options.seed, .key = "watch-key"});
        m_server->copyClient(m_work + "/client");
        say("watching the release build in " + m_work);
        for (const auto& road : scheduled(roads(), m_options.budget, m_options.roads)) {
            say(QString("road: %1 at %2, %3, in %4").arg(road.name, sizeText(road.size), road.renderer, road.language));
            const auto before = m_faults.count();
            try {
                // A road that stops with nothing said has stopped for a reason nobody saw.
                if (!play(road) && m_faults.count() == before)
                    m_faults.add("road " + road.name + " stopped early");
            } catch (const CouldNotJudge& reason) {
                // The road cannot go on without what was awaited; it ends here, with no fault.
                const auto line = QString("could not judge: road %1 ended, as %2").arg(road.name, reason.what());
                say(line);
                m_couldNotJudge.append(line);
            }
            closePlayers();
            control("forget_matches");
            say(QString("road %1: %2 faults").arg(road.name).arg(m_faults.count() - before));
        }
    } catch (const DriverError& error) {
        say(QString("watch stopped: ") + error.what());
        closePlayers();
        m_faults.add(QString("the watch stopped: ") + error.what());
    }
    // Said whatever else was found, and never counted as a fault.
    const auto unjudged = m_faults.unjudged();
    for (const auto& line : unjudged)
        std::printf("%s\n", qPrintable(line));
    if (!unjudged.isEmpty())
        std::printf(
            "watch: %lld latenesses could not be judged, as the machine kept the client waiting for a processor "
            "or the disk for too much of them\n",
            static_cast<long long>(unjudged.size()));
    for (const auto& line : m_couldNotJudge)
        std::printf("%s\n", qPrintable(line));
    const auto lines = m_faults.lines();
    if (lines.isEmpty() && !m_couldNotJudge.isEmpty()) {
        std::printf("watch: could not judge %lld roads to their end, as the machine kept the client from running; "
                    "no fault in what was judged\n",
                    static_cast<long long>(m_couldNotJudge.size()));
        QDir(m_work).removeRecursively();
        return 0;
    }
    if (lines.isEmpty()) {
        std::printf("watch: no fault\n");
        QDir(m_work).removeRecursively();
        return 0;
    }
    for (const auto& line : lines)
        std::printf("%s\n", qPrintable(line));
    std::printf("watch: %lld faults; the pictures and records are in %s\n", static_cast<long long>(lines.size()),
                qPrintable(m_work));
    return 1;
}

bool Watch::play(const Road& road)
{
    if (road.name == "ranked")
        return ranked(road);
    if (road.name == "three")
        return three(road);
    if (road.name == "friendly")
        return friendly(road);
    if (road.name == "talk")
        return talk(road);
    if (road.name == "pages")
        return pages(road);
    throw DriverError("no road " + road.name);
}

// --- the players

void Watch::openPlayer(const QString& name, const Road& road)
{
    const auto folder = QString("%1/%2-%3").arg(m_work).arg(++m_playersOpened).arg(name);
    const auto data = folder + "/data";
    const auto preferences = data + "/Veltoran/Veltoran Hokm";
    QDir().mkpath(preferences);
    QFile file(preferences + "/preferences.json");
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject{{"app_locale", road.language}}).toJson()) < 0)
        throw DriverError("cannot write " + file.fileName());
    file.close();

    Seat seat;
    seat.display = std::make_unique<XDisplay>(road.size, m_work + "/xvfb.log");
    // Each renderer is watched whatever this machine would choose for itself.
    seat.player = std::make_unique<Player>(
        *seat.display, m_faults,
        Player::Options{.name = name,
                        .program = m_work + "/client/veltorane_hokm",
                        .environment = {{"XDG_DATA_HOME", data}, {"HOKM_RENDERER", road.renderer}},
                        .folder = folder});
    m_seats.push_back(std::move(seat));
}

Player& Watch::as(const QString& name)
{
    for (auto& seat : m_seats)
        if (seat.player->name() == name)
            return *(m_player = seat.player.get());
    throw DriverError("no player " + name);
}

void Watch::closePlayers()
{
    // A client prints its own records and nothing else: no warning of a view, and nothing of a sound system.
    for (auto& seat : m_seats)
        seat.player->close();
    m_seats.clear();
    m_player = nullptr;
}

bool Watch::control(const QString& name, const QJsonObject& arguments)
{
    auto withAccount = arguments;
    if (m_player) {
        QFile file(m_player->folder() + "/data/Veltoran/Veltoran Hokm/preferences.json");
        const auto preferences = file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : std::nullopt;
        const auto id = preferences ? (*preferences)["user_coin_balance_owner"].ifType<QString>() : std::nullopt;
        if (!id || id->isEmpty()) {
            fault("the account is not known yet");
            return false;
        }
        withAccount["user_id"] = *id;
    }
    return m_server->control(name, withAccount).has_value();
}

void Watch::fault(const QString& what)
{
    if (m_player)
        m_player->fault(what);
    else
        m_faults.add(what);
}

// --- what every road does

// A new player: the terms, a guest's name and face, the greetings, home.
bool Watch::arrive(const QString& displayName)
{
    auto& player = *m_player;
    const auto limit = m_player->deadline(120s);
    while (!player.seen("playAsGuest")) {
        if (limit.passed()) {
            fault("the terms were never passed");
            return false;
        }
        const auto scene = player.scene();
        const auto* terms = findIn(scene, "acceptTerms");
        if (terms && !terms->has("checked")) {
            if (!player.click("acceptTerms"))
                return false;
            pause(300ms);
        } else if (shows(scene, "proceed")) {
            if (!player.click("proceed"))
                return false;
            pause(1s);
        } else {
            pause(200ms);
        }
    }
    if (!player.click("playAsGuest", 30s) || !player.click("avatar-woman", 30s) || !player.click("displayName"))
        return false;
    player.type(displayName);
    player.press("Return");
    if (!player.waitFor(60s, {"home"})) {
        fault("home was never shown");
        return false;
    }
    return settleGreetings();
}

// Answers what comes over a page until a few quiet seconds pass.
bool Watch::settleGreetings()
{
    int quiet = 0;
    const auto limit = m_player->deadline(60s);
    while (quiet < 20) {
        if (limit.passed()) {
            fault("the greetings never ended");
            return false;
        }
        if (answerGreetings()) {
            quiet = 0;
        } else {
            ++quiet;
            pause(200ms);
        }
    }
    return true;
}

// Whatever greets a player on the way: gifts, offers and reminders, each answered as briefly as it allows.
bool Watch::answerGreetings()
{
    const auto scene = m_player->scene();
    for (const auto* name : {"claimGift", "later", "gotIt", "decline", "acknowledgeResult"}) {
        if (shows(scene, name)) {
            m_player->tryClick(name, 5s);
            pause(600ms);
            return true;
        }
    }
    return false;
}

// From home to a ranked table of that level, through its offers.
bool Watch::sitAtLevel(const QString& level)
{
    auto& player = *m_player;
    const auto limit = m_player->deadline(90s);
    while (!player.seen("tableLayer")) {
        if (limit.passed()) {
            fault("the table of " + level + " never came");
            return false;
        }
        if (answerGreetings())
            continue;
        const auto scene = player.scene();
        if (shows(scene, "startGame")) {
            player.tryClick("startGame", 5s);
        } else if (shows(scene, "level-" + level)) {
            player.tryClick("level-" + level, 5s);
            pause(1s);
        } else if (shows(scene, "home") && shows(scene, "hokm_game")) {
            player.tryClick("hokm_game", 5s);
            pause(1500ms);
        } else {
            pause(200ms);
        }
    }
    return true;
}

bool Watch::backHome()
{
    auto& player = *m_player;
    const auto limit = m_player->deadline(60s);
    // Home, with nothing over it.
    while (!(player.seen("home") && !player.seen("levels") && player.uncovered("menu-profile"))) {
        if (limit.passed()) {
            fault("home did not come back");
            return false;
        }
        if (!answerGreetings() && !player.tryClick("back", 5s))
            player.press("Escape");
        pause(1s);
    }
    return true;
}

bool Watch::cameHome()
{
    if (!m_player->waitFor(60s, {"home"})) {
        fault("home was never shown");
        return false;
    }
    settleGreetings();
    return true;
}

// Plays whatever is asked until the match ends: the trump when the player is hakem, a card when it is their turn,
// choosing among those the hand does not dim, by a click on the card and one on the table.
bool Watch::playToTheEnd(std::chrono::seconds limit)
{
    const auto deadline = m_player->deadline(limit);
    while (!deadline.passed()) {
        if (takeTurn())
            return true;
        pause(150ms);
    }
    fault(QString("the match did not end in %1 s").arg(limit.count()));
    return false;
}

// Does what the table asks of the present player, if anything; true once the match has ended.
bool Watch::takeTurn()
{
    auto& player = *m_player;
    const auto scene = player.scene();
    if (shows(scene, "gameEnd") || shows(scene, "exclusiveGameEnd"))
        return true;
    if (shows(scene, "trump-suit-0")) {
        if (player.tryClick("trump-suit-0", 5s))
            pause(1s);
    } else if (shows(scene, "yourTurnHint")) {
        playACard();
    }
    player.checkAlive();
    return false;
}

void Watch::playACard()
{
    auto& player = *m_player;
    const auto hand = player.scene().named("handCard");
    QList<SceneRecord::Item> playable;
    for (const auto& card : hand)
        if (!card.has("dimmed"))
            playable.append(card);
    if (playable.isEmpty()) {
        pause(200ms);
        return;
    }
    player.clickAt(playable[QRandomGenerator::global()->bounded(int(playable.size()))].grip);
    pause(250ms);
    // The hand takes the click on the table, over the zone that it drops cards on.
    const auto scene = player.scene();
    const auto* zone = findIn(scene, "dropZone");
    if (!zone)
        return;
    player.clickAt(zone->grip);
    // The card leaves the hand as it flies.
    player.waitUntil([&] { return player.scene().named("handCard").size() < hand.size(); }, 3s);
}

// From the result to wherever its way out leads, once the prize has been counted.
bool Watch::leaveResult()
{
    if (!m_player->click("exitMatch", 30s))
        return false;
    pause(1s);
    return true;
}

// Each was seen by one of the road's players at least once; a scene that never came is a fault.
void Watch::witnessed(const QStringList& names)
{
    QSet<QString> seen;
    for (const auto& seat : m_seats)
        seen.unite(seat.player->everSeen());
    for (const auto& name : names)
        if (!seen.contains(name))
            m_faults.add("the road never showed " + name);
}

// One of them at least was seen, as the end of a hand, which is won or lost.
void Watch::witnessedEither(const QStringList& names)
{
    QSet<QString> seen;
    for (const auto& seat : m_seats)
        seen.unite(seat.player->everSeen());
    if (!seen.intersects(QSet<QString>(names.begin(), names.end())))
        m_faults.add("the road never showed any of " + names.join(' '));
}

// --- the roads

bool Watch::ranked(const Road& road)
{
    openPlayer("sohrab", road);
    as("sohrab");
    if (!arrive("Sohrab") || !sitAtLevel("beginner") || !playToTheEnd(900s) || !leaveResult() || !backHome())
        return false;
    witnessed({"matching", "crownFlight", "flyingCard", "trickCard", "handCard", "scoreBadge", "gameEnd"});
    witnessedEither({"handWonHint", "handLostHint"});
    return true;
}

bool Watch::three(const Road& road)
{
    openPlayer("arash", road);
    as("arash");
    if (!arrive("Arash"))
        return false;
    // The three-player level opens at a higher level, which the client learns as it starts.
    if (!control("account", {{"coins", 1000000}, {"level", 20}}) || !control("skip_tutorial"))
        return false;
    m_player->restart();
    if (!cameHome() || !sitAtLevel("unrivaled") || !playToTheEnd(900s) || !leaveResult() || !backHome())
        return false;
    witnessed({"matching", "flyingCard", "trickCard", "handCard", "gameEnd"});
    return true;
}

// Two players at one friendly table: the host makes it and reads out its number, the friend joins by it, bots take the
// seats left empty, and the host starts the match.
bool Watch::friendly(const Road& road)
{
    openPlayer("host", road);
    openPlayer("friend", road);
    as("host");
    if (!arrive("Roxana"))
        return false;
    as("friend");
    if (!arrive("Kian"))
        return false;
    // Past the first match that the guide asks a new player for, and with the VIP that a friendly table takes: the
    // clients start again, as returning players.
    for (const auto* name : {"host", "friend"}) {
        as(name);
        if (!control("skip_tutorial") || !control("vip", {{"days", 3}}))
            return false;
        m_player->restart();
        if (!cameHome())
            return false;
    }

    auto& host = as("host");
    if (!host.click("period_game", 20s) || !host.click("createFor-4", 20s))
        return false;
    if (host.waitFor(10s, {"hands3"}))
        host.click("hands3", 5s);
    if (!host.click("createTable", 20s))
        return false;
    if (!host.waitFor(30s, {"tableCode"})) {
        fault("the table's number was never shown");
        return false;
    }
    QString code;
    for (const QChar character : host.textOf("tableCode"))
        if (character >= '0' && character <= '9')
            code += character;

    auto& guest = as("friend");
    if (!guest.click("period_game", 20s) || !guest.click("joinRoom", 20s) || !guest.click("roomCode"))
        return false;
    guest.type(code);
    if (!guest.click("joinRoom"))
        return false;
    if (!guest.waitFor(30s, {"casualPlayScreen"})) {
        fault("the friend was not seated");
        return false;
    }

    as("host");
    // Too early: a toast says that not all have come.
    if (!host.click("startGame", 20s))
        return false;
    pause(2s);
    const auto filling = m_player->deadline(150s);
    while (host.seen("waitingBox")) {
        if (filling.passed()) {
            fault("the table never filled");
            return false;
        }
        pause(1s);
    }
    if (!host.click("startGame", 20s))
        return false;

    // Both play, a turn each in turn, until both have seen the result.
    int ended = 0;
    const auto playing = m_player->deadline(900s);
    while (ended < 2 && !playing.passed()) {
        ended = 0;
        for (const auto* name : {"host", "friend"}) {
            as(name);
            ended += takeTurn() ? 1 : 0;
        }
        pause(100ms);
    }
    if (ended < 2) {
        fault("the friendly match did not end");
        return false;
    }
    for (const auto* name : {"host", "friend"}) {
        as(name);
        leaveResult();
    }
    witnessed({"toast", "startCountdown", "tableCode", "trickCard", "gameEnd"});
    return true;
}

// What a player says at the table: a message, an emoji and a gift, each flying to its seat; then the table is left.
bool Watch::talk(const Road& road)
{
    openPlayer("darya", road);
    auto& player = as("darya");
    if (!arrive("Darya"))
        return false;
    control("account", {{"coins", 1000000}});
    if (!sitAtLevel("beginner"))
        return false;
    if (!player.waitFor(120s, {"yourTurnHint"})) {
        fault("the player's turn never came");
        return false;
    }
    if (!player.click("quickMessages"))
        return false;
    if (player.waitFor(3s, {"chatUnlockPrompt"}) && (!player.click("unlockChat", 5s) || !player.click("quickMessages")))
        return false;
    if (!player.waitFor(5s, {"quickMessagePicker"}) || !player.click("quickMessage", 5s))
        return false;
    pause(2s);
    if (!player.click("emojis") || !player.waitFor(5s, {"emojiPicker"}))
        return false;
    pause(500ms);
    // The emoji are locked apart from the messages, until paid for too.
    if (player.seen("unlockChat")) {
        if (!player.click("unlockChat", 5s))
            return false;
        pause(1s);
    }
    if (!player.clickInside("emojiPicker"))
        return false;
    pause(2s);
    if (!player.click("giftCorner2") || !player.waitFor(5s, {"giftDrawer"}))
        return false;
    pause(500ms);
    if (!player.clickInside("giftDrawer", "gift-"))
        return false;
    pause(3s);
    if (!player.click("leaveTable") || !player.waitFor(5s, {"leaveDialog"}))
        return false;
    // Yes answers only after a few seconds, while the dialog warns of leaving often.
    if (!player.click("yes", 15s))
        return false;
    if (!player.waitFor(60s, {"gameEnd"})) {
        fault("the result of the match given up never came");
        return false;
    }
    if (!leaveResult() || !backHome())
        return false;
    witnessed({"quickMessagePicker", "emojiPicker", "giftDrawer", "giftFlight", "bubble-0", "leaveDialog"});
    return true;
}

// Each page that home opens, and back.
bool Watch::pages(const Road& road)
{
    openPlayer("shirin", road);
    auto& player = as("shirin");
    if (!arrive("Shirin") || !control("skip_tutorial") || !control("vip", {{"days", 3}}))
        return false;
    player.restart();
    if (!cameHome())
        return false;
    for (const auto* page :
         {"menu-profile", "menu-shop", "menu-ranking", "menu-union", "menu-settings", "header-avatar", "header-vip",
          "header-coins", "header-as", "header-cups", "exclusive_game", "period_game"}) {
        if (!player.click(page))
            continue;
        // Whatever it opens comes over home.
        if (!player.waitUntil([&] { return !player.uncovered("menu-profile"); }, 10s))
            fault(QString(page) + " opened nothing");
        pause(3s);
        backHome();
    }
    return true;
}
