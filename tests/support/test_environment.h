// What every test runs in: the virtual clock, the built asset folder, and an empty preferences store.
#pragma once

#include "core/async/task.h"
#include "core/async/virtual_clock.h"

#include <gmock/gmock.h>

VirtualClock& testClock();
QString testAssetFolder();
QString testDataFolder();
// Puts this process on the virtual clock, the built asset folder and an empty preferences store.
void installTestEnvironment();

// Lets virtual time pass until the task is done, and gives its result.
template <class T>
T await(const Task<T>& task, Milliseconds limit = 10min)
{
    if (!testClock().advanceUntil([&] { return task.isDone(); }, limit))
        throw std::runtime_error("the awaited task did not finish");
    return task.result();
}

// Lets GoogleTest print Qt's texts.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE
