/*
 * Plays a pretend video on the clock: a timer first reports it ready or failed, and once it is set
 * playing, the same timer sends a frame every 50 ms until the decoder's duration is reached.
 */
#include "support/platform_doubles.h"

#include "core/async/timer.h"

namespace {

class FakeVideo final : public Video {
public:
    FakeVideo(FakeVideoDecoder& decoder, VideoListener& listener)
        : m_decoder(decoder)
        , m_listener(listener)
    {
        m_timer.start(0ms,
                      [this] { m_decoder.fails ? m_listener.onFailed() : m_listener.onReady(m_decoder.duration); });
    }

    void setMuted(bool muted) override { m_decoder.muted = muted; }

    void setPlaying(bool playing) override
    {
        if (playing)
            m_timer.startRepeating(frameLength, [this] { advance(); });
        else
            m_timer.stop();
    }

private:
    static constexpr auto frameLength = 50ms;

    void advance()
    {
        m_position += frameLength;
        m_listener.onFrame(m_decoder.frame);
        if (m_position < m_decoder.duration)
            return m_listener.onPosition(m_position);
        // At a duration of 5 s this is the hundredth tick: 5000 ms is no longer below the
        // duration, so onFinished takes the place of onPosition.
        m_timer.stop();
        m_listener.onFinished();
    }

    FakeVideoDecoder& m_decoder;
    VideoListener& m_listener;
    Milliseconds m_position{};
    Timer m_timer;
};

} // namespace

std::unique_ptr<Video> FakeVideoDecoder::open(const QString& file, VideoListener& listener)
{
    opened << file;
    return std::make_unique<FakeVideo>(*this, listener);
}
