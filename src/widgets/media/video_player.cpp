/*
 * Turns a source into a local file, opens it with the platform's decoder and draws the frames that
 * come back. A change of source starts load(), which checks its ticket after each wait, so that
 * only the newest load goes on. m_stage decides which of the decoder's reports count: once it is
 * ended, late ones emit nothing.
 */
#include "widgets/media/video_player.h"

#include "core/async/waiting.h"
#include "core/data/assets.h"
#include "core/net/http.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QTemporaryFile>

namespace {

constexpr auto downloadTimeout = 30s;

QRectF centredIn(QSizeF whole, QSizeF part)
{
    return {QPointF(whole.width() - part.width(), whole.height() - part.height()) / 2, part};
}

} // namespace

VideoPlayer::VideoPlayer(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &VideoPlayer::sourceChanged, this, [this] { load(); });
    connect(this, &VideoPlayer::controlsChanged, this, &VideoPlayer::applyControls);
}

VideoPlayer::~VideoPlayer() = default;

Task<> VideoPlayer::load()
{
    const auto ticket = m_loads.next();
    // Set before the wait, so that the old video can no longer report its end or failure under the
    // new source.
    m_stage = Stage::ended;
    // By then the view has connected its handlers, and the old video is no longer in the middle of a report.
    co_await nextTurn();
    if (ticket.isStale())
        co_return;

    // The video goes before the temporary file it was opened on, which is removed from disk with
    // its object.
    m_video.reset();
    m_download.reset();
    m_stage = Stage::loading;
    m_position = m_duration = 0ms;
    // An empty frame makes the next paint drop its node, so the old picture disappears.
    onFrame({});
    Q_EMIT progressed();
    if (m_source.isEmpty())
        co_return;

    auto file = Assets::resolve(m_source);
    if (const QUrl url(m_source); url.scheme() == "https" || url.scheme() == "http")
        file = co_await download(url);
    if (ticket.isStale())
        co_return;
    // Asked last, because asking is what loads the decoder.
    if (auto* decoder = file ? Platform::find<VideoDecoder>() : nullptr)
        m_video = decoder->open(*file, *this);
    else
        onFailed();
}

// The decoder is given only a nameless local file, so a server can neither stall it nor point it at other files.
Task<std::optional<QString>> VideoPlayer::download(QUrl url)
{
    const auto ticket = m_loads.current();
    const auto response = co_await Http::send({.url = url, .timeout = downloadTimeout});
    // Checked before m_download is touched, since a newer load may have put its own file there.
    if (ticket.isStale() || !response.isSuccess())
        co_return std::nullopt;
    m_download = std::make_unique<QTemporaryFile>();
    // The decoder opens the file by name, so what is still buffered must reach the disk first.
    if (!m_download->open() || m_download->write(response.body) != response.body.size() || !m_download->flush())
        co_return std::nullopt;
    co_return m_download->fileName();
}

void VideoPlayer::applyControls()
{
    update();
    if (m_stage != Stage::ready)
        return;
    // Controls set before this stage are not lost: onReady() applies them.
    m_video->setMuted(m_muted);
    m_video->setPlaying(m_playing);
}

void VideoPlayer::onReady(Milliseconds duration)
{
    if (m_stage != Stage::loading)
        return;
    m_stage = Stage::ready;
    m_duration = duration;
    applyControls();
    Q_EMIT progressed();
    Q_EMIT ready();
}

void VideoPlayer::onFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void VideoPlayer::onPosition(Milliseconds position)
{
    if (m_stage != Stage::ready)
        return;
    m_position = position;
    Q_EMIT progressed();
}

void VideoPlayer::onFinished()
{
    // Comes before the change of stage, because onPosition() ignores whatever arrives after the
    // end.
    onPosition(m_duration);
    if (std::exchange(m_stage, Stage::ended) != Stage::ended)
        Q_EMIT finished();
}

void VideoPlayer::onFailed()
{
    if (std::exchange(m_stage, Stage::ended) != Stage::ended)
        Q_EMIT failed();
}

void VideoPlayer::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    update();
}

QSGNode* VideoPlayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (m_frame.isNull() || size().isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    // Each paint makes a new texture, and owning it lets the node delete the one it replaces.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(window()->createTextureFromImage(m_frame, QQuickWindow::TextureIsOpaque));

    const QSizeF frame = m_frame.size();
    // For a frame of 200 x 100 in an item of 100 x 100, Cover cuts the middle 100 x 100 out of the
    // frame, while Contain shows all of it at 100 x 50, 25 from the top. Any other fit stretches
    // the whole frame over the item.
    const QSizeF shown = m_fit == Picture::Cover ? size().scaled(frame, Qt::KeepAspectRatio) : frame;
    const QSizeF covered = m_fit == Picture::Contain ? frame.scaled(size(), Qt::KeepAspectRatio) : size();
    node->setSourceRect(centredIn(frame, shown));
    node->setRect(centredIn(size(), covered));
    return node;
}
