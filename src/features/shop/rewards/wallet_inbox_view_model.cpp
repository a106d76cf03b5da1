/*
 * Turns one inbox item into a picture, a signed amount and a message, and plays the coin sound on
 * showing if the item is a coin grant.
 */
#include "features/shop/rewards/wallet_inbox_view_model.h"

#include "core/text/formats.h"
#include "features/shop/shop_texts.h"
#include "services/audio/one_shot_sounds.h"

WalletInboxViewModel::WalletInboxViewModel(WalletInboxItem item)
    : ScreenViewModel(
          {.view = "Shop/WalletInboxDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.78, .dismissible = false})
    , m_item(std::move(item))
{
}

QString WalletInboxViewModel::picture() const
{
    if (m_item.currency == "cups")
        return "assets/images/icons/hall_of_fame_vector.png";
    // Any currency other than "cups" and "as" gets the coin picture.
    return m_item.currency == "as" ? "assets/images/shop/as_2.png" : "assets/images/shop/coins_2.png";
}

// The sign is written separately from the absolute value, so -1500 gives one minus and then 1500
// with its separators.
QString WalletInboxViewModel::amount() const
{
    // The mark keeps the sign on the left in every language.
    return (grant() ? "\u200E+" : "\u200E−") + formatWithThousandsSeparator(std::abs(m_item.delta));
}

QString WalletInboxViewModel::message() const
{
    return m_item.message.shownOr(grant() ? ShopTexts::inboxGrant() : ShopTexts::inboxCharge());
}

void WalletInboxViewModel::onShown()
{
    if (m_item.isCoinGrant())
        CoinSoundService::playCoinsAdded();
}
