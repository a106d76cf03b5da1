// Makes the network and the server misbehave at random moments, more in some matches than in others.
#pragma once

#include "core/async/task.h"
#include "server/test_server.h"
#include "simulation/dice.h"
#include "simulation/story.h"

class FaultInjector : public Owner {
public:
    // At a table where the player has company, every person at it drops at once some time into the match.
    FaultInjector(TestServer& server, Dice& dice, Story& story, int companions);
    // Leaves a sound network behind.
    ~FaultInjector();

    // For how long the server has been within reach.
    Milliseconds reachableFor() const;

private:
    void makeRequestsUnreliable();
    Task<> strikeNowAndThen(Milliseconds longestPause);
    Task<> strike();
    Task<> dropWholeTableWithin(Milliseconds longest);
    Task<> outage(Milliseconds length);
    void note(const QString& fault);

    TestServer& m_server;
    Dice& m_dice;
    Story& m_story;
    std::optional<Milliseconds> m_reachableSince = Clock::elapsed();
};
