#include "features/shop/rewards/wallet_inbox_prompt.h"

#include "features/shop/rewards/wallet_inbox_view_model.h"
#include "services/navigation/navigator.h"

namespace {

Task<> presentInboxItem(WalletInboxItem item)
{
    co_await Navigator::show<WalletInboxViewModel>(item);
    WalletInboxService::acknowledge(item.id);
}

} // namespace

Task<> presentWalletInboxDialogs(RunningPrompt running)
{
    // Asked anew each time: items may come in, or the player may sign out, while one is shown.
    while (WalletInboxService::hasUnpromptedItems()) {
        const auto item = WalletInboxService::unpromptedPending().front();
        WalletInboxService::markPrompted(item.id);
        co_await running.enqueue("wallet-inbox-" + item.id, [item](RunningPrompt) { return presentInboxItem(item); });
    }
}

void maybeShowWalletInboxDialogs()
{
    if (WalletInboxService::hasUnpromptedItems())
        AppPromoPromptQueue::enqueue("wallet-inbox", presentWalletInboxDialogs);
}
