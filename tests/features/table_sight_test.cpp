#include "features/table/board/table_board_view_model.h"
#include "features/table/watch/table_scene_judge.h"
#include "features/table/watch/table_sight_check.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// A table of four seats whose trick places lie round (200, 200), with the player's fan below.
TableHoldings table()
{
    return {.trickPlaces = {{HokmSeat::you, {200, 260}},
                            {HokmSeat::opponentRight, {260, 200}},
                            {HokmSeat::partner, {200, 140}},
                            {HokmSeat::opponentLeft, {140, 200}}},
            .trickReach = 20,
            .handReach = 25};
}

QString kindsOf(const QList<TableMismatch>& mismatches)
{
    QStringList kinds;
    for (const auto& mismatch : mismatches)
        kinds << mismatch.kind;
    return kinds.join(' ');
}

// A board and the felt's engraving, which the judge knows by their types' names, with what lies on and off them.
class JudgedScene {
public:
    JudgedScene()
    {
        write("HokmTableBoard.qml", "import QtQuick\nItem { property QtObject vm }");
        write("GameTableEngravedBranding.qml", "import QtQuick\nItem {}");
        write("Scene.qml", R"(import QtQuick
Item {
    property alias board: board
    HokmTableBoard {
        id: board
        Item { objectName: "seat1"; Item { property string text: "Sara" } }
        Item { objectName: "handCard" }
        Item { objectName: "bubble-0"; Item { property string text: "Hello everyone" } }
        Item { objectName: "scoreBadge" }
        GameTableEngravedBranding { objectName: "engraving"; Item { property string text: "Veltoran Hokm" } }
    }
    Item { objectName: "levels"; Item { property string text: "Beginner" } }
})");
        QQmlComponent component(&m_engine, QUrl::fromLocalFile(m_folder.filePath("Scene.qml")));
        m_scene.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_scene)
            throw std::runtime_error(component.errorString().toStdString());
        board().setProperty("vm", QVariant::fromValue<QObject*>(&m_vm));
    }

    QQuickItem& board() const { return *m_scene->property("board").value<QQuickItem*>(); }
    QQuickItem* item(const QString& name) const { return m_scene->findChild<QQuickItem*>(name); }
    // The text that the item of that name holds.
    QQuickItem* textIn(const QString& name) const { return item(name)->childItems().first(); }

private:
    void write(const QString& name, const QByteArray& text)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("cannot write " + name.toStdString());
    }

    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    TableBoardViewModel m_vm{GameplayLevel::builtIn(GameplayLevelId::beginner), {}};
    std::unique_ptr<QQuickItem> m_scene;
};

} // namespace

TEST(TableSceneJudge, FaultsACoverOfATextOfTheTableThatLastsButOneTheTableIsLaidOutToHave)
{
    const JudgedScene scene;
    auto* card = scene.item("handCard");
    TableSceneJudge judge;
    const QList<SceneJudge::Sighting> table{
        {.item = &scene.board(), .claim = SceneJudge::Claim::mark, .inSight = true, .wholly = true}};
    const QList<SceneJudge::Cover> covers{{.text = scene.textIn("seat1"), .over = card, .where = {10, 20, 30, 8}},
                                          // As the table is laid out.
                                          {.text = scene.textIn("bubble-0"), .over = scene.item("scoreBadge")},
                                          // Not read, nor a page's text under the table as it comes in.
                                          {.text = scene.textIn("engraving"), .over = card},
                                          {.text = scene.textIn("levels"), .over = card}};
    const auto covered = [&](std::chrono::microseconds now) {
        QStringList said;
        for (const auto& fault : judge.judge(now, table, covers))
            if (fault.kind == "covered-text")
                said << fault.detail;
        return said;
    };
    EXPECT_EQ(covered(0ms), QStringList());
    EXPECT_EQ(covered(90ms), QStringList()) << "a card on its way may pass over a name";
    EXPECT_EQ(covered(120ms), QStringList("\"Sara\" of seat1 is covered by handCard at (10, 20, 30 x 8), for 120 ms"));
    EXPECT_EQ(covered(300ms), QStringList()) << "said once while it lasts";
}

