/*
 * Checks the order in which queued prompts run. Each job writes "<" and its name at the start and
 * ">" a second later, so jobs that overlapped would nest their brackets and a flat string shows
 * that they took turns.
 */
#include "core/async/waiting.h"
#include "services/focus/game_focus_service.h"
#include "services/navigation/navigator.h"
#include "services/promo/app_promo_prompt_queue.h"
#include "support/test_environment.h"

using AppPromoPromptQueue::enqueue;

namespace {

struct BlankPage final : Screen {
    BlankPage()
        : Screen({})
    {
    }
};

class PromptQueue : public testing::Test {
protected:
    PromptQueue() { Navigator::show<BlankPage>(); }

    Task<> show(QString name)
    {
        shown += '<' + name;
        co_await sleepFor(1s);
        shown += '>';
    }

    PromptJob job(const QString& name)
    {
        return [this, name](RunningPrompt) { return show(name); };
    }

    Task<> showInside(RunningPrompt prompt, QStringList keys)
    {
        co_await show("outer");
        for (const auto& key : keys)
            co_await prompt.enqueue(key, job(key));
    }

    QString shown;
};

} // namespace

TEST_F(PromptQueue, RunsOneAtATimeAndSharesAKey)
{
    enqueue("a", job("a"));
    const auto failing = enqueue("b", [](RunningPrompt) -> Task<> { throw std::runtime_error("broken"); });
    enqueue("c", job("c"));
    // Key a is still pending, so this twin never runs. The same goes for c below, where the await
    // waits for the first job. The failure of b stops neither.
    enqueue("a", job("twin"));
    await(enqueue("c", job("twin")));
    EXPECT_EQ(shown, "<a><c>");
    EXPECT_THROW(await(failing), std::runtime_error);
    await(enqueue("a", job("again")));
    EXPECT_EQ(shown, "<a><c><again>");
}

TEST_F(PromptQueue, InnerJobRunsAtOnceWhileAnOutsideJobWaits)
{
    // The inner "home" has the key of the job that encloses it and is passed over, while "waiting"
    // is pulled ahead of "outside" and still runs once.
    enqueue("home", [this](RunningPrompt prompt) { return showInside(prompt, {"inner", "home", "waiting"}); });
    const auto outside = enqueue("outside", job("outside"));
    const auto waiting = enqueue("waiting", job("waiting"));
    await(waiting);
    await(outside);
    EXPECT_EQ(shown, "<outer><inner><waiting><outside>");
}

TEST_F(PromptQueue, MatchHoldsJobsBackUnlessTheyBypassIt)
{
    auto match = GameFocusService::acquire(GameFocusPhase::matching);
    const auto held = enqueue("held", job("held"));
    enqueue("urgent", job("urgent"), {.bypassFocusGate = true});
    testClock().advance(1min);
    EXPECT_EQ(shown, "<urgent>");
    match.release();
    await(held);
    EXPECT_EQ(shown, "<urgent><held>");
}
