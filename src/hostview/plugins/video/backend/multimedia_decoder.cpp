// The video decoder on Qt Multimedia.
#include "core/platform/video_decoder.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

using std::chrono::milliseconds;

// One opened file. The constructor only starts the loading; the signals of the player and the sink
// tell the listener later how it went. The listener is held by reference and must outlive the
// video.
class MultimediaVideo final : public Video {
public:
    MultimediaVideo(const QString& file, VideoListener& listener)
        : m_listener(listener)
    {
        relay(&m_player, &QMediaPlayer::mediaStatusChanged, [this](auto status) { report(status); });
        relay(&m_player, &QMediaPlayer::errorOccurred, [this] { m_listener.onFailed(); });
        relay(&m_player, &QMediaPlayer::positionChanged,
              [this](qint64 ms) { m_listener.onPosition(milliseconds(ms)); });
        relay(&m_sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame& frame) {
            // A frame that a newer one has already replaced is not worth converting.
            if (frame.isValid() && frame == m_sink.videoFrame())
                m_listener.onFrame(frame.toImage());
        });
        m_player.setVideoSink(&m_sink);
        m_player.setSource(QUrl::fromLocalFile(file));
    }

    void setPlaying(bool playing) override { playing ? m_player.play() : m_player.pause(); }
    void setMuted(bool muted) override { m_audio.setMuted(muted); }

private:
    // Queued delivery keeps the listener from being called inside the constructor or in the middle
    // of a player's own signal, and brings a signal from another thread over to the receiver's.
    // Calls still queued when m_receiver is destroyed are dropped.
    template <class Sender, class Signal, class Handler>
    void relay(Sender* sender, Signal signal, Handler handler)
    {
        QObject::connect(sender, signal, &m_receiver, std::move(handler), Qt::QueuedConnection);
    }

    // The tracks are known only once the media is loaded, so a file without video is refused here.
    // The player can come back to LoadedMedia later, and m_loaded keeps onReady from being
    // repeated.
    void report(QMediaPlayer::MediaStatus status)
    {
        if (status == QMediaPlayer::EndOfMedia) {
            m_listener.onFinished();
        } else if (status == QMediaPlayer::LoadedMedia && !std::exchange(m_loaded, true)) {
            if (!m_player.hasVideo())
                return m_listener.onFailed();
            // Without a sound track or an output device the player gets no audio output and the
            // video plays silent.
            if (m_player.hasAudio() && !m_audio.device().isNull())
                m_player.setAudioOutput(&m_audio);
            m_listener.onReady(milliseconds(m_player.duration()));
        }
    }

    VideoListener& m_listener;
    bool m_loaded = false;
    QObject m_receiver;
    QVideoSink m_sink;
    QAudioOutput m_audio;
    QMediaPlayer m_player;
};

class MultimediaDecoder final : public VideoDecoder {
public:
    std::unique_ptr<Video> open(const QString& file, VideoListener& listener) override
    {
        return std::make_unique<MultimediaVideo>(file, listener);
    }
};

} // namespace

// The variable must be set before Qt Multimedia is first used, and the decoder creates no player
// until open(). Nothing here keeps the pointer, so deleting the decoder is up to the caller.
extern "C" Q_DECL_EXPORT VideoDecoder* hostview_backend_create()
{
    // The default backend, GStreamer, crashes when its plug-ins are missing.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return new MultimediaDecoder;
}
