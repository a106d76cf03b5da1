/*
 * Gives the trump panel its cards, captions and clock, and passes the choice or the slam on to the
 * controller. Changes of the match go through refresh(), which keeps the open flag and the hand;
 * the clock has a signal of its own, so that a tick does not make the view read the cards again.
 * The fan is plain geometry, worked out from a count and a width.
 */
#include "features/table/trump/trump_picker_view_model.h"

#include "core/text/localized_text.h"
#include "services/backend/unstable_link_service.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/moves/trump_choice.h"
#include "widgets/theme/level_palette.h"

#include <QtMath>

namespace {

constexpr LocalizedText noSlamsLeft{
    .fa = "فرصت برزدن تمام شد",
    .en = "Slam chances used up",
    .ar = "انتهت فرص ضرب الطاولة",
    .tr = "Masaya vurma hakkın bitti",
};

constexpr LocalizedText notEnoughAs{
    .fa = "آس کافی نیست",
    .en = "Not enough AS",
    .ar = "الآس غير كافٍ",
    .tr = "Yeterli AS yok",
};

constexpr LocalizedText slamCostAndCount{
    .fa = "%1 آس · %2 بار باقی‌مانده",
    .en = "%1 AS · %2 remaining",
    .ar = "%1 آس · متبقٍ %2",
    .tr = "%1 AS · %2 kaldı",
};

} // namespace

// Cards stop growing at 76, reached from a width of about 201. Five cards in 300 give a spread of
// min(239.2, 180.88) = 180.88 and a tilt of 0.31 radians. In 159 the cards are 60 wide and the
// room decides: min(111, 142.8) = 111.
TrumpPickerFan TrumpPickerFan::of(int count, double availableWidth)
{
    const double cardWidth = std::min(availableWidth / 2.65, 76.0);
    return {.cardWidth = cardWidth,
            .spread = std::min(availableWidth - 0.8 * cardWidth, 1.4 * cardWidth * std::min(0.34 * count, 4.2)),
            .greatestTilt = std::min(0.062 * count, 0.4),
            .count = count};
}

double TrumpPickerFan::shiftOf(int index) const
{
    // The place runs from -1 to 1, so half the spread lies on each side: with 180.88 and five
    // cards, the first is at -90.44, the third at 0 and the last at 90.44.
    return placeOf(index) * spread / 2;
}

double TrumpPickerFan::tiltOf(int index) const
{
    return qRadiansToDegrees(placeOf(index) * greatestTilt);
}

TrumpPickerViewModel::TrumpPickerViewModel(AuthoritativeHokmController& controller)
    : m_controller(controller)
{
    follow(controller.trump().chosen(), UnstableLinkService::visible());
    watch(controller.changed(), [this] { refresh(); });
    // Kept apart from changed(): only secondsLeft and fractionLeft are read again.
    watch(controller.turnClock(), [this] { Q_EMIT ticked(); });
    refresh();
}

void TrumpPickerViewModel::refresh()
{
    // The exchange keeps the former state, so that closing is announced once and changes while the
    // panel stays closed are not. The card ids are left as they were on closing.
    const bool wasOpen = std::exchange(m_open, m_controller.trump().isOpen());
    if (m_open) {
        m_cardIds.clear();
        for (const auto& card : HokmRules::sortHand(m_controller.state().handAt(HokmSeat::you), std::nullopt))
            m_cardIds << card.id();
    }
    if (m_open || wasOpen)
        Q_EMIT changed();
}

QString TrumpPickerViewModel::chosenSuit() const
{
    const auto suit = m_controller.trump().chosen().value();
    return suit ? suitNames.nameOf(*suit) : QString();
}

bool TrumpPickerViewModel::linkIsWeak() const
{
    return UnstableLinkService::visible().value();
}

bool TrumpPickerViewModel::canSlam() const
{
    return m_controller.state().canSlamTable();
}

QString TrumpPickerViewModel::slamCaption() const
{
    const auto& state = m_controller.state();
    const int remaining = HokmGameState::maxSlamsPerHand - state.rules.slamCount;
    if (remaining <= 0)
        return noSlamsLeft();
    // Each slam costs one more than the one before: after one slam the next costs 2, so a player
    // with 1 AS reads notEnoughAs.
    const int cost = state.rules.slamCount + 1;
    return state.rules.asCount >= cost ? slamCostAndCount(QString::number(cost), QString::number(remaining))
                                       : notEnoughAs();
}

QColor TrumpPickerViewModel::accent() const
{
    return LevelPalette::of(m_controller.session().level).accent;
}

QColor TrumpPickerViewModel::lightColor() const
{
    return LevelPalette::of(m_controller.session().level).gradient[1];
}

int TrumpPickerViewModel::secondsLeft() const
{
    const auto remaining = m_controller.turnClock().value().remainingSeconds;
    // Rounded up, so 0.2 seconds still show as 1 and 0 appears only when the time is gone. A
    // negative rest counts as 0.
    return remaining ? qCeil(std::clamp(*remaining, 0.0, 999.0)) : -1;
}

double TrumpPickerViewModel::fractionLeft() const
{
    const auto& clock = m_controller.turnClock().value();
    // An empty duration is not greater than 0.0, so it is dereferenced only when it holds a value.
    // 5 of 20 seconds give 0.25.
    return clock.durationSeconds > 0.0 ? clock.remainingSeconds.value_or(0) / *clock.durationSeconds : 0;
}

void TrumpPickerViewModel::choose(const QString& suit)
{
    m_controller.trump().choose(suitFromServer(suit));
}

void TrumpPickerViewModel::slam()
{
    m_controller.trump().slamTable();
}
