#include "core/data/assets.h"
#include "core/text/outside_text.h"
#include "rig/kit_page.h"
#include "widgets/paint/painted_text.h"
#include "widgets/paint/raster_item.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>

class Controls : public testing::Test {
protected:
    Controls() { rig.start(); }

    void paste(const QString& field, const QString& text)
    {
        rig.click(field);
        QGuiApplication::clipboard()->setText(text);
        rig.press(Qt::Key_V, Qt::ControlModifier);
    }

    QString textOf(const QString& field) { return rig.item(field).property("text").toString(); }

    ViewRig rig;
};

TEST_F(Controls, AFieldDropsWhatDoesNotBelongAndThenCutsToLength)
{
    showKitPage(rig, R"(Column {
        AppTextField { objectName: "name"; characters: InputFilter.Username; maxLength: 5 }
        AppTextField { objectName: "stake"; characters: InputFilter.Digits; minimum: 100; maximum: 5000 }
        AppTextArea { objectName: "note"; maxLength: 3 }
    })");

    paste("name", "a b-ج1_cdef");
    EXPECT_EQ(textOf("name"), "ab1_c");

    rig.click("stake");
    rig.type("۱6000");
    EXPECT_EQ(textOf("stake"), "600");

    paste("note", "a👍🏽bc");
    EXPECT_EQ(textOf("note"), "a👍🏽b");
}

TEST_F(Controls, SlidingOffAButtonCancelsTheTap)
{
    const auto& page = showKitPage(rig, R"(
        property int taps: 0
        AppButton { objectName: "button"; onClicked: ++parent.taps })");
    const auto centre = centreOf(rig.item("button"));

    rig.drag(centre, centre + QPointF(0, 200));
    rig.click("button");
    EXPECT_EQ(page.property("taps"), 1);
}

TEST_F(Controls, APictureThatCannotBeShownFallsBackOrDrawsNothing)
{
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::red);
    ASSERT_TRUE(good.save(testDataFolder() + "/good.png"));
    ASSERT_TRUE(QFile::copy(testAssetFolder() + "/config/backend.json", testDataFolder() + "/damaged.png"));
    Assets::setFolder(testDataFolder());

    showKitPage(rig, R"(
        Picture { objectName: "outside"; asset: "assets/../good.png"; anchors.fill: parent }
        Picture { objectName: "damaged"; asset: "damaged.png"; fallback: "good.png"; width: 40; height: 40 })");
    EXPECT_FALSE(rig.item("outside").property("available").toBool());
    EXPECT_EQ(rig.grab().pixelColor(20, 20), Qt::red);
}

TEST_F(Controls, APictureTakenOffTheWindowAndPutBackIsShownAgain)
{
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::green);
    ASSERT_TRUE(good.save(testDataFolder() + "/good.png"));
    Assets::setFolder(testDataFolder());

    auto& page = showKitPage(rig, R"(Picture { objectName: "picture"; asset: "good.png"; width: 40; height: 40 })");
    auto& picture = rig.item("picture");
    ASSERT_EQ(rig.grab().pixelColor(20, 20), Qt::green);

    // Its texture goes with it, and the item no longer holds the image that the texture was made from.
    picture.setParentItem(nullptr);
    rig.settle();
    EXPECT_NE(rig.grab().pixelColor(20, 20), Qt::green);
    picture.setParentItem(&page);
    rig.settle();
    EXPECT_EQ(rig.grab().pixelColor(20, 20), Qt::green);
}

TEST_F(Controls, APictureThatLetsGoIsNoLongerCurrentAndSaysSo)
{
    QImage good(8, 8, QImage::Format_RGB32);
    good.fill(Qt::green);
    ASSERT_TRUE(good.save(testDataFolder() + "/good.png"));
    Assets::setFolder(testDataFolder());

    showKitPage(rig, R"(Picture { objectName: "picture"; asset: "good.png"; width: 40; height: 40 })");
    auto& picture = dynamic_cast<RasterItem&>(rig.item("picture"));
    ASSERT_TRUE(picture.isCurrent());
    QSignalSpy changes(&picture, &RasterItem::currentChanged);
    picture.letGo();
    EXPECT_FALSE(picture.isCurrent());
    EXPECT_EQ(changes.count(), 1);
}

// Its glyphs are laid out whole, however small they are drawn, so a name of 250,000 letters once cost hundreds of
// megabytes each time it was painted.
TEST(PaintedTextLength, KeepsOnlyWhatALineCanShow)
{
    PaintedText text;
    text.setText(QString(250'000, QChar(u'ب')));
    EXPECT_EQ(text.text(), QString(OutsideText::longestLine, QChar(u'ب')));
    EXPECT_LT(text.implicitWidth(), 10'000);
    text.setText("Ali");
    EXPECT_EQ(text.text(), "Ali");
    // The client's own sentence keeps the isolate that holds a name in its order.
    text.setText("Hakem " + OutsideText::inSentence("2 Ali"));
    EXPECT_EQ(text.text(), "Hakem " + OutsideText::inSentence("2 Ali"));
}
