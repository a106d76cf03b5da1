/*
 * Checks a queue that goes round the addresses, giving each one key a turn in the order its own
 * keys came. The caller's predicate tells which keys still wait, and the others are dropped on the
 * way.
 */
#include "devserver/program/address_turns.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using devserver::AddressTurns;

const QHostAddress crowd("127.0.0.2");
const QHostAddress bystander("127.0.0.1");
const QHostAddress third("127.0.0.3");

} // namespace

TEST(AddressTurns, TakesOneAddressAfterAnotherEachInTheOrderItsOwnCame)
{
    AddressTurns<int> turns;
    for (int key = 1; key <= 4; ++key)
        turns.push(crowd, key);
    turns.push(bystander, 10);
    turns.push(third, 20);
    turns.push(bystander, 11);

    std::vector<int> taken;
    while (const auto next = turns.next([](int) { return true; }))
        taken.push_back(*next);
    // The first round gives 1, 10, 20 and the second 2, 11. After that only the crowd has keys
    // left.
    EXPECT_THAT(taken, testing::ElementsAre(1, 10, 20, 2, 11, 3, 4))
        << "the crowd's first came first, and the others each had a turn before its second";
    EXPECT_TRUE(turns.isEmpty());
}

TEST(AddressTurns, PassesOverThoseNoLongerWaitingAndGivesTheirTurnToTheNext)
{
    AddressTurns<int> turns;
    turns.push(crowd, 1);
    turns.push(crowd, 2);
    turns.push(bystander, 10);
    turns.push(crowd, 3);
    const std::set<int> gone{1, 2, 10};
    const auto isStillWaiting = [&](int key) { return !gone.contains(key); };

    // One call drops 1 and 2 and returns 3 in the same turn. The next call finds only 10, drops it
    // and leaves the queue empty.
    EXPECT_EQ(turns.next(isStillWaiting), 3) << "the crowd's that went are dropped in its turn";
    EXPECT_EQ(turns.next(isStillWaiting), std::nullopt) << "an address with none left waiting has no turn";
    EXPECT_TRUE(turns.isEmpty());

    turns.push(bystander, 11);
    EXPECT_EQ(turns.next(isStillWaiting), 11) << "an address comes back into the turns as it waits again";
}
