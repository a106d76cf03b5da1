// The watch: plays the release build on the real clock against the local server, by input events alone, as players
// would, while each client's engine asks the scene after every frame whether what a player should see is drawn. Its
// roads are a new player's ranked match, a friendly table that two players share, a three-player level, the table's
// talk and gifts, and every page of home, each at a window size, renderer and language of its own.
#pragma once

#include "driver/fault_log.h"
#include "driver/local_server.h"
#include "driver/player.h"
#include "driver/road_schedule.h"

#include <QJsonObject>

#include <vector>

class Watch {
public:
    struct Options {
        QString dist;
        std::chrono::seconds budget{720};
        QStringList roads; // played whatever the time, when named
        int seed = 11;
    };

    explicit Watch(Options options);
    ~Watch();

    // The roads in the order they are played while the time allows, with what each is expected to take.
    static QList<Road> roads();

    // Zero when no fault was found.
    int run();

private:
    struct Seat {
        std::unique_ptr<XDisplay> display;
        std::unique_ptr<Player> player;
    };

    bool play(const Road& road);
    bool ranked(const Road& road);
    bool three(const Road& road);
    bool friendly(const Road& road);
    bool talk(const Road& road);
    bool pages(const Road& road);

    // A new player, whose client starts at once in the road's language.
    void openPlayer(const QString& name, const Road& road);
    // Whose eyes and hands the verbs are.
    Player& as(const QString& name);
    void closePlayers();
    // A switch of the server, for the present player's account when there is one.
    bool control(const QString& name, const QJsonObject& arguments = {});
    void fault(const QString& what);

    bool arrive(const QString& displayName);
    bool settleGreetings();
    bool answerGreetings();
    bool sitAtLevel(const QString& level);
    bool backHome();
    bool cameHome(); // after a restart
    bool playToTheEnd(std::chrono::seconds limit);
    bool takeTurn();
    void playACard();
    bool leaveResult();
    void witnessed(const QStringList& names);
    void witnessedEither(const QStringList& names);

    Options m_options;
    QString m_work;
    FaultLog m_faults;
    // The roads that a busy machine ended before they could be judged, one line each: no fault.
    QStringList m_couldNotJudge;
    std::unique_ptr<LocalServer> m_server;
    std::vector<Seat> m_seats;
    Player* m_player = nullptr;
    int m_playersOpened = 0;
};
