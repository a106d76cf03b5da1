/*
 * Shows one item and buys it on confirmation. buyAndClose() raises m_busy, waits for buy() and
 * closes the dialog whatever the outcome, while buy() reports that outcome in a toast. For a
 * personal offer a timer also refreshes the time left each second and closes the dialog when the
 * offer ends, unless a purchase is under way.
 */
#include "features/shop/purchase/purchase_view_model.h"

#include "features/shop/shop_texts.h"
#include "services/audio/one_shot_sounds.h"
#include "services/shop/selected_card_deck_service.h"
#include "services/shop/shop_catalog_service.h"
#include "services/shop/shop_entitlements_service.h"
#include "services/shop/shop_personal_offer_service.h"
#include "services/toast/app_top_toast.h"

namespace {

// Says where to find what is not in use at once.
LocalizedText receiptFor(ShopItemKind kind)
{
    switch (kind) {
    case ShopItemKind::cardDeck:
        return ShopTexts::deckBought;
    case ShopItemKind::gameTable:
        return ShopTexts::tableBought;
    case ShopItemKind::avatar:
        return ShopTexts::avatarBought;
    default:
        return ShopTexts::bought;
    }
}

void handOver(const ShopItem& item)
{
    // A bought deck is put in use at once, which is what its receipt tells the player.
    if (item.kind == ShopItemKind::cardDeck)
        SelectedCardDeckService::setSelectedDeckId(item.grantId);
    if (item.isOnOffer())
        ShopPersonalOfferService::syncFromServer();
    CoinSoundService::playCoinsAdded();
    AppTopToast::show(receiptFor(item.kind)(ShopGood::of(item).title));
}

// Not a member, so that the player learns the outcome even after closing the dialog.
Task<> buy(ShopItem item)
{
    // Only a different pack is refused; the running one may be bought again.
    if (const auto running = SpeedPackService::active();
        running && item.kind == ShopItemKind::speedPack && running->id != item.grantId)
        co_return AppTopToast::show(ShopTexts::otherSpeedPack(), {.icon = ToastIcon::alreadyActive});

    switch (co_await ShopCatalogService::purchase(item.id)) {
    case PurchaseOutcome::bought:
        co_return handOver(item);
    case PurchaseOutcome::notEnoughCoins:
        co_return AppTopToast::show(ShopTexts::notEnoughCoins(), {.icon = ToastIcon::coins});
    case PurchaseOutcome::notEnoughAs:
        co_return AppTopToast::show(ShopTexts::notEnoughAs(), {.icon = ToastIcon::coins});
    case PurchaseOutcome::failed:
        co_return AppTopToast::show(ShopTexts::purchaseFailed(), {.icon = ToastIcon::failure});
    }
}

} // namespace

PurchaseViewModel::PurchaseViewModel(ShopItem item)
    : ScreenViewModel({.view = "Shop/PurchaseDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.78})
    , m_item(std::move(item))
{
}

PurchaseViewModel::PurchaseViewModel(const ShopPersonalOffer& offer)
    : PurchaseViewModel(offer.item)
{
    // Having an end is what makes this a personal offer; the plain constructor leaves it empty and
    // starts no timer.
    m_offerEnd = offer.expiresAt;
    m_countdown.startRepeating(1s, [this] { countDown(); });
}

ShopGood PurchaseViewModel::good() const
{
    auto good = ShopGood::of(m_item);
    // Replaces the mark that ShopGood::of() may have set for the time the player still holds the
    // item.
    if (m_offerEnd)
        good.mark = offerCountdown(*m_offerEnd);
    return good;
}

void PurchaseViewModel::countDown()
{
    Q_EMIT changed();
    // The end is set whenever the timer runs. An empty optional would compare as already passed
    // and close the dialog on the first tick.
    if (Clock::now() >= m_offerEnd && !m_busy)
        close();
}

Task<> PurchaseViewModel::buyAndClose()
{
    // A second tap while the purchase runs must not buy twice.
    if (m_busy)
        co_return;
    update(m_busy, true);
    // buy() takes the item by value, so its coroutine keeps a copy of its own while it waits.
    co_await buy(m_item);
    close();
}
