/*
 * Lays the shared widgets out on pages written as inline QML and shoots them without walking
 * through the game. One test puts buttons, fields, labels, avatars and panels in a single flow,
 * and adds a toast, a snack bar and a tooltip. The other keeps one page scaffold and changes its
 * menu and the window size between shots.
 */
#include "rig/kit_page.h"
#include "services/toast/app_top_toast.h"
#include "services/toast/snack_bar.h"
#include "tours/tour.h"
#include "widgets/text/common_texts.h"

TEST_P(Tour, Kit)
{
    rig.start();
    // The page is a raw string, so a closing parenthesis directly followed by a double quote
    // inside it would end it early. The name property gives many of the widgets the same
    // translated text, and several widgets are repeated with other settings to show their states
    // side by side. ScaledText gets that text three times in a box of 90 by 40 with two lines at
    // most.
    showKitPage(rig, R"(
        Flow {
            id: kit
            readonly property string name: CommonTexts.closeGame
            anchors { fill: parent; margins: 40; topMargin: 100 }
            spacing: 22

            AppButton { label: kit.name; icon: "login" }
            AppButton { label: kit.name; kind: AppButton.Secondary }
            AppButton { label: kit.name; kind: AppButton.Danger }
            AppButton { label: kit.name; busy: true }
            AppButton { label: kit.name; width: 70; enabled: false }
            AppToggleButton { label: kit.name; selected: true }
            AppToggleButton { label: kit.name }
            AppBackTabButton { label: CommonTexts.back }
            AppCircularBackButton { objectName: "back"; ToolTip { text: CommonTexts.back } }
            AppCheckBox { label: kit.name; checked: true }
            AppSwitch { checked: true }
            AppSwitch {}
            AppSlider { value: 0.3 }
            AppTextField { hint: kit.name }
            AppTextField { text: "secret"; obscure: true; invalid: true; Icon { name: "visibility" } }
            AppTextArea { text: kit.name; minLines: 2 }
            AppInfoBanner { text: kit.name }
            CurrencyValueRow { text: Lang.number(25000) }
            CurrencyValueRow { text: Lang.number(120); kind: CurrencyIcon.Cup }
            AsAmountLabel { amount: 1200; label: kit.name }
            PlayerNameText { name: kit.name; size: 18; vip: true }
            PlayerNameText { name: kit.name; size: 18 }
            RtlLabelLtrValueText { label: kit.name; value: "ABC-123" }
            ScaledText { width: 90; height: 40; maxLines: 2; size: 14; text: `${kit.name} ${kit.name} ${kit.name}` }
            BottomIconButton { label: kit.name; asset: "assets/images/icons/coin.png" }
            PlayerAvatarBorder { vip: true }
            PlayerAvatarBorder { avatar: "avatar-woman" }
            PlayerAvatarSideBorder { vip: true }
            PlayerAvatarVipSweepBorder { vip: true }
            PlayerAvatarVipSweepBorder {}
            CreamSurface { width: 90; height: 34 }
            AppGlossyContainer { width: 160; height: 150 }
            NotchedPanel { width: 160; height: 150 }
            NotchedPanel { width: 90; height: 150; shape: Outline.LeftRail }
            NotchedPanel { width: 90; height: 150; shape: Outline.RightRail }
            UnionPanelContainer { width: 160; height: 150 }
            MatchingGlossyPanel { width: 160; height: 60; glowColor: "#4FC3FF"; secondColor: "white" }
            MatchingGlossyBevel { width: 100; height: 150; glowColor: "#4DF04D" }
            BevelPanel { width: 160; height: 150; accent: "#FF4D4D" }
            Rectangle { width: 400; height: 150; color: "#145A32"; GameTableEngravedBranding { anchors.fill: parent } }
        })");
    AppTopToast::show(CommonTexts::closeGame());
    SnackBar::show("https://example.org/hokm/download");
    // The tooltip sits inside the back button, so the pointer is put over it, and the wait leaves
    // time for it to open before the shot.
    rig.hover(rig.item("back"));
    rig.wait(1200ms);
    rig.shoot("kit");
}

TEST_P(Tour, PageFrame)
{
    rig.startSignedIn({{"coins", 1'250'000}, {"as", 42}, {"cups", 870}, {"level", 12}});
    // The scaffold's showMenu is bound to the root's menu property, so the test can switch the
    // menu from C++ without building the page again. One of the cards has no cardId on purpose of
    // showing that case too.
    auto& page = showKitPage(rig, R"(
        property bool menu: true
        GamePageScaffold {
            anchors.fill: parent
            showMenu: parent.menu
            Row {
                anchors.centerIn: parent
                spacing: 20
                HokmPlayingCardWidget { width: 40; cardId: "10_of_hearts" }
                HokmPlayingCardWidget { width: 110; cardId: "king_of_spades"; highlighted: true }
                HokmPlayingCardWidget { width: 110 }
                HokmPlayingCardWidget { width: 110; cardId: "1_of_diamonds" }
            }
        })");
    rig.shoot("page-frame-rails");
    page.setProperty("menu", false);
    rig.shoot("page-frame-plain");

    // The menu comes back before the resize, so the portrait shot differs from the first one in
    // window size alone.
    page.setProperty("menu", true);
    rig.resize({720, 1000});
    rig.shoot("page-frame-portrait");
}
