#include "features/shop/rewards/wallet_inbox_prompt.h"

#include "features/shop/rewards/wallet_inbox_view_model.h"
#include "services/navigation/navigator.h"

namespace {

Task<> presentInboxItem(WalletInboxItem item)
{
    // Only the player's own tap tells the server that it has been seen; one closed otherwise waits for the next
    // occasion.
    if (co_await Navigator::show<WalletInboxViewModel>(item) == true)
        WalletInboxService::acknowledge(item.id);
    else
        WalletInboxService::unmarkPrompted(item.id);
}

} // namespace

Task<> presentWalletInboxDialogs(RunningPrompt running)
{
    // Asked anew each time: items may come in, or the player may sign out, while one is shown. Each is offered once
    // here, so that one that was not seen waits for the next occasion.
    std::set<QString> offered;
    for (;;) {
        auto items = WalletInboxService::unpromptedPending();
        std::erase_if(items, [&](const WalletInboxItem& item) { return offered.contains(item.id); });
        if (items.empty())
            co_return;
        const auto item = items.front();
        offered.insert(item.id);
        WalletInboxService::markPrompted(item.id);
        co_await running.enqueue("wallet-inbox-" + item.id, [item](RunningPrompt) { return presentInboxItem(item); });
    }
}

void maybeShowWalletInboxDialogs()
{
    if (WalletInboxService::hasUnpromptedItems())
        AppPromoPromptQueue::enqueue("wallet-inbox", presentWalletInboxDialogs);
}
