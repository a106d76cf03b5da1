#include "widgets/host/view_incubation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickwindow_p.h>
#include <gtest/gtest.h>

namespace {

// Puts what it builds into the scene before its children are made, as the screens are.
class IntoScene final : public QQmlIncubator {
public:
    explicit IntoScene(QQuickItem& scene)
        : QQmlIncubator(Asynchronous)
        , m_scene(scene)
    {
    }

private:
    void setInitialState(QObject* object) override { qobject_cast<QQuickItem*>(object)->setParentItem(&m_scene); }

    QQuickItem& m_scene;
};

void findNamed(QQuickItem& item, const QString& name, QList<QQuickItem*>& found)
{
    if (item.objectName() == name)
        found.append(&item);
    for (auto* child : item.childItems())
        findNamed(*child, name, found);
}

} // namespace

// Built an object at a time, with a frame's layout pass after each, the chips of a row nested in a column take their
// shares of it, as they do when all is built at once.
TEST(ViewIncubation, ARowBuiltInSlicesIsLaidOutAsOneBuiltAtOnce)
{
    QQuickWindow window;
    QQmlEngine engine;
    ViewIncubation incubation(*window.contentItem());
    engine.setIncubationController(&incubation);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Layouts
        ColumnLayout {
            width: 320
            Text { text: "Hand count" }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: 3
                    Item { objectName: "chip"; Layout.fillWidth: true; Layout.preferredHeight: 40 }
                }
            }
        })",
                      {});
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    IntoScene build(*window.contentItem());
    component.create(build, engine.rootContext());
    auto& frame = *QQuickWindowPrivate::get(&window);
    for (int step = 0; step < 1000 && build.isLoading(); ++step) {
        incubation.incubateFor(0);
        frame.polishItems();
    }
    ASSERT_TRUE(build.isReady());
    frame.polishItems();

    QList<QQuickItem*> chips;
    findNamed(*window.contentItem(), "chip", chips);
    ASSERT_EQ(chips.size(), 3);
    for (const auto* chip : chips) {
        EXPECT_EQ(chip->width(), 100);
        EXPECT_EQ(chip->height(), 40);
    }
    EXPECT_EQ(chips[2]->x(), 220);
    delete build.object();
}
