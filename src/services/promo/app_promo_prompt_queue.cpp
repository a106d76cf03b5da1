/*
 * Runs prompt jobs one after another, moving each between three lists: deferred while a match has
 * the focus, queued while it waits its turn, and running while it is on show. `drain` takes the
 * queue from the front and `run` carries one job to its end. A running job can start another
 * inside itself through RunningPrompt, so the running list may hold several. Callers wait on the
 * prompt's Completer, which travels with its list node.
 */
#include "services/promo/app_promo_prompt_queue.h"

#include "core/async/waiting.h"
#include "core/process_wide.h"
#include "services/focus/game_focus_service.h"
#include "services/navigation/screen_stack.h"

#include <list>

// As a friend of RunningPrompt it can call the private constructor, so a job receives its handle
// from here. It stands outside the unnamed namespace because the friend declaration names a global
// type.
struct PromptRunner {
    static Task<> start(const PromptJob& job) { return job(RunningPrompt()); }
};

namespace {

struct Prompt {
    QString key;
    PromptJob job;
    Completer<> done;
};

using Prompts = std::list<Prompt>;

struct State {
    // The job whose turn it is, and those that it runs inside itself.
    Prompts running;
    Prompts queued;
    Prompts deferred;
    bool draining = false;
    Subscription focusWatch = GameFocusService::phase().subscribe([](GameFocusPhase phase) {
        if (phase == GameFocusPhase::none)
            AppPromoPromptQueue::flushDeferred();
    });
};

State& state()
{
    return processWide<State>();
}

Prompts::iterator find(Prompts& prompts, const QString& key)
{
    return std::ranges::find(prompts, key, &Prompt::key);
}

Task<> run(Prompts& from, Prompts::iterator prompt)
{
    // Splicing relinks the node without copying it, so `prompt` stays valid and belongs to the
    // running list from here on. That is why the erase at the end names that list.
    state().running.splice(state().running.end(), from, prompt);
    try {
        // Without a screen the job is skipped, but the prompt is still completed, so nobody waits
        // for it for ever.
        if (ScreenStack::instance().top())
            co_await PromptRunner::start(prompt->job);
        prompt->done.complete();
    } catch (...) {
        // The error goes to those who wait for this prompt and does not leave `run`, so `drain`
        // carries on with the next job.
        prompt->done.fail(std::current_exception());
    }
    state().running.erase(prompt);
}

Task<> drain()
{
    // A loop that is already going looks at the queue again after each job and so picks up later
    // arrivals. A second loop beside it would show two prompts at once.
    if (std::exchange(state().draining, true))
        co_return;
    while (!state().queued.empty())
        co_await run(state().queued, state().queued.begin());
    state().draining = false;
}

} // namespace

Task<> RunningPrompt::enqueue(QString key, PromptJob job) const
{
    // It may be the caller itself, which must not wait for its own end.
    if (find(state().running, key) != state().running.end())
        return nextTurn();

    // A job of this key that is waiting its turn is brought forward, in place of the new one.
    auto& from = find(state().deferred, key) != state().deferred.end() ? state().deferred : state().queued;
    auto prompt = find(from, key);
    if (prompt == from.end())
        prompt = from.insert(from.end(), {.key = std::move(key), .job = std::move(job)});
    // The task is taken before the job starts, because `run` may finish and erase the prompt
    // before control comes back here.
    const auto done = prompt->done.task();
    run(from, prompt);
    return done;
}

Task<> AppPromoPromptQueue::enqueue(QString key, PromptJob job, PromptOptions options)
{
    for (auto* prompts : {&state().running, &state().queued, &state().deferred}) {
        if (const auto known = find(*prompts, key); known != prompts->end())
            return known->done.task();
    }
    auto& prompts = GameFocusService::isActive() && !options.bypassFocusGate ? state().deferred : state().queued;
    prompts.push_back({.key = std::move(key), .job = std::move(job)});
    // Taken before `drain`, which may run this job to its end and erase it.
    const auto done = prompts.back().done.task();
    drain();
    return done;
}

void AppPromoPromptQueue::flushDeferred()
{
    // Deferred jobs go behind those already queued and keep their own order.
    state().queued.splice(state().queued.end(), state().deferred);
    drain();
}
