// What a load run counts and times: the requests and socket messages sent, the errors by kind, the latencies of the
// HTTP requests and of the socket's round trips, and the matches played to their end.
#pragma once

#include "core/async/clock.h"

#include <QString>

#include <map>
#include <vector>

class LoadFigures {
public:
    void countRequest() { ++m_requests; }
    void countMessage() { ++m_messages; }
    void countMatch() { ++m_matches; }
    // A refusal that the server's pace of new accounts calls for, which is not an error.
    void countPacedSignUp() { ++m_pacedSignUps; }
    void countError(const QString& kind) { ++m_errors[kind]; }
    void timeRequest(Milliseconds took) { m_requestTimes.push_back(took); }
    void timeRoundTrip(Milliseconds took) { m_roundTrips.push_back(took); }

    int errorCount() const;
    int pacedSignUps() const { return m_pacedSignUps; }

    // Plain `name value` lines; the errors' kinds follow the count, most frequent first.
    QStringList lines() const;

private:
    qint64 m_requests = 0;
    qint64 m_messages = 0;
    int m_matches = 0;
    int m_pacedSignUps = 0;
    std::map<QString, int> m_errors;
    std::vector<Milliseconds> m_requestTimes;
    std::vector<Milliseconds> m_roundTrips;
};
