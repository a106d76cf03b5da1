/*
 * Holds the chosen deck and keeps it in the preferences. An id is first passed through
 * currentIdOf() and then checked against the running subscriptions, both when the choice is loaded
 * and when it is set, so a deck that is not selectable at that moment is not published.
 */
#include "services/shop/selected_card_deck_service.h"

#include "core/data/preferences.h"
#include "core/process_wide.h"
#include "services/shop/shop_entitlements_service.h"

namespace SelectedCardDeckService {
namespace {

using CardDeckCatalog::standardId;

const PreferenceKey<QString> selectionKey{"selected_card_deck_id"};

QString currentIdOf(const QString& id)
{
    // This id stands for the standard deck, which has no catalogue row under it.
    return id == "card-deck-simple" ? standardId : id;
}

QString loadSelection()
{
    const auto id = currentIdOf(Preferences::get(selectionKey).value_or(standardId));
    // Only the value in use falls back; the stored choice is not overwritten here.
    return isDeckSelectable(id) ? id : standardId;
}

struct State {
    Observable<QString> selected{loadSelection()};
};

} // namespace

const Observable<QString>& selectedDeckId()
{
    return processWide<State>().selected;
}

bool isDeckSelectable(const QString& id)
{
    return id == standardId || CardDeckSubscriptionService::isActive(id);
}

std::vector<CardDeckOption> selectableDecks()
{
    std::vector<CardDeckOption> decks;
    // The copy keeps the catalogue's order, so the standard deck, which always passes, ends the
    // list.
    std::ranges::copy_if(CardDeckCatalog::all(), std::back_inserter(decks), isDeckSelectable, &CardDeckOption::id);
    return decks;
}

void setSelectedDeckId(const QString& id)
{
    const auto chosen = currentIdOf(id);
    if (!isDeckSelectable(chosen))
        return;
    Preferences::set(selectionKey, chosen);
    processWide<State>().selected.set(chosen);
}

void resetForSignOut()
{
    // Changes what is published but leaves the stored preference alone.
    processWide<State>().selected.set(standardId);
}

} // namespace SelectedCardDeckService
