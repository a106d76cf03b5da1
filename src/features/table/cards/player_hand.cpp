/*
 * Shows the player's fan and turns pointer input into selections and plays. refresh() copies the
 * hand from the scene into m_held and rebuilds both layers; hit tests and playability checks then
 * work on m_held, so it has to run after each change of state. Press, move, release and cancel
 * pass a single grip along. Neither a selection nor a play changes the state here: both are only
 * announced, and show once the state has changed and refresh() runs again.
 */
#include "features/table/cards/player_hand.h"

#include "features/table/cards/flying_cards.h"
#include "features/table/cards/resting_cards.h"
#include "features/table/cards/table_motions.h"
#include "services/audio/hokm_sound_service.h"
#include "widgets/theme/curves.h"

#include <QLineF>
#include <QSet>

namespace {

// A press that strays no further than this is a click.
constexpr double clickSlop = 28;

Cards cardsInFan(const HokmGameState& state)
{
    // A copy, from which cards still in the air are taken out because FlyingCards::deal draws
    // them.
    auto cards = state.handAt(HokmSeat::you);
    if (state.isDealFlying()) {
        const auto inTheAir = state.flyingDealCardIdsFor(HokmSeat::you);
        cards.removeIf([&](PlayingCard card) { return inTheAir.contains(card.id()); });
    }
    return cards;
}

bool covers(const CardSprite& card, QPointF point)
{
    // Turning the offset back by the card's angle reduces the test to an upright rectangle. Points
    // on the edge count as inside.
    const auto local = HokmFanLayout::rotated(point - card.center, -card.angle);
    return std::abs(local.x()) <= card.width / 2 && std::abs(local.y()) <= HokmFanLayout::cardHeightFor(card.width) / 2;
}

} // namespace

PlayerHand::PlayerHand(const TableScene& scene, const TableMotions& motions)
    : m_scene(scene)
    , m_motions(motions)
{
}

bool PlayerHand::canSelect() const
{
    return m_scene.isIn(HokmPhase::playing, HokmPhase::trickWon);
}

void PlayerHand::refresh()
{
    // Must come first: canPlay() and spriteOf() below both read m_held.
    m_held = cardsInFan(m_scene.state);
    // The turn may run out in the middle of a drag.
    if (m_grip && (!m_held.contains(m_grip->card) || (m_grip->isDragging && !canPlay(m_grip->card))))
        m_grip.reset();

    CardSprites fan;
    CardSprites dragged;
    // A dragged card leaves the fan's list but still counts in its size and keeps its index, so
    // its gap stays open and the other cards do not shift.
    for (int index = 0; index < m_held.size(); ++index) {
        if (m_grip && m_grip->isDragging && m_grip->card == m_held[index]) {
            dragged << CardSprite{.face = m_grip->card,
                                  .center = draggedCenter(m_grip->pointer),
                                  .width = m_scene.geometry.cardWidth,
                                  .scale = 1.04,
                                  .elevation = 12,
                                  .highlighted = true};
        } else {
            fan << spriteOf(m_held[index], index);
        }
    }
    m_cards.show(fan);
    m_dragged.show(dragged);
    Q_EMIT changed();
}

bool PlayerHand::press(QPointF point)
{
    const auto card = cardAt(point);
    if (!card)
        return false;
    // Whether the card may be dragged is settled at the press. An unplayable card can still be
    // gripped, because a click may select it.
    m_grip = Grip{.card = *card, .pressedAt = point, .pointer = point, .canDrag = canPlay(*card)};
    if (m_grip->canDrag && !isSelected(*card))
        m_selected.notify(std::nullopt);
    return true;
}

void PlayerHand::move(QPointF point)
{
    if (!m_grip)
        return;
    m_grip->pointer = point;
    if (!m_grip->isDragging) {
        // At a distance of 28 the press is still a click. Once a drag has begun, coming back
        // within that distance does not undo it.
        if (QLineF(m_grip->pressedAt, point).length() <= clickSlop)
            return;
        // Dropping the grip makes the later release do nothing, so a failed drag does not select
        // the card.
        if (!m_grip->canDrag)
            return cancel();
        m_grip->isDragging = true;
        HokmSoundService::play(HokmSoundType::cardDrag);
    }
    refresh();
}

