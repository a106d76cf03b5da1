#include "features/table/cards/card_layer.h"
#include "features/table/cards/flying_cards.h"
#include "features/table/cards/resting_cards.h"

#include <gmock/gmock.h>

namespace {

// Where a card is seen: the middle of its lower edge, its turn and its drawn width.
struct SeenCard {
    QPointF bottom;
    double angle = 0;
    double width = 0;
};

SeenCard seen(const CardSprite& card)
{
    const double height = card.scale * HokmFanLayout::cardHeightFor(card.width);
    return {card.center + HokmFanLayout::rotated({0, height / 2}, card.angle),
            std::remainder(card.angle, 2 * std::numbers::pi), card.scale * card.width};
}

void expectSameCards(const CardSprites& moving, const CardSprites& lying)
{
    ASSERT_EQ(moving.size(), lying.size());
    for (qsizetype index = 0; index < moving.size(); ++index) {
        const auto [from, was] = std::pair(seen(moving[index]), seen(lying[index]));
        EXPECT_LT((from.bottom - was.bottom).manhattanLength(), 0.01) << index;
        EXPECT_NEAR(from.angle, was.angle, 1e-9) << index;
        EXPECT_NEAR(from.width, was.width, 1e-9) << index;
    }
}

TableScene sceneWithPiles(HokmPhase phase, TeamCounts tricks)
{
    TableScene scene{.geometry = TableGeometry::forWindow({1280, 720})};
    scene.state.phase = phase;
    scene.state.rules.teamTricks = tricks;
    return scene;
}

// The cards of the piles, as the table draws them while the hand is played: no one holds a card.
CardSprites pilesOf(TableScene scene)
{
    scene.state.phase = HokmPhase::playing;
    return RestingCards::faceDown(scene);
}

} // namespace

// A gathering that starts by swapping the piles for other cards shows as a jump at the end of every hand.
TEST(TableCards, CardsLeaveThePilesFromWhereTheyLay)
{
    const auto gathering = sceneWithPiles(HokmPhase::roundTricksCollect, {4, 3});
    expectSameCards(FlyingCards::roundTricksCollect(gathering, 0), pilesOf(gathering));

    // And they end as the deck that is drawn next, not above it.
    const auto deck = RestingCards::deckPile(gathering.geometry, 7, 0);
    for (const auto& card : FlyingCards::roundTricksCollect(gathering, 1))
        EXPECT_TRUE(std::ranges::any_of(deck, [&](const CardSprite& lying) { return lying.center == card.center; }));

    auto scoring = sceneWithPiles(HokmPhase::handScoreCollect, {7, 3});
    scoring.state.table.handScoreCollect = HokmHandScoreCollect{.team = 0};
    expectSameCards(FlyingCards::handScoreCollect(scoring, 0), pilesOf(scoring).mid(0, 7));
}

// A card in flight changes on every frame, and its delegate must not rewrite its picture's every property each time.
TEST(TableCards, ACardThatMovesReportsOnlyWhatChanged)
{
    CardLayer layer;
    CardSprite card{.z = 1, .center = {10, 10}, .width = 80};
    layer.show({card});
    QList<QByteArray> changed;
    QObject::connect(layer.model(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                         for (const int role : roles)
                             changed << layer.model()->roleNames().value(role);
                     });

    card.center = {20, 10};
    card.angle = 0.1;
    layer.show({card});
    layer.show({card});

    EXPECT_THAT(changed, testing::UnorderedElementsAre("center", "degrees"));
}
