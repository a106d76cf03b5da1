// A table in play: takes the people's moves to the game, shows each their view, copes with absence and settles up.
#pragma once

#include "devserver/game/game.h"
#include "devserver/tables/table_talk.h"

#include <set>

namespace devserver {

class Match final : private GameListener {
public:
    explicit Match(Room& room);

    // While the clients count down to the start, no view goes out.
    bool isCountingDown() const { return m_countdown.isActive(); }
    QJsonObject viewFor(int seat) const;
    void sendView(int seat) const;

    void receive(int seat, Opcode opcode, const Json& body);
    void setPresent(int seat, bool present);
    void forfeit(int seat);

private:
    bool isAutomatic(int seat) const override;
    void onTimedOut(int seat) override;
    void onChanged() override;
    void onFinished() override;

    void play(int seat, const Json& body);
    void slam(int seat);
    void refuse(int seat, const QString& reason) const;
    void holdOrResume();
    void giveUpOn(int seat);
    void close(const QString& reason = {});
    QJsonObject settle(int seat);
    QJsonObject stateJson() const;

    struct Closing {
        QString leaver;
        QDateTime at;
    };

    Room& m_room;
    Game m_game;
    TableTalk m_talk;
    // Those who have missed a turn while disconnected: nobody waits for them until they are back.
    std::set<int> m_away;
    std::optional<Closing> m_closing;
    Timer m_countdown;
    Timer m_deadline;
};

} // namespace devserver
