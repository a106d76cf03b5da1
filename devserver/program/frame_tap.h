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
    // Called once, as soon as a frame comes unmasked, as no client's may: before the socket reads it, so that nothing
    // of it is answered.
    void onUnmaskedFrame(std::function<void()> refuse);

private:
    void count();
    void refuseIfUnmasked();
    // Qt's handshake reads the frames that came behind its head at once, before the socket is adopted and knows it is
    // a server's: their messages would be lost and its pongs masked. They are held in a transaction until then.
    void holdUntilAdopted();
    void afterReading();
    void take(char byte);

    QTcpSocket& m_transport;
    std::function<void(int)> m_charge;
    // Of the bytes still unread, how many were counted.
    qsizetype m_counted = 0;
    int m_headEnd = 0;
    // Of the bytes counted, those past the head, until the socket is adopted.
    qsizetype m_seenPastHead = 0;
    bool m_isHolding = false;
    QByteArray m_header;
    quint64 m_payloadLeft = 0;
    int m_frames = 0;
    std::function<void()> m_refuse;
    bool m_hasUnmaskedFrame = false;
};

} // namespace devserver
