#include "hostview/engine/scene_watch.h"
#include "hostview/raster_stand_in.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

namespace {

// A small scene in a window of its own, watched as the client's window is, on the real clock.
class WatchedScene {
public:
    explicit WatchedScene(const QByteArray& items)
    {
        // A card is known by its type's name; this one draws nothing but itself.
        qmlRegisterType<RasterItem>("Watched", 1, 0, "RasterItem");
        write("HokmPlayingCardWidget.qml",
              "import QtQuick\nItem { property string cardId; property bool faceUp: true }");
        qputenv("HOKM_WATCH", m_folder.filePath("watch").toLocal8Bit());
        m_watch = SceneWatch::attachIfAsked(m_window);
        qunsetenv("HOKM_WATCH");

        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Watched\nItem { anchors.fill: parent\n" + items + "\n}",
                          QUrl::fromLocalFile(m_folder.filePath("Scene.qml")));
        m_scene.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!m_scene)
            throw std::runtime_error(component.errorString().toStdString());
        m_scene->setParentItem(m_window.contentItem());
        m_window.resize(400, 300);
        m_window.show();
    }

    // Long enough, in milliseconds, for every fault to have been judged.
    void watch(int milliseconds = 600) { pass(milliseconds, true); }
    // As long, with no frame drawn, as on a window where nothing moves.
    void stayStill(int milliseconds) { pass(milliseconds, false); }

    QQuickItem& item(const QString& name) const { return *m_scene->findChild<QQuickItem*>(name); }

    QByteArray events() const { return read("watch/events"); }
    QByteArray names() const { return read("watch/names"); }

private:
    void pass(int milliseconds, bool drawing)
    {
        QElapsedTimer shown;
        shown.start();
        while (shown.elapsed() < milliseconds) {
            if (drawing)
                m_window.update();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }

    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            throw std::runtime_error("cannot write the scene");
    }

    QByteArray read(const QString& name) const
    {
        QFile file(m_folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_scene;
    std::unique_ptr<SceneWatch> m_watch;
};

} // namespace

TEST(SceneWatch, NamesWhatIsOnScreenAndFaultsOnlyWhatAPlayerWouldSeeAmiss)
{
    struct Case {
        const char* what;
        QByteArray items;
        const char* fault; // empty for none
    };
    const Case cases[] = {
        {"a label of ours cut short", "Text { width: 40; elide: Text.ElideRight; text: 'Far too long for its box' }",
         "elided"},
        {"a player's name cut short",
         "Text { width: 40; elide: Text.ElideRight; textFormat: Text.PlainText; text: 'Far too long for its box' }",
         ""},
        {"a label that spills over its box", "Text { width: 40; text: 'Far too long for its box' }",
         "runs out of its box"},
        {"a paragraph taller than its box",
         "Text { width: 60; height: 12; wrapMode: Text.Wrap; text: 'Far too long for its box' }", "px of lines"},
        {"a label cut by a clip",
         "Item { width: 30; height: 30; clip: true; Text { text: 'Far too long for its box' } }", "clipped"},
        {"a label wholly out of sight", "Text { x: 500; text: 'Far too long for its box' }", ""},
        {"a card laid out at no size", "HokmPlayingCardWidget { cardId: 'ace_of_spades' }", "laid out at no size"},
        {"a face that the state holds and no card draws",
         "Item { width: 100; height: 100; property list<string> presentedFaces: ['ace_of_spades', 'king_of_hearts']\n"
         "HokmPlayingCardWidget { width: 20; height: 28; cardId: 'ace_of_spades' } }",
         "the state holds king_of_hearts"},
        {"a face that only a card's back stands for",
         "Item { width: 100; height: 100; property list<string> presentedFaces: ['ace_of_spades']\n"
         "HokmPlayingCardWidget { width: 20; height: 28; cardId: 'ace_of_spades'; faceUp: false } }",
         "the state holds ace_of_spades"},
        {"a table partly out of sight, as its page slides away",
         "Item { x: 380; width: 100; height: 100; property list<string> presentedFaces: ['ace_of_spades']\n"
         "HokmPlayingCardWidget { x: 40; width: 20; height: 28; cardId: 'ace_of_spades' } }",
         ""},
        {"every face drawn",
         "Item { width: 100; height: 100; property list<string> presentedFaces: ['ace_of_spades']\n"
         "HokmPlayingCardWidget { width: 20; height: 28; cardId: 'ace_of_spades' } }",
         ""},
    };
    for (const auto& [what, items, fault] : cases) {
        WatchedScene scene(items);
        scene.watch();
        if (*fault)
            EXPECT_THAT(scene.events().toStdString(), HasSubstr(fault)) << what;
        else
            EXPECT_EQ(scene.events(), "") << what;
    }
}

TEST(SceneWatch, SeesAFlightOfNoSizeWhereWhatItCarriesIs)
{
    WatchedScene scene("Item { objectName: 'giftFlight'; x: 50; y: 50\n"
                       "Rectangle { anchors.centerIn: parent; width: 20; height: 20 } }\n"
                       "Item { objectName: 'emptyCorner'; x: 80; y: 80 }");
    scene.watch();
    EXPECT_THAT(scene.names().toStdString(), HasSubstr("giftFlight"));
    EXPECT_THAT(scene.names().toStdString(), Not(HasSubstr("emptyCorner")));
}

TEST(SceneWatch, APictureDrawnLateIsAFaultThoughNoFrameCameBetween)
{
    WatchedScene scene("RasterItem { objectName: 'picture'; width: 20; height: 20 }");
    scene.watch(100);
    scene.stayStill(500);
    scene.item("picture").setProperty("current", true);
    scene.watch(100);
    EXPECT_THAT(scene.events().toStdString(), HasSubstr("undrawn-picture"));
    EXPECT_THAT(scene.events().toStdString(), HasSubstr("drawn only after"));
}