void PlayerHand::release(QPointF point)
{
    // The grip is emptied before anyone is notified, so a handler that calls refresh() finds the
    // card back in the fan.
    const auto grip = std::exchange(m_grip, std::nullopt);
    if (!grip)
        return;
    if (!grip->isDragging)
        toggle(grip->card);
    else if (m_scene.geometry.dropZone().contains(point))
        m_played.notify(grip->card, draggedCenter(point));
    refresh();
}

void PlayerHand::cancel()
{
    m_grip.reset();
    refresh();
}

void PlayerHand::playSelected()
{
    if (const auto card = selectedPlayableCard())
        m_played.notify(*card, std::nullopt);
}

bool PlayerHand::canPlay(PlayingCard card) const
{
    const auto& state = m_scene.state;
    return state.canHumanPlay() && state.rules.trump
        && HokmRules::validPlays(m_held, state.rules.currentTrick).contains(card);
}

bool PlayerHand::isSelected(PlayingCard card) const
{
    // An id that remains in the state outside the selectable phases counts as no selection.
    return canSelect() && m_scene.state.table.selectedCardId && m_scene.state.table.selectedCardId == card.id();
}

std::optional<PlayingCard> PlayerHand::selectedPlayableCard() const
{
    const auto found = std::ranges::find_if(m_held, [this](PlayingCard card) { return isSelected(card); });
    return found != m_held.end() && canPlay(*found) ? std::optional(*found) : std::nullopt;
}

std::optional<PlayingCard> PlayerHand::cardAt(QPointF point) const
{
    // Later cards overlap earlier ones, so the search runs from the top down and the first hit is
    // the visible card.
    for (int index = static_cast<int>(m_held.size()) - 1; index >= 0; --index) {
        if (covers(spriteOf(m_held[index], index), point))
            return m_held[index];
    }
    return std::nullopt;
}

// The card hangs from the pointer by its top left corner.
QPointF PlayerHand::draggedCenter(QPointF pointer) const
{
    return QRectF(pointer, m_scene.geometry.cardSize()).center();
}

CardSprite PlayerHand::spriteOf(PlayingCard card, int index) const
{
    const auto& state = m_scene.state;
    const auto fan = m_scene.fanOf(HokmSeat::you, static_cast<int>(m_held.size()));
    const bool isSorting = m_scene.isIn(HokmPhase::sortingHands) && state.table.sortSlotTargets;
    const int slot = isSorting ? state.table.sortSlotTargets->value(card.id(), index) : index;
    // Each slot starts 28 ms after the one before: the card bound for slot 3 waits 84 ms and
    // arrives at 604 ms. Outside sorting, slot equals index and the pose stays put.
    const auto sliding = m_motions.timeInto(MotionKind::handSort) - slot * TableMotions::sortDelayPerSlot;
    const double slid = Ease::inOutCubic(Ease::interval(double(sliding.count()), 0, TableMotions::sortSlide.count()));

    auto sprite = RestingCards::inFan(m_scene.geometry, fan, HokmFanLayout::sortPoseLerp(fan, index, slot, slid));
    // The stacking follows the target slot from the start of the slide.
    sprite.z = slot;
    if (state.humanCanSeeOwnCards())
        sprite.face = card;
    sprite.highlighted = isSelected(card);
    // Cards are dimmed only while it is the player's turn.
    sprite.dimmed = state.canHumanPlay() && !canPlay(card);
    if (sprite.highlighted)
        sprite.center.ry() -= FlyingCards::selectionLift * fan.cardWidth;
    return sprite;
}

void PlayerHand::toggle(PlayingCard card)
{
    if (canSelect())
        m_selected.notify(isSelected(card) ? std::nullopt : std::optional(card.id()));
    HokmSoundService::play(HokmSoundType::click);
}
