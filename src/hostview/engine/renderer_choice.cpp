#include "hostview/engine/renderer_choice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace {

constexpr auto memoryFileName = "renderer.json";

// The answer of a probe, for the devices it was made on.
struct Remembered {
    QString devices;
    QString openGlRenderer;
};

// A machine used at its desk and from a remote desktop, or by two displays, keeps an answer for each; the newest
// first, and only a few, since a remote desktop may take a new display each time.
constexpr qsizetype rememberedAtMost = 8;

QList<Remembered> recall(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QList<Remembered> answers;
    for (const auto& entry : QJsonDocument::fromJson(file.readAll()).object().value("answers").toArray()) {
        const auto devices = entry.toObject().value("devices");
        const auto renderer = entry.toObject().value("openGlRenderer");
        if (devices.isString() && (renderer.isString() || renderer.isNull()))
            answers.append({.devices = devices.toString(), .openGlRenderer = renderer.toString()});
    }
    return answers;
}

std::optional<QString> recall(const QString& path, const QString& devices)
{
    for (const auto& answer : recall(path)) {
        if (answer.devices == devices)
            return answer.openGlRenderer;
    }
    return std::nullopt;
}

QJsonObject toJson(const Remembered& answer)
{
    return {
        {"devices", answer.devices},
        {"openGlRenderer", answer.openGlRenderer.isEmpty() ? QJsonValue() : QJsonValue(answer.openGlRenderer)},
    };
}

void remember(const QString& path, const Remembered& answer)
{
    if (path.isEmpty())
        return;
    QJsonArray answers{toJson(answer)};
    for (const auto& older : recall(path)) {
        if (older.devices != answer.devices && answers.size() < rememberedAtMost)
            answers.append(toJson(older));
    }
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    const auto stored = QJsonDocument(QJsonObject{{"answers", answers}}).toJson(QJsonDocument::Compact);
    if (file.open(QIODevice::WriteOnly) && file.write(stored) >= 0)
        file.commit();
}

RendererChoice fromOpenGl(const QString& renderer, const QStringList& said = {})
{
    RendererChoice choice{.renderer = Renderer::software, .reason = "OpenGL cannot be had"};
    if (!renderer.isEmpty())
        choice = {
            .renderer = isSoftwareRasteriser(renderer) ? Renderer::software : Renderer::gpu,
            .reason = "OpenGL is " + renderer,
        };
    if (!said.isEmpty())
        choice.reason += " (" + said.join("; ") + ")";
    return choice;
}

// Where Qt cannot make a context, it says why in lines of its own, which would stand beside the client's log before
// its logger is there: they belong in the one record of the choice.
class HeldMessages {
public:
    HeldMessages() { s_previous = qInstallMessageHandler(hold); }
    ~HeldMessages() { qInstallMessageHandler(std::exchange(s_previous, nullptr)); }
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;

    QStringList take()
    {
        const QMutexLocker locked(&s_holding);
        return std::exchange(s_held, {});
    }

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg && s_previous)
            s_previous(type, context, message);
        const QMutexLocker locked(&s_holding);
        s_held.append(message.trimmed());
    }

    // A message handler is a plain function, so what it holds is the file's. The renderer is chosen on one thread, but
    // a driver may speak from threads of its own while the context is made.
    static inline QMutex s_holding;
    static inline QStringList s_held;
    static inline QtMessageHandler s_previous = nullptr;
};

std::optional<QString> probeOpenGl()
{
#if QT_CONFIG(opengl)
    QOpenGLContext context;
    QOffscreenSurface surface;
    if (!context.create())
        return std::nullopt;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return std::nullopt;
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromUtf8(name) : QString();
    context.doneCurrent();
    return renderer.isEmpty() ? std::nullopt : std::optional(renderer);
#else
    // A Qt without OpenGL draws on whatever else it has, which this cannot tell: the software renderer draws anywhere.
    return std::nullopt;
#endif
}

} // namespace

QString RendererChoice::describe() const
{
    return (renderer == Renderer::gpu ? "drawn on the graphics card: " : "drawn by the software renderer: ") + reason;
}

bool isSoftwareRasteriser(const QString& rendererName)
{
    // Mesa's rasterisers, its old classic one, Google's, and the ones that Windows offers without a driver.
    static const QStringList rasterisers{
        "llvmpipe", "softpipe", "software rasterizer", "swiftshader", "basic render driver", "gdi generic",
    };
    return std::ranges::any_of(rasterisers,
                               [&](const QString& name) { return rendererName.contains(name, Qt::CaseInsensitive); });
}

RendererChoice chooseRenderer(const RendererQuestion& question)
{
    if (question.requested == "gpu")
        return {.renderer = Renderer::gpu, .reason = "HOKM_RENDERER asks for it"};
    if (question.requested == "software")
        return {.renderer = Renderer::software, .reason = "HOKM_RENDERER asks for it"};
    const QString asked = question.requested.isEmpty() || question.requested == "auto"
        ? QString()
        : " (HOKM_RENDERER=" + question.requested + " is neither gpu, software nor auto)";

    RendererChoice choice;
    if (!question.qtBackend.isEmpty()) {
        choice = {
            .renderer = question.qtBackend == "software" ? Renderer::software : Renderer::gpu,
            .reason = "QT_QUICK_BACKEND=" + question.qtBackend + " asks for it",
            .leftToQt = true,
        };
    } else if (const auto& survey = question.survey; survey.settled) {
        choice = {.renderer = *survey.settled, .reason = QString::fromStdString(survey.reason)};
    } else if (const auto known = recall(question.memoryFile, QString::fromStdString(survey.devices))) {
        choice = fromOpenGl(*known);
    } else {
        HeldMessages held;
        const auto renderer = question.openGlRenderer().value_or(QString());
        const auto said = held.take();
        remember(question.memoryFile, {.devices = QString::fromStdString(survey.devices), .openGlRenderer = renderer});
        choice = fromOpenGl(renderer, said);
    }
    choice.reason += asked;
    return choice;
}

RendererChoice chooseAndUseRenderer(const QString& memoryFolder)
{
    QElapsedTimer finding;
    finding.start();
    auto choice = chooseRenderer({
        .requested = qEnvironmentVariable("HOKM_RENDERER"),
        .qtBackend = qEnvironmentVariable("QT_QUICK_BACKEND"),
        .survey = surveyGraphics(),
        .memoryFile = memoryFolder.isEmpty() ? QString() : QDir(memoryFolder).filePath(memoryFileName),
        .openGlRenderer = probeOpenGl,
    });
    choice.reason += QString(", found out in %1 ms").arg(double(finding.nsecsElapsed()) / 1e6, 0, 'f', 2);
    // Named, the backend overrides QT_QUICK_BACKEND; "rhi" is Qt's own for the graphics card of the system.
    if (!choice.leftToQt)
        QQuickWindow::setSceneGraphBackend(choice.renderer == Renderer::gpu ? "rhi" : "software");
    return choice;
}
