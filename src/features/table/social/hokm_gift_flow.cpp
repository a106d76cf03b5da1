/*
 * Takes a gift from the drawer to the controller and tells the view which emoji is to fly. The
 * player's own gift flies as soon as it is sent, and a refusal that follows becomes a toast; a
 * gift between other players flies when the controller reports it.
 */
#include "features/table/social/hokm_gift_flow.h"

#include "features/table/social/gift_texts.h"
#include "features/table/social/hokm_gift_drawer_view_model.h"
#include "hokm/hokm_timings.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"

namespace {

constexpr Milliseconds rejectionWindow = 8s;

LocalizedText rejectionText(GiftRefusal refusal)
{
    switch (refusal) {
    case GiftRefusal::dailyLimit:
        return GiftTexts::dailyLimit;
    case GiftRefusal::matchLimit:
        return GiftTexts::matchLimit;
    case GiftRefusal::notEnoughCoins:
        return GiftTexts::notEnoughCoins;
    case GiftRefusal::notStarted:
        return GiftTexts::notStarted;
    case GiftRefusal::other:
        break;
    }
    // Reached by GiftRefusal::other through its break; the switch has no default, so a compiler
    // can warn of a new refusal without a case.
    return GiftTexts::notSent;
}

} // namespace

HokmGiftFlow::HokmGiftFlow(AuthoritativeHokmController& controller)
    : m_controller(controller)
{
    watch(controller.gifts().refused(), [this](GiftRefusal refusal) { reportRejection(refusal); });
    watch(controller.gifts().sentByOther(), [this](const HokmGiftEvent& event) {
        // An event with a gift id that is not in the data is passed over.
        if (const auto* gift = HokmGiftsData::byId(event.giftId))
            Q_EMIT flyBetweenSeats(gift->emoji, static_cast<int>(event.from), static_cast<int>(event.to));
    });
}

int HokmGiftFlow::flightDuration()
{
    return static_cast<int>(HokmTimings::giftFlight.count());
}

Task<> HokmGiftFlow::chooseFor(HokmSeat seat)
{
    const auto selection = co_await Navigator::show<HokmGiftDrawerViewModel>(m_controller.gifts().sentCount());
    if (!selection)
        co_return;
    // Set before send(), so that a refusal raised within that call already finds it. Each new gift
    // moves it on.
    m_rejectionDeadline = Clock::elapsed() + rejectionWindow;
    m_controller.gifts().send(selection->gift.id, seat);
    Q_EMIT flyFromTile(selection->gift.emoji, selection->tileCentre, static_cast<int>(seat));
}

void HokmGiftFlow::reportRejection(GiftRefusal refusal)
{
    // The exchange lets one refusal through for each gift sent, since an empty optional is less
    // than any time. Sent at 10 s, the deadline is 18 s: a refusal at 12 s shows a toast, another
    // at 13 s does not.
    if (std::exchange(m_rejectionDeadline, std::nullopt) > Clock::elapsed())
        AppTopToast::show(rejectionText(refusal)(), {.icon = ToastIcon::gift, .allowDuringPlay = true});
}
