#include "rig/kit_page.h"

#include <QClipboard>
#include <QGuiApplication>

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
    showKitPage(rig, R"(
        Picture { objectName: "outside"; asset: "assets/images/cups/../../../config/backend.json"; anchors.fill: parent }
        ProfileAvatarImage { objectName: "avatar"; asset: "config/backend.json"; width: 40; height: 40 })");
    rig.grab();
    EXPECT_EQ(rig.item("outside").property("available"), false);
    EXPECT_EQ(rig.item("avatar").property("available"), true);
}
