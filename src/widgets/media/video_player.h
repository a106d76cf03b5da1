// Plays a video once and then rests on its last picture. Until it is ready it draws nothing.
#pragma once

#include "core/async/generation.h"
#include "core/async/task.h"
#include "core/platform/video_decoder.h"
#include "widgets/paint/picture.h"

class QTemporaryFile;

class VideoPlayer : public QQuickItem, public Owner, private VideoListener {
    Q_OBJECT
    QML_ELEMENT
    // An asset name, or an http(s) address, which is fetched whole first. Empty releases the video.
    Q_PROPERTY(QString source MEMBER m_source NOTIFY sourceChanged)
    Q_PROPERTY(bool playing MEMBER m_playing NOTIFY controlsChanged)
    Q_PROPERTY(bool muted MEMBER m_muted NOTIFY controlsChanged)
    Q_PROPERTY(Picture::Fit fit MEMBER m_fit NOTIFY controlsChanged)
    // In milliseconds.
    Q_PROPERTY(int position READ position NOTIFY progressed)
    Q_PROPERTY(int duration READ duration NOTIFY progressed)

public:
    explicit VideoPlayer(QQuickItem* parent = nullptr);
    ~VideoPlayer() override;

    int position() const { return static_cast<int>(m_position.count()); }
    int duration() const { return static_cast<int>(m_duration.count()); }

Q_SIGNALS:
    void sourceChanged();
    void controlsChanged();
    void progressed();

    void ready();
    // Each source ends with one of these two, once.
    void finished();
    void failed();

private:
    enum class Stage { loading, ready, ended };

    Task<> load();
    Task<std::optional<QString>> download(QUrl url);
    void applyControls();

    void onReady(std::chrono::milliseconds duration) override;
    void onFrame(const QImage& frame) override;
    void onPosition(std::chrono::milliseconds position) override;
    void onFinished() override;
    void onFailed() override;

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    QString m_source;
    bool m_playing = true;
    bool m_muted = false;
    Picture::Fit m_fit = Picture::Contain;

    Generation m_loads;
    Stage m_stage = Stage::loading;
    std::chrono::milliseconds m_position{};
    std::chrono::milliseconds m_duration{};
    QImage m_frame;
    std::unique_ptr<QTemporaryFile> m_download;
    std::unique_ptr<Video> m_video;
};
