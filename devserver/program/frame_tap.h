// Counts every frame that comes on a socket's connection, of whatever kind and however short, reading the bytes that
// the socket is about to read: Qt answers a ping and takes an empty fragment without a word to the front, so a socket
// that sent only those would spend nothing of its budget. It is first to hear of new bytes and hears again once the
// socket has read, so that it knows which of those still unread it has counted already.
#pragma once

#include <QTcpSocket>

#include <functional>

namespace devserver {

class FrameTap final : public QObject {
public:
    // Lives as long as the connection, whose upgrade's head it reads past first.
    explicit FrameTap(QTcpSocket& transport);

    // The tap on a connection, if it has one.
    static FrameTap* of(QTcpSocket& transport);

    // Called for the frames counted since, once the socket has been adopted.
    void onFrames(std::function<void(int)> charge);

private:
    void count();
    void afterReading();
    void take(char byte);

    QTcpSocket& m_transport;
    std::function<void(int)> m_charge;
    // Of the bytes still unread, how many were counted.
    qsizetype m_counted = 0;
    int m_headEnd = 0;
    QByteArray m_header;
    quint64 m_payloadLeft = 0;
    int m_frames = 0;
};

} // namespace devserver
