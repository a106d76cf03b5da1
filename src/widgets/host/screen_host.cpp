#include "widgets/host/screen_host.h"

#include "services/navigation/screen_stack.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>

QQuickItem* createView(QQmlEngine& engine, const QString& view, const QVariantMap& properties, QQuickItem& parent)
{
    QQmlComponent component(&engine, QUrl("qrc:/Hokm/" + view + ".qml"));
    auto* item = qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr);
    if (item) {
        // Before completion, so that the view is laid out only once: at its size and in its direction.
        component.setInitialProperties(item, properties);
        item->setParent(&parent);
        item->setParentItem(&parent);
        QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(&parent));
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
        if (const auto [entry, isNew] = m_shown.try_emplace(screen.get()); isNew)
            entry->second = build(*screen);
    }
    if (const auto top = m_shown.find(ScreenStack::instance().top()); top != m_shown.end() && top->second.frame)
        top->second.frame->setFocus(true);
}

ScreenHost::Shown ScreenHost::build(Screen& screen)
{
    QQmlEngine& engine = *qmlEngine(this);
    Shown shown{.layer = std::make_unique<ScreenLayer>(screen)};
    shown.frame.reset(
        createView(engine, "Widgets/ScreenFrame", {{"screen", QVariant::fromValue(shown.layer.get())}}, *this));
    const auto viewModel = QVariant::fromValue(dynamic_cast<QObject*>(&screen));
    createView(engine, screen.options().view, {{"vm", viewModel}}, *shown.frame->property("body").value<QQuickItem*>());
    return shown;
}
