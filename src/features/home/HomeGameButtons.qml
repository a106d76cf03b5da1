import QtQuick
import Hokm.Home
import Hokm.Widgets

// The three ways to play. Lengths are those of the art, which is 347 wide.
Item {
    id: root

    required property HomeViewModel vm

    readonly property real unit: width / 347

    component GameButton: ImagePressButton {
        required property string art
        property real fontSize: 20
        property real labelShift

        objectName: art
        anchors.fill: parent
        asset: `assets/images/buttons/${art}.png`
        caption.size: Math.max(1, fontSize * width / 347)
        caption.weight: Font.Bold
        labelOffset: Qt.point(0, labelShift * height)
    }

    FirstPlayGuideDim {
        y: 113 * root.unit
        width: root.width
        height: 51 * root.unit

        GameButton {
            art: "exclusive_game"
            label: CommonTexts.exclusiveGame
            labelShift: -0.1
            onTapped: root.vm.play(HomeViewModel.Exclusive)
        }
    }

    FirstPlayGuideDim {
        y: 171 * root.unit
        width: root.width
        height: 77 * root.unit

        GameButton {
            art: "period_game"
            label: CommonTexts.friendlyGame
            labelShift: -0.22
            onTapped: root.vm.play(HomeViewModel.Period)
        }
    }

    FirstPlayGuideSpotlight {
        width: root.width
        height: 105 * root.unit
        hint: CommonTexts.tapHere
        cueInLayout: true

        GameButton {
            art: "hokm_game"
            label: Lang.pick({ en: "Hokm Game", tr: "Hokm Oyunu", fa: "بازی حکم", ar: "لعبة الحكم" })
            fontSize: 30
            labelShift: 0.05
            onTapped: root.vm.play(HomeViewModel.Hokm)
        }
    }

    Loader {
        anchors.fill: parent
        active: root.vm.locked

        sourceComponent: OtherDeviceLockOverlay {
            unit: root.unit
            onTapped: root.vm.resumeActiveGame()
        }
    }
}
