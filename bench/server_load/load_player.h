// One simulated player, who does over real loopback connections what a player of the client does: signs in as a guest
// by its device, reads its account and what the home screen shows, opens the socket, queues for a ranked match, joins
// it and plays it to its end, and goes again until it is stopped. Its requests follow a schedule, and each is timed
// from when it was due; its moves are timed from the view that asked for them to the first view that holds them.
#pragma once

#include "core/async/owner.h"
#include "core/async/timer.h"
#include "core/data/json.h"
#include "http_link.h"
#include "load_figures.h"
#include "schedule.h"

#include <QWebSocket>

#include <map>

struct LoadTarget {
    quint16 port = 0;
    QByteArray clientKey;
    // Makes this run's devices new to the server, so that each player is a new guest.
    QString runName;
};

class LoadPlayer : public Owner {
public:
    enum class Drop { withCloseFrame, withoutCloseFrame };
    // A guest's account is made, or the server asks to be asked again in a moment, or it refuses.
    enum class SignUp { made, paced, failed };

    LoadPlayer(const LoadTarget& target, LoadFigures& figures, int number);

    // Makes the player's account, as a guest's first start does, timed from when the try was `due`.
    Task<SignUp> signUp(Milliseconds due);
    // Plays round after round, from `delay` on, until it is dropped.
    Task<> play(Milliseconds delay);
    // Ends every request and closes the socket at once, as a client that quits does.
    void drop(Drop how);
    // Counts what still waits for its answer, and the requests that came due behind it, each timed at its wait so far.
    void countInFlight() const;

private:
    struct Session {
        QByteArray token;
        QByteArray refreshToken;
        Milliseconds issuedAt{};
    };
    struct Awaited {
        Completer<Json> answer;
        Milliseconds due;
    };
    // A move sent and not yet seen in a view.
    struct Move {
        LoadFigures::Wait kind;
        Milliseconds due;
        QJsonObject card;
    };

    Task<bool> playRound();
    // Signs in by the device when there is no session, and refreshes one that is soon to expire.
    Task<bool> keepSession();
    Task<bool> visitHome();
    Task<bool> openSocket();
    Task<bool> playRankedMatch();

    // The body of a successful answer; a failure is counted as an error of its kind.
    Task<std::optional<Json>> request(QByteArray method, QByteArray path, QByteArray authorization, QByteArray body);
    Task<std::optional<Json>> rpc(QString id, QJsonObject payload = {});
    // Sends an envelope that the server answers when it is due, and waits for the answer, timing it.
    Task<std::optional<Json>> ask(QString key, QJsonObject message);
    void sendEnvelope(const QJsonObject& envelope);
    void sendMove(int opcode, const QJsonObject& body = {});
    // Sends a move that a view shows when the server has made it, and times it to that view.
    void makeMove(LoadFigures::Wait kind, int opcode, const QJsonObject& body);
    // Times the awaited move when the view holds it.
    void seeMove(const Json& view);
    void timeMove();
    void refuseMove(const QString& why);

    void receive(const QString& text);
    void takeMatchMessage(int opcode, const Json& body);
    void act(const Json& view);
    void socketGone(const QString& why);
    void watchMatchSilence();
    void endMatch(bool finished);
    QByteArray basic() const { return "Basic " + (m_target.clientKey + ':').toBase64(); }
    QByteArray bearer() const { return "Bearer " + m_session->token; }
    QByteArray deviceOnly() const { return encodeJson(QJsonObject{{"id", m_deviceId}}); }

    const LoadTarget& m_target;
    LoadFigures& m_figures;
    const QString m_deviceId;
    HttpLink m_http;
    Schedule m_schedule;
    // When the request on `m_http` was due, while it waits.
    std::optional<Milliseconds> m_requestDue;
    std::optional<Session> m_session;
    std::unique_ptr<QWebSocket> m_socket;
    std::optional<Completer<bool>> m_socketOpened;
    Milliseconds m_socketDue{};
    // The socket's answers still awaited, by their `cid`.
    std::map<QString, Awaited> m_awaited;
    qint64 m_nextCid = 0;
    QString m_matchId;
    std::optional<Completer<bool>> m_matchOver;
    Timer m_matchSilence;
    // What the latest move answered, so that a view sent again for another reason is not answered twice.
    QByteArray m_answeredView;
    std::optional<Move> m_awaitedMove;
    Timer m_moveDeadline;
    bool m_isDropped = false;
};
