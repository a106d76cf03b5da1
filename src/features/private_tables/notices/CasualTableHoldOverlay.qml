import QtQuick
import QtQuick.Layouts
import Hokm.Widgets
import Hokm.PrivateTables

// Over the middle of a friendly table while its match waits: for a player who left, or for those who reconnect.
// Touches pass through to the table.
Item {
    id: root

    required property CasualTableNoticesViewModel vm

    objectName: "holdOverlay"
    visible: vm.holdActive
    implicitWidth: Math.min(300, body.implicitWidth + 36)
    implicitHeight: body.implicitHeight + 28

    Surface {
        anchors.fill: parent
        radius: 16
        fill: Paint.vertical([Qt.alpha(AppColors.holdTop, 0.94), Qt.alpha(AppColors.holdFoot, 0.94)])
        stroke: Qt.alpha(AppColors.amber, 0.85)
        strokeWidth: 1.4
        glows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.35), 14, 0, 0)]
    }

    ColumnLayout {
        id: body

        anchors.centerIn: parent
        width: Math.min(264, implicitWidth)
        spacing: 6

        ColumnLayout {
            Layout.alignment: Qt.AlignHCenter
            visible: root.vm.holdIsLeave
            spacing: 6

            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: root.vm.leaver
                size: 13
                color: AppColors.sand
            }

            AppText {
                objectName: "holdClosesIn"
                Layout.alignment: Qt.AlignHCenter
                text: root.vm.closesIn
                size: 20
                weight: Font.ExtraBold
                color: AppColors.amber
            }

            Paragraph {
                Layout.preferredWidth: 264
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick({ fa: "بازی به دلیل عدم بازیکن قطع می‌شود",
                                  en: "The game will end because a player is missing",
                                  ar: "ستنتهي اللعبة بسبب غياب أحد اللاعبين",
                                  tr: "Bir oyuncu eksik olduğu için oyun sona erecek" })
                size: 11
                color: AppColors.white(0.72)
            }
        }

        Repeater {
            model: root.vm.holdIsLeave ? [] : root.vm.waits

            ColumnLayout {
                id: wait

                required property var modelData

                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 6
                spacing: 2

                AppText {
                    Layout.alignment: Qt.AlignHCenter
                    text: wait.modelData.line
                    size: 13
                    color: AppColors.sand
                }

                AppText {
                    objectName: "holdTimeLeft"
                    Layout.alignment: Qt.AlignHCenter
                    text: wait.modelData.timeLeft
                    size: 22
                    weight: Font.ExtraBold
                    color: AppColors.amber
                }
            }
        }
    }
}