TEST(TableSightCheck, FindsEachCardAndMarkThatIsDrawnWhereTheStateDoesNotHoldItAndEachItHoldsUndrawn)
{
    struct Case {
        const char* what;
        TableHoldings held;
        TableSight drawn;
        const char* kinds; // of the mismatches, in order
        const char* detail = "";
    };
    const auto with = [](auto change) {
        auto held = table();
        change(held);
        return held;
    };
    const auto trickOfTwo = with([](TableHoldings& held) {
        held.trick = {{HokmSeat::opponentRight, "king_of_hearts"}, {HokmSeat::partner, "ace_of_hearts"}};
    });
    const Case cases[] = {
        {"the trick at its places, in play order",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {262, 198}}, {"ace_of_hearts", {200, 141}}}},
         ""},
        {"a card of the finished trick left at its seat's place",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {260, 200}}, {"ace_of_hearts", {200, 140}}, {"two_of_clubs", {140, 200}}}},
         "unheld-card",
         "two_of_clubs is drawn at the trick place of opponentLeft (140, 200), where the state holds "
         "nothing"},
        {"a stale card where the seat has played another",
         trickOfTwo,
         {.cards = {{"queen_of_spades", {260, 200}}, {"ace_of_hearts", {200, 140}}}},
         "unheld-card undrawn-card",
         "where the state holds king_of_hearts"},
        {"a card in the player's own place, who has not played to the trick",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {260, 200}}, {"ace_of_hearts", {200, 140}}, {"six_of_hearts", {200, 260}}}},
         "unheld-card",
         "the trick place of you"},
        {"the trick drawn out of play order",
         trickOfTwo,
         {.cards = {{"ace_of_hearts", {200, 140}}, {"king_of_hearts", {260, 200}}}},
         "trick-order",
         "drawn in the order ace_of_hearts, king_of_hearts"},
        {"a card of the trick drawn at another seat's place",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {200, 140}}, {"ace_of_hearts", {200, 140}}}},
         "unheld-card"},
        {"a card in the air, anywhere on its way",
         with([](TableHoldings& held) { held.inFlight = {"ace_of_spades"}; }),
         {.cards = {{"ace_of_spades", {200, 260}}}},
         ""},
        {"a card in the air drawn twice, flying and already at its place",
         with([](TableHoldings& held) { held.inFlight = {"ace_of_spades"}; }),
         {.cards = {{"ace_of_spades", {200, 260}}, {"ace_of_spades", {230, 330}}}},
         "unheld-card"},
        {"a card that the trick holds, drawn where it does not lie, as a flight that has ended",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {260, 200}}, {"ace_of_hearts", {200, 140}}, {"ace_of_hearts", {50, 50}}}},
         "unheld-card",
         "it holds it at the trick place of partner"},
        {"the player's cards in the fan, one of them over the player's trick place",
         with([](TableHoldings& held) { held.hand = {{"two_of_clubs", {170, 270}}, {"six_of_hearts", {200, 262}}}; }),
         {.cards = {{"two_of_clubs", {172, 262}}, {"six_of_hearts", {200, 250}}}},
         ""},
        {"a card of the player's hand in the player's trick place, away from the fan",
         with([](TableHoldings& held) { held.hand = {{"six_of_hearts", {300, 400}}}; }),
         {.cards = {{"six_of_hearts", {200, 260}}}},
         "unheld-card",
         "the trick place of you (200, 260), where the state holds nothing"},
        {"a card of the player's hand away from the fan and any trick place, as in the pointer's grip",
         with([](TableHoldings& held) { held.hand = {{"six_of_hearts", {300, 400}}}; }),
         {.cards = {{"six_of_hearts", {330, 300}}}},
         ""},
        {"backs anywhere, as of the deck at a trick place, a pile and another player's hand",
         table(),
         {.cards = {{.face = "", .center = {200, 260}},
                    {.face = "ace_of_spades", .center = {260, 200}, .faceUp = false},
                    {.face = "", .center = {20, 200}}}},
         ""},
        {"a face that only a card's back stands for",
         with([](TableHoldings& held) { held.trick = {{HokmSeat::partner, "ace_of_hearts"}}; }),
         {.cards = {{.face = "ace_of_hearts", .center = {200, 140}, .faceUp = false}}},
         "undrawn-card"},
        {"the card set aside, where it lies",
         with([](TableHoldings& held) { held.cutCard = TableHoldings::Card{"two_of_spades", {40, 40}}; }),
         {.cards = {{"two_of_spades", {40, 40}}}},
         ""},
        {"the card set aside, drawn away from its place",
         with([](TableHoldings& held) { held.cutCard = TableHoldings::Card{"two_of_spades", {40, 40}}; }),
         {.cards = {{"two_of_spades", {330, 40}}}},
         "unheld-card",
         "two_of_spades is drawn at (330, 40)"},
        {"the card set aside, which no card draws",
         with([](TableHoldings& held) { held.cutCard = TableHoldings::Card{"two_of_spades", {40, 40}}; }),
         {},
         "undrawn-card",
         "the state holds two_of_spades"},
        {"a card that the state holds and no card draws",
         trickOfTwo,
         {.cards = {{"king_of_hearts", {260, 200}}}},
         "undrawn-card",
         "the state holds ace_of_hearts, which no card has drawn"},
        {"nothing held, and a face drawn nowhere near a place",
         table(),
         {.cards = {{"nine_of_clubs", {10, 10}}}},
         "unheld-card",
         "it holds it nowhere in sight"},
    };
    for (const auto& [what, held, drawn, kinds, detail] : cases) {
        const auto mismatches = TableSightCheck::compare(held, drawn);
        EXPECT_EQ(kindsOf(mismatches), kinds) << what;
        if (*detail && !mismatches.isEmpty())
            EXPECT_THAT(mismatches.first().detail.toStdString(), HasSubstr(detail)) << what;
    }
}

