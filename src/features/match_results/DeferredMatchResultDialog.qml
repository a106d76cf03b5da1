import QtQuick
import QtQuick.Layouts
import Hokm.MatchResults
import Hokm.Widgets

Item {
    id: root

    required property DeferredMatchResultViewModel vm
    readonly property bool won: vm.won
    readonly property color accent: won ? AppColors.amber : AppColors.lossAccent

    component PrizeLine: RowLayout {
        property alias kind: picture.kind
        property alias text: caption.text
        property alias color: caption.color

        Layout.alignment: Qt.AlignHCenter
        visible: text !== ""
        spacing: 8

        CurrencyIcon { id: picture; size: 22 }
        ScaledText { id: caption; Layout.maximumWidth: 240; size: 16; weight: Font.Bold }
    }

    anchors.fill: parent

    ConstrainedDialogChild {
        maxWidth: 318

        Surface {
            implicitHeight: column.implicitHeight + 40
            radius: 22
            fill: Paint.vertical(root.won ? [AppColors.wonGroundTop, AppColors.umber, AppColors.wonGroundFoot]
                                          : [AppColors.lossGroundTop, AppColors.lossGroundMiddle, AppColors.lossGroundFoot])
            stroke: root.accent
            strokeWidth: 1.4
            shadows: [Paint.shadow(Qt.alpha(root.accent, root.won ? 0.45 : 0.2), 26)]

            ColumnLayout {
                id: column

                anchors { fill: parent; margins: 20 }
                spacing: 10

                Picture {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 112
                    asset: root.won ? "assets/images/vectors/won.png" : "assets/images/vectors/losse.png"
                }

                ScaledText {
                    Layout.fillWidth: true
                    text: root.vm.title
                    size: 22
                    color: root.won ? AppColors.cream : AppColors.brightInk
                }

                Paragraph {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.vm.message
                    color: AppColors.white(0.86)
                }

                PrizeLine { kind: CurrencyIcon.Coin; text: root.vm.coins; color: root.accent }
                PrizeLine { kind: CurrencyIcon.Cup; text: root.vm.cups; color: root.accent }

                PressableWidget {
                    id: button

                    objectName: "acknowledgeResult"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    implicitHeight: 40
                    // A result is acknowledged in words of its own, as a ranking prize is, not CommonTexts.gotIt.
                    label: Lang.pick({ fa: "فهمیدم", en: "Got it", ar: "حسناً", tr: "Tamam" })
                    pressedScale: 0.86
                    onTapped: root.vm.accept()

                    Surface {
                        anchors.fill: parent
                        radius: 12
                        fill: Paint.horizontal(root.won ? [AppColors.amber, AppColors.honey, AppColors.sand]
                                                        : [AppColors.lossButtonTop, AppColors.lossButtonFoot])
                    }

                    ScaledText {
                        anchors.fill: parent
                        text: button.label
                        size: 15
                        color: root.won ? AppColors.inkOnWonGold : AppColors.brightInk
                    }
                }
            }
        }
    }

    GameEndWinConfetti {
        anchors.fill: parent
        visible: root.won
    }
}
