// Shows prompts (rewards, awards, offers, inbox items) one at a time, and none while a match has the focus.
#pragma once

#include "core/async/task.h"

#include <QString>

#include <functional>

class RunningPrompt;

// Ends when its prompt has closed. It is skipped when there is no screen to show it on.
using PromptJob = std::function<Task<>(RunningPrompt)>;

// What the queue hands to the job whose turn it is.
class RunningPrompt {
public:
    // Runs a further prompt at once, as part of this one. Through the queue it would wait for this one to end.
    Task<> enqueue(QString key, PromptJob job) const;

private:
    friend struct PromptRunner;
    RunningPrompt() = default;
};

struct PromptOptions {
    bool bypassFocusGate = false;
};

namespace AppPromoPromptQueue {

// Ends with the job. While a job of the same key runs or waits, that one stands for this one.
Task<> enqueue(QString key, PromptJob job, PromptOptions options = {});
// Releases the jobs that were held back for a match. This happens by itself when the focus ends.
void flushDeferred();

} // namespace AppPromoPromptQueue
