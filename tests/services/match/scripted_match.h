// A match controller whose server is the test: it sends each view and reads each move itself.
#pragma once

#include "core/net/web_socket.h"
#include "server/online_test.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/link/table_closure.h"
#include "services/match/match_opcode.h"

// The local player has server seat 0, so server seats are screen seats.
struct ScriptedView {
    QString phase;
    int hakem = 0;
    int turn = 0;
    // The own hand is that many spades from the two up, and the other hands are as large.
    int cards = 0;
    // The trump, once it is known, is hearts.
    HokmTrick trick;
    TeamCounts tricks{};
    TeamCounts scores{};
    QJsonObject more;

    QJsonObject toJson() const;
};

class ScriptedMatch : public SignedInTest, public Owner {
protected:
    void SetUp() override;

    // Starts the controller, with that as the answer to each of its requests for a view.
    void start(const ScriptedView& first);
    void push(int opcode, const QJsonObject& body);
    // From now on it is also the answer to a request.
    void show(const ScriptedView& view);
    void dropSocket();
    void pass(Milliseconds span) { testClock().advance(span); }

    std::vector<QJsonObject> sent(int opcode) const;
    const HokmGameState& state() const { return controller->state(); }

    std::optional<AuthoritativeHokmController> controller;
    // Nothing for a server that does not answer.
    std::optional<ScriptedView> current;
    bool acceptsJoins = true;
    int losses = 0;
    QList<TableClosure> unavailable;

private:
    struct Wire;
    void receive(const Json& envelope);
    void deliver(const QJsonObject& envelope);

    WebSocketHandlers m_client;
    std::vector<std::pair<int, QJsonObject>> m_sent;
};
