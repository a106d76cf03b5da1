import QtQuick
import QtQuick.Layouts
import Hokm.Ranking
import Hokm.Widgets

CommunityPage {
    id: root

    required property RankingViewModel vm

    objectName: "ranking"
    portraitMargin: 10

    RowLayout {
        Layout.topMargin: Metrics.breakpoints.isLandscape ? 16 : 25
        spacing: 6

        Repeater {
            model: root.vm.periodLabels.length

            AppToggleButton {
                required property int index

                objectName: `period-${index}`
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: root.vm.periodLabels[index]
                fontSize: 11
                selected: root.vm.period === index
                onTapped: root.vm.selectPeriod(index)
            }
        }
        AppBackTabButton {
            objectName: "back"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            // The rankings' back tab has a word of its own, not CommonTexts.back.
            label: Lang.pick({ fa: "برگشت", en: "Back", ar: "رجوع", tr: "Geri" })
            onTapped: root.vm.close()
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: 16

        Spinner {
            anchors.centerIn: parent
            width: 36
            height: 36
            visible: root.vm.loading
        }
        Paragraph {
            anchors.centerIn: parent
            visible: root.vm.failed
            text: CommonTexts.requestFailed
        }
        // Built over the frames after the board arrives, so that its rows hold none of them up.
        Loader {
            anchors.fill: parent
            active: !root.vm.loading && !root.vm.failed
            asynchronous: true
            sourceComponent: RankingPanel { vm: root.vm }
        }
    }
}
