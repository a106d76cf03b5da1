// What a load run counts and times: the sign-ups; the HTTP requests that came due and those answered; the socket
// messages sent; the errors by kind; and the waits of the HTTP requests, of the socket's answers and of the moves, each
// from when it was due to its answer, with the run's start and its steady part apart; and the matches played to their
// end. An error answer is counted and not timed; a time-out or a lost connection is timed at its whole wait.
#pragma once

#include "core/async/clock.h"

#include <QString>

#include <map>
#include <vector>

class LoadFigures {
public:
    // What is timed, each on lines of its own.
    enum class Wait {
        http,
        // A socket's handshake, and the envelopes that the server answers by their `cid`.
        socket,
        // From a card played to the first view without it in the hand.
        card,
        // From a trump named to the first view that shows it.
        trump,
    };

    // Waits due in the first `startLength` from `at` are the start's; the rest are the steady run's.
    void startRun(Milliseconds at, Milliseconds startLength);

    // A guest's account made, timed from when its try was due.
    void timeSignUp(Milliseconds took);
    // A refusal that the server's pace of new accounts calls for, which is not an error.
    void countPacedSignUp() { ++m_pacedSignUps; }
    void countFailedSignUp() { ++m_failedSignUps; }

    void countDueRequest() { ++m_dueRequests; }
    void countAnsweredRequest() { ++m_answeredRequests; }
    void countMessage() { ++m_messages; }
    void countMatch() { ++m_matches; }
    void countError(const QString& kind) { ++m_errors[kind]; }
    void time(Wait wait, Milliseconds due, Milliseconds took) { m_waits[wait].push_back({due, took}); }
    // Still unanswered when the figures are taken: counted and timed at its wait so far.
    void timeInFlight(Wait wait, Milliseconds due, Milliseconds soFar);

    int errorCount() const;
    int failedSignUps() const { return m_failedSignUps; }
    int matches() const { return m_matches; }
    std::size_t moves() const;

    // Plain lines of the sign-ups: made, refused by the pace, failed, and the made ones' p50 and p99.
    QString signUpLine(Milliseconds took) const;
    // The errors' count, then their kinds, most frequent first.
    QStringList errorLines() const;
    // Plain `name value` lines of a run of that length.
    QStringList lines(Milliseconds length) const;

private:
    struct Sample {
        Milliseconds due;
        Milliseconds took;
    };

    QStringList spreads(const QString& name, Wait wait) const;

    Milliseconds m_runStart{};
    Milliseconds m_startLength{};
    int m_pacedSignUps = 0;
    int m_failedSignUps = 0;
    std::vector<Milliseconds> m_signUpTimes;
    qint64 m_dueRequests = 0;
    qint64 m_answeredRequests = 0;
    qint64 m_messages = 0;
    int m_inFlight = 0;
    int m_matches = 0;
    std::map<QString, int> m_errors;
    std::map<Wait, std::vector<Sample>> m_waits;
};
