#include "devserver/program/frame_tap.h"

namespace devserver {
namespace {

// What a connection's tap is found by, as the type is not known to Qt's casts.
constexpr auto tapName = "frame tap";

} // namespace

FrameTap::FrameTap(QTcpSocket& transport)
    : QObject(&transport)
    , m_transport(transport)
{
    setObjectName(tapName);
    connect(&transport, &QIODevice::readyRead, this, &FrameTap::count);
}

FrameTap* FrameTap::of(QTcpSocket& transport)
{
    return static_cast<FrameTap*>(transport.findChild<QObject*>(tapName, Qt::FindDirectChildrenOnly));
}

void FrameTap::onFrames(std::function<void(int)> charge)
{
    m_charge = std::move(charge);
    connect(&m_transport, &QIODevice::readyRead, this, &FrameTap::afterReading);
    if (std::exchange(m_isHolding, false)) {
        m_transport.rollbackTransaction();
        // No more bytes may come to tell the socket of these.
        QMetaObject::invokeMethod(&m_transport, &QIODevice::readyRead, Qt::QueuedConnection);
    }
    afterReading();
    if (m_frames > 0)
        m_charge(std::exchange(m_frames, 0));
}

void FrameTap::onUnmaskedFrame(std::function<void()> refuse)
{
    m_refuse = std::move(refuse);
    refuseIfUnmasked();
}

void FrameTap::refuseIfUnmasked()
{
    if (m_hasUnmaskedFrame && m_refuse)
        std::exchange(m_refuse, nullptr)();
}

void FrameTap::count()
{
    const auto unread = m_transport.peek(m_transport.bytesAvailable());
    for (auto fresh = QByteArrayView(unread).sliced(std::min(m_counted, unread.size())); !fresh.isEmpty();) {
        if (m_headEnd == 4 && m_payloadLeft > 0) {
            const auto skipped = std::min<quint64>(m_payloadLeft, fresh.size());
            m_payloadLeft -= skipped;
            m_seenPastHead += qsizetype(skipped);
            fresh = fresh.sliced(qsizetype(skipped));
        } else {
            take(fresh.front());
            fresh = fresh.sliced(1);
        }
    }
    m_counted = unread.size();
    holdUntilAdopted();
    refuseIfUnmasked();
    if (m_charge && m_frames > 0)
        m_charge(std::exchange(m_frames, 0));
}

void FrameTap::holdUntilAdopted()
{
    // Once the handshake has read the head, and only then: what is still unread lies past it.
    const auto isHeadRead = m_headEnd == 4 && m_transport.bytesAvailable() <= m_seenPastHead;
    if (m_charge || !isHeadRead || (!m_isHolding && m_transport.isTransactionStarted()))
        return;
    if (!std::exchange(m_isHolding, true))
        m_transport.startTransaction();
    m_transport.read(m_transport.bytesAvailable());
    m_counted = 0;
}

void FrameTap::afterReading()
{
    m_counted = m_transport.bytesAvailable();
}

void FrameTap::take(char byte)
{
    // The upgrade's head comes first, and ends with an empty line.
    if (m_headEnd < 4) {
        m_headEnd = byte == "\r\n\r\n"[m_headEnd] ? m_headEnd + 1 : byte == '\r' ? 1 : 0;
        return;
    }
    ++m_seenPastHead;
    m_header.append(byte);
    if (m_header.size() < 2)
        return;
    const auto length = quint8(m_header[1]) & 0x7f;
    const auto lengthBytes = length == 127 ? 8 : length == 126 ? 2 : 0;
    const bool isMasked = quint8(m_header[1]) & 0x80;
    m_hasUnmaskedFrame = m_hasUnmaskedFrame || !isMasked;
    const auto maskBytes = isMasked ? 4 : 0;
    if (m_header.size() < 2 + lengthBytes + maskBytes)
        return;
    quint64 payload = lengthBytes == 0 ? length : 0;
    for (int at = 2; at < 2 + lengthBytes; ++at)
        payload = payload << 8 | quint8(m_header[at]);
    m_payloadLeft = payload;
    m_header.clear();
    ++m_frames;
}

} // namespace devserver