TEST(TableSightCheck, HoldsTheMarksOfTheTableToTheStateBothWays)
{
    const QObject drawnBy;
    struct Case {
        const char* what;
        TableHoldings held;
        TableSight drawn;
        const char* detail; // of the one mismatch, or empty for none
    };
    const auto with = [](auto change) {
        auto held = table();
        change(held);
        return held;
    };
    const auto yourTurn = with([](TableHoldings& held) { held.yourTurn = true; });
    const auto hakemPartner = with([](TableHoldings& held) { held.hakem = HokmSeat::partner; });
    const auto twoTricks = with([](TableHoldings& held) { held.pileCounts = {{.center = {50, 300}, .count = 2}}; });
    const Case cases[] = {
        {"the turn's hint, shown as the state shows it", yourTurn, {.yourTurn = &drawnBy}, ""},
        {"the turn's hint shown while the state hides it",
         table(),
         {.yourTurn = &drawnBy},
         "yourTurnHint is drawn while the state hides it"},
        {"the turn's hint hidden while the state shows it", yourTurn, {}, "the state shows yourTurnHint"},
        {"the won hand's hint left over", table(), {.handWon = &drawnBy}, "handWonHint is drawn"},
        {"the lost hand's hint missing",
         with([](TableHoldings& held) { held.handLost = true; }),
         {},
         "the state shows handLostHint"},
        {"the crown on the hakem", hakemPartner, {.crowned = {{HokmSeat::partner, &drawnBy}}}, ""},
        {"the crown on another seat",
         hakemPartner,
         {.crowned = {{HokmSeat::partner, &drawnBy}, {HokmSeat::you, &drawnBy}}},
         "drawn on you, who is not hakem"},
        {"no crown on the hakem", hakemPartner, {}, "no crown is drawn on that seat"},
        {"the pile's count as the state holds it", twoTricks, {.pileCounts = {{.center = {52, 299}, .count = 2}}}, ""},
        {"a hand's score that the state does not hold",
         table(),
         {.scores = {{.center = {0, 0}, .count = 3}}},
         "scoreBadge 3 is drawn at (0, 0)"},
        {"a seat's bubble as the state holds it",
         with([](TableHoldings& held) { held.bubbles = {{HokmSeat::partner, "Well played"}}; }),
         {.bubbles = {{HokmSeat::partner, "Well played"}}},
         ""},
        {"a bubble left over at a seat",
         table(),
         {.bubbles = {{HokmSeat::partner, "Well played"}}},
         "bubble Well played is drawn at partner, where the state holds none"},
        {"a bubble that says what the seat said before",
         with([](TableHoldings& held) { held.bubbles = {{HokmSeat::you, "Hurry up"}}; }),
         {.bubbles = {{HokmSeat::you, "Hurry up"}, {HokmSeat::you, "Well played"}}},
         "where the state holds Hurry up"},
        {"a gift that the state holds and no seat shows",
         with([](TableHoldings& held) { held.gifts = {{HokmSeat::opponentLeft, "🌹"}}; }),
         {},
         "the state holds gift 🌹 at opponentLeft"},
    };
    for (const auto& [what, held, drawn, detail] : cases) {
        const auto mismatches = TableSightCheck::compare(held, drawn);
        if (!*detail) {
            EXPECT_EQ(kindsOf(mismatches), "") << what;
            continue;
        }
        ASSERT_EQ(mismatches.size(), 1) << what << ": " << kindsOf(mismatches).toStdString();
        EXPECT_EQ(mismatches.first().kind, "unheld-mark") << what;
        EXPECT_THAT(mismatches.first().detail.toStdString(), HasSubstr(detail)) << what;
    }
    // A stale count is both drawn where the state holds none and held where none is drawn.
    const auto stale = TableSightCheck::compare(twoTricks, {.pileCounts = {{.center = {50, 300}, .count = 1}}});
    EXPECT_EQ(kindsOf(stale), "unheld-mark unheld-mark");
}

TEST(LastingMismatches, SaysAMismatchOnceWhenItHasLastedLongerThanTheLimitAndForgetsItWhenItEnds)
{
    LastingMismatches lasting;
    const QList<TableMismatch> stale{{.key = "stale", .kind = "unheld-card", .detail = "a stale card"}};
    EXPECT_TRUE(lasting.update(0us, stale).isEmpty());
    EXPECT_TRUE(lasting.update(100ms, stale).isEmpty()) << "a frame may show what the state has just left";
    const auto said = lasting.update(117ms, stale);
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said.first().detail, "a stale card, for 117 ms");
    EXPECT_TRUE(lasting.update(200ms, stale).isEmpty()) << "said once while it lasts";

    EXPECT_TRUE(lasting.update(250ms, {}).isEmpty());
    EXPECT_TRUE(lasting.update(300ms, stale).isEmpty()) << "timed afresh once it has ended";
    EXPECT_EQ(lasting.update(450ms, stale).size(), 1);

    // A mismatch that flickers, gone on every other frame, is never said.
    LastingMismatches flickering;
    for (auto now = 0ms; now < 1s; now += 16ms)
        EXPECT_TRUE(flickering.update(now, (now / 16ms) % 2 ? QList<TableMismatch>() : stale).isEmpty());
}
