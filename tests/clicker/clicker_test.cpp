// A player who clicks at random through the real client while the link to the server comes and goes, the server flips
// its switches and a friend comes and goes. Whatever it meets, the client must not crash or warn, and every page must
// lead back home. At the end it prints the screens it reached.
//
// CTest roams a few seeds briefly. scripts/clicker roams longer: HOKM_CLICKER_STEPS sets the length and
// HOKM_CLICKER_SEED the one seed to roam, so that `scripts/clicker STEP SEED` walks a failure again.

#include "features/home/home_view_model.h"
#include "features/profile_setup/profile_setup_view_model.h"
#include "features/sign_in/auth_landing_view_model.h"
#include "features/terms/terms_acceptance_view_model.h"
#include "rig/table_player.h"
#include "rig/view_rig.h"
#include "server/test_player.h"
#include "services/account/player_state_repository.h"
#include "services/backend/nakama_client_service.h"
#include "services/locale/locale_service.h"
#include "services/maintenance/app_gates.h"
#include "services/match/match_opcode.h"
#include "services/navigation/routes.h"
#include "services/navigation/screen_stack.h"
#include "services/support/support_repository.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <map>
#include <random>
#include <ranges>
#include <set>

namespace {

constexpr int defaultSteps = 120;
// The mean number of steps between two walks home.
constexpr int meanExcursion = 30;
// The back actions, way-out buttons and pauses that may be needed on the way home.
constexpr int maxWayHomeMoves = 24;

// What players type, besides plain letters.
const QStringList typedTexts{
    "Sohrab",          "سهراب ۱۲۳",  "مرحبا بك", "Çağrı Öztürk", "09123456789", "🂡🃁 ♠♥", "<b>x</b> %1 &amp;",
    QString(300, 'w'), "\u202Eevil", "   ",      "CONFIRM",      "0",           "-1",    "99999999999999999999",
};

// Buttons that lead away from where they stand.
const QRegularExpression
    wayOutName("^(back|cancel|no|later|gotIt|rewardGotIt|exitMatch|leaveTable|close.*|back[A-Z].*|acknowledge.*)$");

int envOr(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::vector<quint32> seeds()
{
    if (qEnvironmentVariableIsSet("HOKM_CLICKER_SEED"))
        return {quint32(envOr("HOKM_CLICKER_SEED", 1))};
    return {1, 2, 3};
}

double effectiveOpacity(const QQuickItem& item)
{
    double opacity = 1;
    for (const QQuickItem* level = &item; level; level = level->parentItem())
        opacity *= level->opacity();
    return opacity;
}

// What is shown within `parent`, but for what lies in an item that `isOutOfReach` names, or in one of its children.
void collectShown(const QQuickItem& parent, QList<QQuickItem*>& items,
                  const std::function<bool(const QQuickItem&)>& isOutOfReach = {})
{
    for (QQuickItem* child : parent.childItems()) {
        if (child->isVisible() && child->opacity() > 0 && !(isOutOfReach && isOutOfReach(*child))) {
            items << child;
            collectShown(*child, items, isOutOfReach);
        }
    }
}

QString describe(const QQuickItem& item)
{
    QString name = item.objectName();
    if (name.isEmpty())
        name = QString(item.metaObject()->className()).section("_QML", 0, 0);
    for (const QQuickItem* parent = item.parentItem(); parent && name.count('/') < 2; parent = parent->parentItem()) {
        if (!parent->objectName().isEmpty())
            name = parent->objectName() + '/' + name;
    }
    return name;
}

bool isAtRest()
{
    return std::ranges::all_of(ScreenStack::instance().layers(),
                               [](const auto& screen) { return screen->stage().value() == Screen::Stage::open; });
}

// Where the way home ends: home itself, or the entry screens of a player who signed out.
bool isHome()
{
    const auto open = ScreenStack::instance().openScreens();
    if (open.size() != 1 || !isAtRest())
        return false;
    const Screen* page = open.front();
    return dynamic_cast<const HomeViewModel*>(page) || dynamic_cast<const AuthLandingViewModel*>(page)
        || dynamic_cast<const TermsAcceptanceViewModel*>(page) || dynamic_cast<const ProfileSetupViewModel*>(page);
}

bool isOnHomePage()
{
    return isHome() && dynamic_cast<const HomeViewModel*>(ScreenStack::instance().top());
}

// A ranked match, or the lobby and the match of a private table.
bool isAtTable()
{
    return std::ranges::any_of(ScreenStack::instance().openScreens(), [](const Screen* screen) {
        const auto& route = screen->routeName();
        return route == Routes::hokmPlay.name || route == Routes::exclusivePlay.name
            || route == Routes::periodPlay.name;
    });
}

QString nameOf(const Screen& screen)
{
    return screen.routeName().isEmpty() ? screen.options().view : screen.routeName();
}

QString describeStack()
{
    QStringList screens;
    for (const Screen* screen : ScreenStack::instance().openScreens())
        screens << nameOf(*screen);
    return screens.join(" > ");
}

class Clicker : public testing::TestWithParam<quint32> {
protected:
    Clicker()
        : m_random(GetParam())
        , m_fates(GetParam())
    {
        LocaleService::setLocale(allLanguages[pick(allLanguages.size())]);
    }

    void roam(int steps)
    {
        // A VIP with coins to spare, so that the forms of the private tables open and their tables can be paid for.
        // The help desk has answered them once, so that there is a conversation to be found.
        rig.startSignedIn({{"coins", 500'000}, {"level", 10}}, [this] {
            rig.server().control("vip", {{"days", 30}});
            EXPECT_TRUE(await(SupportRepository::createTicket("Where are my coins?", {})));
            rig.server().control("staff_reply", {{"body", "In your inbox."}});
            await(PlayerStateRepository::syncAndApply());
        });
        // Their cups have just earned a cup of the hall of fame, whose award awaits them at home.
        rig.server().control("account", {{"cups", 50'000}});
        await(PlayerStateRepository::syncAndApply());
        rig.settle();
        rig.server().setFates([this](const QString&) { return m_flaky ? flakyFate() : Fate::answered; });
        noteWhatIsReached();
        for (m_step = 1; m_step <= steps && !HasFailure(); ++m_step) {
            SCOPED_TRACE(where());
            moveTheLink();
            moveTheServer();
            act();
            noteWhatIsReached();
            // A match is where most can go wrong, and it takes many steps to reach one.
            if (chance(1.0 / (isAtTable() ? 4 * meanExcursion : meanExcursion)))
                goHome();
        }
        m_step = steps;
        SCOPED_TRACE(where());
        if (!HasFailure())
            goHome();
        std::printf("clicker reached %d screens: %s\n", int(m_reached.size()),
                    qUtf8Printable(QStringList(m_reached.begin(), m_reached.end()).join(' ')));
    }

    ViewRig rig{TestServerOptions{.seed = GetParam()}};

private:
    std::string where() const
    {
        return QString("seed %1, step %2; again: scripts/clicker %2 %1").arg(GetParam()).arg(m_step).toStdString();
    }

    int pick(qsizetype count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(m_random); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    void note(const QString& action) { std::printf("clicker %d: %s\n", m_step, qUtf8Printable(action)); }

    // An outage covers the pages with a gate of its own; sockets also drop without one, the server restarts, and
    // replies slow down or get lost.
    void moveTheLink()
    {
        if (m_outage > 0 && --m_outage == 0) {
            note("the link is back");
            rig.server().setReachable(true);
        } else if (m_outage == 0 && chance(0.04)) {
            m_outage = 1 + pick(10);
            note(QString("the link goes for %1 steps").arg(m_outage));
            rig.server().setReachable(false);
        }
        if (chance(0.04)) {
            note("the sockets are cut");
            rig.server().cutSockets();
        }
        if (chance(0.01)) {
            note("the server restarts, and its matches are gone");
            rig.server().restart();
        }
        if (m_friend && chance(0.02)) {
            note("the friend leaves");
            m_friend.reset();
            m_friendCode.clear();
            m_friendAway = 0;
        }
        moveTheFriend();
        if (chance(0.03)) {
            m_flaky = !m_flaky;
            note(m_flaky ? "requests get lost" : "requests arrive");
        }
        if (chance(0.05)) {
            const std::array latencies{10ms, 150ms, 800ms, 3000ms};
            const auto latency = latencies[pick(latencies.size())];
            note(QString("latency %1 ms").arg(latency.count()));
            rig.server().setLatency(latency);
        }
    }

    // As the friend's lobby shows it now: every seat is taken, and play has not been started. A snapshot that the
    // table's end came after is of a table that is gone.
    bool friendsTableIsFull() const
    {
        if (!m_friend || m_friendAway > 0)
            return false;
        const auto latest = std::ranges::find_if(m_friend->messages | std::views::reverse, [](const MatchMessage& one) {
            return one.opcode == MatchOpcode::lobbySnapshot || one.opcode == MatchOpcode::matchEnded;
        });
        if (latest == m_friend->messages.rend() || latest->opcode != MatchOpcode::lobbySnapshot)
            return false;
        const Json lobby(latest->body);
        return lobby["can_start"].valueOr(false) && !lobby["ready"].valueOr(true);
    }

    // The control of that name as the player sees it now: on a page at rest, under no dialog, and enabled. A step is
    // chosen by this and presses what it found, never what a page that has begun to leave still draws.
    QQuickItem* pressableNow(const QString& name)
    {
        if (!isAtRest())
            return nullptr;
        const auto items = clickable();
        // A button's name is on the control, and what takes the click is the mouse area inside it.
        const auto found = std::ranges::find_if(items, [&](const QQuickItem* item) {
            return item->objectName() == name || (item->parentItem() && item->parentItem()->objectName() == name);
        });
        return found == items.end() ? nullptr : *found;
    }

    // A friend who hosts starts their table once it is full. A friend in a match loses the link now and then, and a
    // private table holds its play until they are back.
    void moveTheFriend()
    {
        if (!m_friend)
            return;
        if (m_friendHosts && friendsTableIsFull()) {
            note("the friend starts their table");
            m_friend->send(MatchOpcode::startTable);
        }
        // An outage of the server's network cuts the friend's socket too, and they come back when it is over.
        if (m_friendAway > 0)
            --m_friendAway;
        const bool isBack = m_friendAway == 0 && !m_friend->isConnected() && m_outage == 0;
        if (isBack) {
            note("the friend's link is back");
            if (const auto error = m_friend->join(m_friendsMatch); !error.isEmpty()) {
                // Their table has ended, or was never theirs to sit at.
                note("the friend cannot sit again, and goes: " + error);
                m_friend.reset();
                m_friendCode.clear();
            }
        } else if (m_friendAway == 0 && m_friend->isConnected() && !m_friend->latest(MatchOpcode::playerView).isAbsent()
                   && chance(0.05)) {
            m_friendAway = 1 + pick(15);
            note(QString("the friend's link goes for %1 steps").arg(m_friendAway));
            m_friend->disconnect();
        }
    }

    // What the staff, the operators and the player's other games do meanwhile, by the server's control switches. A
    // spell (maintenance, a forced update, a blocked account) lasts a few steps.
    void moveTheServer()
    {
        if (m_spell > 0 && --m_spell == 0)
            endTheSpell();
        if (!chance(0.02))
            return;
        try {
            switch (pick(8)) {
            case 0:
                note("coins arrive in the inbox");
                toPlayer("inbox", {{"delta", 1200}});
                break;
            case 1:
                note("the staff reply");
                toPlayer("staff_reply", {{"body", "Here we are."}, {"close", chance(0.3)}});
                break;
            case 2:
                note("a ranking prize is won");
                toPlayer("ranking_prize", {{"period", "weekly"}, {"rank", 1 + pick(3)}});
                break;
            case 3:
                note("a match ends elsewhere");
                toPlayer("match_result",
                         {{"id", QString::number(m_step)},
                          {"won", chance(0.5)},
                          {"coin_delta", chance(0.5) ? 5000 : -250},
                          {"cup_delta", chance(0.5) ? 20 : -20}});
                break;
            case 4:
                note("VIP lapses or comes back");
                toPlayer("vip", {{"days", chance(0.5) ? 0 : 30}});
                break;
            default:
                castASpell();
            }
        } catch (const std::exception& refusal) {
            note(QString("the switch is refused: ") + refusal.what());
        }
    }

    // An account switch flips the signed-in player's account, whichever it is by now.
    void toPlayer(const QString& name, QJsonObject arguments)
    {
        arguments["user_id"] = NakamaClientService::userId();
        rig.server().control(name, arguments);
    }

    void castASpell()
    {
        if (m_spell > 0)
            return;
        const int steps = 1 + pick(12);
        switch (pick(4)) {
        case 0:
            note(QString("maintenance is announced for %1 steps").arg(steps));
            rig.server().control("maintenance", {{"phase", "scheduled"}});
            break;
        case 1:
            note(QString("the server is down for maintenance for %1 steps").arg(steps));
            rig.server().control("maintenance", {{"phase", "downtime"}});
            break;
        case 2:
            note(QString("an update is required for %1 steps").arg(steps));
            rig.server().control("app_version", {{"update_required", true}});
            break;
        default:
            note(QString("the account is blocked for %1 steps").arg(steps));
            m_blocked = NakamaClientService::userId();
            rig.server().control("account", {{"user_id", m_blocked}, {"blocked", true}});
        }
        m_spell = steps;
    }

    // A restart keeps the accounts and the switches, and the blocked player may have signed out meanwhile.
    void endTheSpell()
    {
        note("the spell ends");
        m_spell = 0;
        rig.server().control("maintenance", {{"phase", "normal"}});
        rig.server().control("app_version", {{"update_required", false}});
        if (const auto blocked = std::exchange(m_blocked, {}); !blocked.isEmpty())
            rig.server().control("account", {{"user_id", blocked}, {"blocked", false}});
    }

    // Apart from the walk's own dice, so that the walk does not change with the number of requests.
    Fate flakyFate()
    {
        const std::array fates{Fate::lost, Fate::replyLost, Fate::unreachable, Fate::refused};
        return std::bernoulli_distribution(0.15)(m_fates) ? fates[std::uniform_int_distribution(0, 3)(m_fates)]
                                                          : Fate::answered;
    }

    // What a player can click: a dialog covers the page beneath it, though that page is still drawn.
    QList<QQuickItem*> clickable()
    {
        std::set<const QObject*> beneath;
        for (const auto& screen : ScreenStack::instance().layers()) {
            if (screen.get() != ScreenStack::instance().top())
                beneath.insert(dynamic_cast<const QObject*>(screen.get()));
        }
        QList<QQuickItem*> items;
        collectShown(*rig.window().contentItem(), items,
                     [&](const QQuickItem& item) { return beneath.contains(item.property("vm").value<QObject*>()); });
        const QRectF window(QPointF(), rig.window().size());
        items.removeIf([&](const QQuickItem* item) {
            return !(item->acceptedMouseButtons() & Qt::LeftButton) || !item->isEnabled()
                || item->inherits("QQuickFlickable") || item->width() < 1 || item->height() < 1
                || effectiveOpacity(*item) < 0.05 || !window.contains(centreOf(*item));
        });
        return items;
    }

    void act()
    {
        const int roll = pick(100);
        QQuickItem* start = friendsTableIsFull() ? pressableNow("startGame") : nullptr;
        QQuickItem* focused = rig.window().activeFocusItem();
        const bool typing = focused && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"));
        if (roll < 10) {
            note("back");
            rig.press(Qt::Key_Escape);
        } else if (roll < 20 && typing) {
            // The code of a friend's table, as a friend would pass it on.
            const auto& text =
                !m_friendCode.isEmpty() && chance(0.5) ? m_friendCode : typedTexts[pick(typedTexts.size())];
            note("types " + text.left(24) + " into " + describe(*focused));
            if (chance(0.3))
                rig.press(Qt::Key_A, Qt::ControlModifier);
            rig.type(text);
            if (chance(0.3))
                rig.press(chance(0.5) ? Qt::Key_Return : Qt::Key_Backspace);
            rig.settle();
        } else if (roll < 28) {
            const auto span = Milliseconds(500 + pick(20'000));
            note(QString("waits %1 ms").arg(span.count()));
            rig.wait(span);
        } else if (roll < 29) {
            // The full-screen window meets screens of every size.
            const std::array sizes{QSize(1280, 720),  QSize(1024, 768),  QSize(1366, 768),
                                   QSize(1920, 1080), QSize(2560, 1080), QSize(1600, 1200)};
            const auto size = sizes[pick(sizes.size())];
            note(QString("resizes to %1 x %2").arg(size.width()).arg(size.height()));
            rig.window().resize(size);
            rig.window().contentItem()->setSize(size);
            rig.settle();
        } else if (roll < 31) {
            scrollSomewhere();
        } else if (roll < 32) {
            const QPointF point(pick(rig.window().width()), pick(rig.window().height()));
            note(QString("clicks at %1, %2").arg(point.x()).arg(point.y()));
            rig.clickAt(point);
            rig.settle();
        } else if (roll < 40 && start) {
            // The host came to play with their friend, and starts as soon as the seats are taken.
            note("starts the full table");
            rig.click(*start);
        } else if (roll < 45 && isAtTable() && rig.find("tableLayer")) {
            playWhatIsDue();
        } else if (roll < 47 && isOnHomePage() && m_outage == 0 && !m_flaky) {
            hostAPrivateTable();
        } else if (roll < 50 && isOnHomePage() && m_outage == 0 && !m_flaky) {
            sitAtATable();
        } else if (roll < 50 && m_outage == 0 && !m_flaky && !m_friend && rig.find("tableCode")) {
            bringAFriend();
        } else if (roll < 50 && m_outage == 0 && !m_friend && rig.find("roomCode")) {
            letAFriendHost();
        } else if (roll < 52 && isOnHomePage() && m_outage == 0 && !m_flaky) {
            readTheHelpDesk();
        } else if (const auto items = clickable(); !items.isEmpty()) {
            clickSomethingNew(items);
        }
    }

    // The screens, and the overlays of the table that stand for a screen of their own.
    void noteWhatIsReached()
    {
        static const std::set<QString> overlays{"startCountdown", "gameEnd", "exclusiveGameEnd", "holdOverlay"};
        // The entry routes stand for whichever screen comes next: home, sign-in, terms or profile setup.
        static const std::set<QString> entryRoutes{Routes::root.name, Routes::entry.name, Routes::signedIn.name};
        for (const Screen* screen : ScreenStack::instance().openScreens())
            m_reached.insert(entryRoutes.contains(screen->routeName()) ? screen->options().view : nameOf(*screen));
        if (!isAtTable())
            return;
        QList<QQuickItem*> items;
        collectShown(*rig.window().contentItem(), items);
        for (const QQuickItem* item : items) {
            if (overlays.contains(item->objectName()))
                m_reached.insert('#' + item->objectName());
        }
    }

    // Long pages hold much below their fold, and a list is scrolled by the wheel or flicked by hand.
    void scrollSomewhere()
    {
        QList<QQuickItem*> views;
        collectShown(*rig.window().contentItem(), views);
        const QRectF window(QPointF(), rig.window().size());
        views.removeIf([&](const QQuickItem* item) {
            return !item->inherits("QQuickFlickable") || !item->isEnabled() || !window.contains(centreOf(*item));
        });
        if (views.isEmpty())
            return;
        const QQuickItem& view = *views[pick(views.size())];
        const QPointF centre = centreOf(view);
        const double reach = std::min(view.height(), view.width()) / 3;
        const bool across = view.property("contentWidth").toDouble() > view.width()
            && view.property("contentHeight").toDouble() <= view.height();
        const QPointF way = across ? QPointF(reach, 0) : QPointF(0, reach);
        const bool forth = chance(0.7);
        if (chance(0.5)) {
            note(QString("scrolls %1 by the wheel").arg(describe(view)));
            const QPoint angle = (across ? QPoint(1, 0) : QPoint(0, 1)) * (forth ? -240 : 240);
            QWheelEvent wheel(centre, rig.window().mapToGlobal(centre), {}, angle, Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(&rig.window(), &wheel);
        } else {
            note(QString("flicks %1").arg(describe(view)));
            rig.drag(centre + (forth ? way : -way), centre - (forth ? way : -way));
        }
        rig.settle();
    }

    // A card or a trump by the means a player has, whatever lies over the table: a drawer or a dialog may take the
    // click.
    void playWhatIsDue()
    {
        TablePlayer player(rig);
        const auto cards = player.playableCards();
        if (player.state().canHumanPlay() && !cards.isEmpty()) {
            const QQuickItem& card = *cards[pick(cards.size())];
            note("plays " + card.property("cardId").toString());
            if (chance(0.5)) {
                rig.drag(TablePlayer::gripOn(card), player.middleOfTable());
            } else {
                rig.clickAt(TablePlayer::gripOn(card));
                rig.clickAt(player.middleOfTable());
            }
            rig.settle();
        } else if (auto* suit = rig.find(QString("trump-suit-%1").arg(pick(4)))) {
            note("chooses " + suit->objectName());
            rig.click(*suit);
        } else {
            note("waits for a turn");
            rig.wait(2s);
        }
    }

    // The way to a table through the levels is long, and the walk seldom follows it to the end.
    void sitAtATable()
    {
        note("sits at a ranked table");
        try {
            TablePlayer(rig).openRankedTable();
        } catch (const std::exception& error) {
            note(QString("found no table: ") + error.what());
        }
    }

    // The way to a private table's lobby, by the clicks a host makes: the hub, the form, and its create button.
    void hostAPrivateTable()
    {
        const bool friendly = chance(0.5);
        const QString players = QString::number(chance(0.5) ? 3 : 4);
        note(QString("hosts %1 table for %2").arg(friendly ? "a friendly" : "an exclusive", players));
        try {
            if (friendly) {
                rig.click("period_game");
                rig.click("createFor-" + players);
            } else {
                rig.click("exclusive_game");
                rig.click(players == "3" ? "players-0" : "players-1");
                rig.click("tab-1");
            }
            rig.click("createTable");
        } catch (const std::exception& error) {
            note(QString("found no way: ") + error.what());
        }
    }

    // The help desk lies behind the settings, and its conversations behind that: a player who awaits an answer goes
    // there by the clicks they know.
    void readTheHelpDesk()
    {
        note("reads the help desk's answer");
        try {
            rig.click("menu-settings");
            rig.click("support");
            rig.click("conversations");
            rig.click("conversation");
        } catch (const std::exception& error) {
            note(QString("found no way: ") + error.what());
        }
    }

    // A friend who is given the code of the player's friendly table joins it and plays by themselves; bots fill the
    // seats that nobody takes.
    void bringAFriend()
    {
        const auto code = rig.find("tableCode")->property("text").toString();
        note("a friend joins table " + code);
        m_friend = std::make_unique<TestPlayer>(rig.server(), "Bita");
        m_friend->control("vip", {{"days", 1}});
        m_friend->playsByItself = true;
        m_friendHosts = false;
        try {
            const auto joined = m_friend->rpc("period_room_join", {{"code", code}});
            m_friendsMatch = joined["match_id"].toString();
            if (const auto error = m_friend->join(m_friendsMatch); !error.isEmpty())
                note("the friend cannot sit: " + error);
        } catch (const std::exception& refusal) {
            note(QString("the friend is turned away: ") + refusal.what());
        }
        rig.settle();
    }

    // A friend who has made a friendly table and passes its code on, for the player to type in.
    void letAFriendHost()
    {
        m_friend = std::make_unique<TestPlayer>(rig.server(), "Bita");
        m_friend->control("vip", {{"days", 1}});
        m_friend->playsByItself = true;
        m_friendHosts = false;
        try {
            const auto table = m_friend->rpc("period_room_create", {{"max_players", chance(0.5) ? 3 : 4}});
            m_friendCode = table["room_code"].toString();
            note("a friend hosts table " + m_friendCode);
            m_friendsMatch = table["match_id"].toString();
            m_friendHosts = true;
            if (const auto error = m_friend->join(m_friendsMatch); !error.isEmpty())
                note("the friend cannot sit: " + error);
        } catch (const std::exception& refusal) {
            note(QString("the friend cannot host: ") + refusal.what());
        }
        rig.settle();
        // Mostly the player types the code in at once; otherwise it may come up when they type.
        if (auto* field = rig.find("roomCode"); field && !m_friendCode.isEmpty() && chance(0.7)) {
            note("types the friend's code");
            rig.click(*field);
            rig.press(Qt::Key_A, Qt::ControlModifier);
            rig.type(m_friendCode);
            if (auto* join = rig.find("joinRoom"); join && chance(0.8))
                rig.click(*join);
        }
    }

    // The menus and the header are on every page; a walker that favoured nothing would spend its steps on them and
    // seldom reach a table.
    void clickSomethingNew(const QList<QQuickItem*>& items)
    {
        static const QRegularExpression everywhere("/(menu|header)-");
        std::vector<double> weights;
        for (const QQuickItem* item : items) {
            const auto name = describe(*item);
            weights.push_back((name.contains(everywhere) ? 0.1 : 1.0) / (1 + m_clicks[name]));
        }
        QQuickItem* item = items[std::discrete_distribution<int>(weights.begin(), weights.end())(m_random)];
        const auto name = describe(*item);
        ++m_clicks[name];
        // An impatient player clicks again, or takes it back, before what the click opened has come.
        const QPointF point = centreOf(*item);
        if (chance(0.1)) {
            note("clicks " + name + " twice");
            rig.clickAt(point);
            rig.clickAt(point);
            rig.settle();
        } else if (chance(0.05)) {
            note("clicks " + name + " and at once goes back");
            rig.clickAt(point);
            QTest::keyClick(&rig.window(), Qt::Key_Escape);
            rig.settle();
        } else {
            note("clicks " + name);
            rig.click(*item);
        }
    }

    // Brings the link back and walks home by back actions and way-out buttons, as a lost player would.
    void goHome()
    {
        note("goes home from " + describeStack());
        m_friend.reset();
        m_friendCode.clear();
        m_friendAway = 0;
        m_outage = 0;
        m_flaky = false;
        if (m_spell > 0)
            endTheSpell();
        rig.server().setReachable(true);
        rig.server().setLatency(10ms);
        if (!rig.waitUntil([] { return AppGates::cover().value() == AppGate::none; }, 60s)) {
            ADD_FAILURE() << "a gate stays a minute after the link is back, over " << describeStack().toStdString();
            return;
        }
        for (int move = 0; move < maxWayHomeMoves; ++move) {
            rig.waitUntil(isAtRest, 2s);
            if (isHome())
                return;
            takeAWayOut();
        }
        if (!rig.waitUntil(isHome, 5s))
            ADD_FAILURE() << "no way home from " << describeStack().toStdString();
    }

    void takeAWayOut()
    {
        const auto before = ScreenStack::instance().openScreens();
        rig.press(Qt::Key_Escape);
        const auto after = ScreenStack::instance().openScreens();
        if (after.size() > before.size()) {
            // The back action asks first, as the table does before leaving a match, and its yes may count down.
            const auto yes = [&] { return rig.find("yes") && rig.find("yes")->isEnabled(); };
            if (rig.find("yes") && rig.waitUntil(yes, 15s)) {
                note("back, and yes");
                rig.click(*rig.find("yes"));
                return;
            }
        }
        if (after != before) {
            note("back");
            return;
        }
        auto items = clickable();
        // A button's name is on the control, and what takes the click is the mouse area inside it.
        items.removeIf([](const QQuickItem* item) {
            return !wayOutName.match(item->objectName()).hasMatch()
                && !(item->parentItem() && wayOutName.match(item->parentItem()->objectName()).hasMatch());
        });
        if (!items.isEmpty()) {
            note("way out: " + describe(*items.last()));
            rig.click(*items.last());
            return;
        }
        // A queue or a loading page leads on by itself.
        note("waits for a way out of " + describeStack());
        rig.wait(5s);
    }

    std::mt19937 m_random;
    std::mt19937 m_fates;
    std::map<QString, int> m_clicks;
    std::set<QString> m_reached;
    std::unique_ptr<TestPlayer> m_friend;
    QString m_friendCode;
    QString m_friendsMatch;
    // The steps until the friend's link is back; 0 while it holds.
    int m_friendAway = 0;
    bool m_friendHosts = false;
    int m_step = 0;
    int m_outage = 0;
    int m_spell = 0;
    QString m_blocked;
    bool m_flaky = false;
};

} // namespace

TEST_P(Clicker, NeverCrashesWarnsOrStrandsThePlayer)
{
    roam(envOr("HOKM_CLICKER_STEPS", defaultSteps));
}

INSTANTIATE_TEST_SUITE_P(, Clicker, testing::ValuesIn(seeds()),
                         [](const auto& info) { return std::to_string(info.param); });
