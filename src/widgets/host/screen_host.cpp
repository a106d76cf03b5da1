#include "widgets/host/screen_host.h"

#include "core/async/clock.h"
#include "core/async/frames.h"
#include "services/navigation/screen_stack.h"
#include "widgets/paint/raster_item.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

namespace {

QUrl viewUrl(const QString& view)
{
    return QUrl("qrc:/Hokm/" + view + ".qml");
}

// Before completion, so that the view is laid out only once: at its size and in its direction.
void placeIn(QQuickItem& parent, QObject& view)
{
    view.setParent(&parent);
    if (auto* item = qobject_cast<QQuickItem*>(&view)) {
        item->setParentItem(&parent);
        QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(&parent));
    }
}

// A page covered this long, as by a match, gives back its pictures' textures, and paints them again when uncovered.
constexpr Milliseconds dormancyDelay = 10s;
// The page that was over it waits at most this long before it leaves, and then leaves the faster.
constexpr Milliseconds exitHoldLimit = 150ms;

void forEachPicture(QQuickItem& item, const std::function<void(RasterItem&)>& visit)
{
    if (auto* picture = qobject_cast<RasterItem*>(&item))
        visit(*picture);
    for (QQuickItem* child : item.childItems())
        forEachPicture(*child, visit);
}

bool picturesAreCurrent(QQuickItem& item)
{
    bool current = true;
    forEachPicture(item, [&](RasterItem& picture) { current &= picture.isCurrent() || !picture.isVisible(); });
    return current;
}

QString describe(const QList<QQmlError>& errors)
{
    QStringList lines;
    for (const auto& error : errors)
        lines << error.toString();
    return lines.join('\n');
}

// Builds a screen's view into its frame's body, and then lets the frame bring it in.
class ViewBuild final : public QQmlIncubator {
public:
    // Errors from here on are logged, as nobody waits for them.
    bool detached = false;

    ViewBuild(IncubationMode mode, QQuickItem& frame, Milliseconds entry)
        : QQmlIncubator(mode)
        , m_frame(frame)
        , m_began(Clock::elapsed())
        , m_entry(entry)
    {
    }

    // Stopped half-way, a view would leave its lists' rows still building once it is gone.
    ~ViewBuild() override
    {
        if (isLoading())
            forceCompletion();
    }

private:
    void setInitialState(QObject* object) override { placeIn(*m_frame.property("body").value<QQuickItem*>(), *object); }

    void statusChanged(Status status) override
    {
        if (status == Error && detached)
            qCritical().noquote() << "A screen's view could not be built:" << describe(errors());
        if (status != Ready)
            return;
        // The entry ends when the navigator says, so it plays in the time that building left of it.
        const auto left = std::max(m_entry - (Clock::elapsed() - m_began), 0ms);
        m_frame.setProperty("entryLeft", static_cast<int>(left.count()));
        m_frame.setProperty("built", true);
    }

    QQuickItem& m_frame;
    Milliseconds m_began;
    Milliseconds m_entry;
};

} // namespace

std::vector<std::unique_ptr<QQmlComponent>> preloadViews(QQmlEngine& engine, const QStringList& views)
{
    std::vector<std::unique_ptr<QQmlComponent>> loading;
    for (const auto& view : views)
        loading.push_back(std::make_unique<QQmlComponent>(&engine, viewUrl(view), QQmlComponent::Asynchronous));
    return loading;
}

QQuickItem* createView(QQmlEngine& engine, const QString& view, const QVariantMap& properties, QQuickItem& parent)
{
    QQmlComponent component(&engine, viewUrl(view));
    auto* item = qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr);
    if (item) {
        component.setInitialProperties(item, properties);
        placeIn(parent, *item);
        component.completeCreate();
    }
    if (!item || component.isError())
        throw std::runtime_error(component.errorString().toStdString());
    return item;
}

void ScreenHost::componentComplete()
{
    QQuickItem::componentComplete();
    watch(ScreenStack::instance().changed(), [this] { synchronise(); });
    synchronise();
}

void ScreenHost::synchronise()
{
    const auto layers = ScreenStack::instance().layers();
    std::erase_if(m_shown, [&](const auto& entry) {
        return std::ranges::find(layers, entry.first, &std::shared_ptr<Screen>::get) == layers.end();
    });
    for (const auto& screen : layers) {
        auto [entry, isNew] = m_shown.try_emplace(screen.get());
        Shown& shown = entry->second;
        if (isNew)
            shown = build(*screen);
        // A view that failed to build has no frame.
        if (!shown.frame)
            continue;
        if (screen->hidden().value()) {
            if (!shown.dormancy.isActive()) {
                shown.dormancy = Clock::schedule(dormancyDelay, [&shown] {
                    forEachPicture(*shown.frame, &RasterItem::letGo);
                    shown.dormant = true;
                });
            }
        } else {
            shown.dormancy.cancel();
            if (std::exchange(shown.dormant, false))
                holdExitsWhilePainting(shown.frame.get());
        }
    }
    if (const auto top = m_shown.find(ScreenStack::instance().top()); top != m_shown.end() && top->second.frame)
        top->second.frame->setFocus(true);
}

Task<> ScreenHost::holdExitsWhilePainting(QPointer<QQuickItem> revealed)
{
    std::vector<QPointer<QQuickItem>> leaving;
    for (const auto& [screen, shown] : m_shown) {
        if (shown.frame && screen->stage().value() == Screen::Stage::leaving) {
            shown.frame->setProperty("held", true);
            leaving.emplace_back(shown.frame.get());
        }
    }
    const auto began = Clock::elapsed();
    // The pictures ask to be painted as the page is laid out for its first frame.
    do {
        co_await Frames::next();
    } while (revealed && !picturesAreCurrent(*revealed) && Clock::elapsed() - began < exitHoldLimit);
    for (const auto& frame : leaving) {
        if (!frame)
            continue;
        frame->setProperty("heldFor", static_cast<int>((Clock::elapsed() - began).count()));
        frame->setProperty("held", false);
    }
}

ScreenHost::Shown ScreenHost::build(Screen& screen)
{
    QQmlEngine& engine = *qmlEngine(this);
    Shown shown{.layer = std::make_unique<ScreenLayer>(screen)};
    shown.frame.reset(
        createView(engine, "Widgets/ScreenFrame", {{"screen", QVariant::fromValue(shown.layer.get())}}, *this));
    QQmlComponent component(&engine, viewUrl(screen.options().view));
    if (!component.isReady())
        throw std::runtime_error(component.errorString().toStdString());
    // An entering screen is not seen until its entry begins, so its view may take a few frames to build. Without a
    // display no frame is held up, and it is built at once.
    const bool entering = screen.stage().value() == Screen::Stage::entering;
    const auto mode = entering && Frames::hasDisplay() ? QQmlIncubator::Asynchronous : QQmlIncubator::Synchronous;
    auto view = std::make_unique<ViewBuild>(mode, *shown.frame, entering ? screen.entryDuration() : 0ms);
    view->setInitialProperties({{"vm", QVariant::fromValue(dynamic_cast<QObject*>(&screen))}});
    component.create(*view, engine.rootContext());
    if (view->isError())
        throw std::runtime_error(describe(view->errors()).toStdString());
    view->detached = true;
    shown.view = std::move(view);
    return shown;
}
