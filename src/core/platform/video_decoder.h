// Plays video files: the sound goes to the loudspeaker and the pictures to the caller.
#pragma once

#include "core/platform/platform.h"

#include <QImage>

#include <chrono>

// It is called from the event loop, never from inside a call to the video, and not after the video is destroyed.
class VideoListener {
public:
    virtual void onReady(std::chrono::milliseconds duration) = 0;
    virtual void onFrame(const QImage& frame) = 0;
    virtual void onPosition(std::chrono::milliseconds position) = 0;
    virtual void onFinished() = 0;
    virtual void onFailed() = 0;

protected:
    ~VideoListener() = default;
};

// An open video, which stands still until it is told to play.
class Video {
public:
    virtual ~Video() = default;

    virtual void setPlaying(bool playing) = 0;
    virtual void setMuted(bool muted) = 0;
};

class VideoDecoder : public PlatformService {
public:
    static constexpr auto channel = "hokm/video";

    virtual std::unique_ptr<Video> open(const QString& file, VideoListener& listener) = 0;
};
