import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The card of a toast or of the banner. It slides down from above as `presence` goes from 0 to 1.
Surface {
    id: root

    required property toastContent content
    property bool passing: true
    property real presence: 0
    property point shift

    readonly property bool counts: content.countdown !== ""

    function enter() {
        shift = Qt.point(0, 0);
        entrance.restart();
    }

    function stopEntering() {
        entrance.stop();
    }

    x: 14 + shift.x
    y: 10 + shift.y - 1.2 * height * (1 - Curves.at(Curves.easeOutCubic, presence))
    width: parent.width - 28
    height: row.implicitHeight + 24 + (counts ? bar.height : 0)
    visible: content.shown
    opacity: Curves.at(Curves.easeOut, presence)
    radius: 18
    fill: Paint.diagonal([Qt.alpha(AppColors.bronze, 0.94), Qt.alpha(AppColors.umber, 0.97)])
    stroke: Qt.alpha(AppColors.apricot, 0.6)
    shadows: [Paint.shadow(Qt.alpha(AppColors.amber, 0.35), 18, 0, 6), Paint.shadow(AppColors.shadowSoft(0.45), 12, 0, 4)]

    Accessible.role: Accessible.AlertMessage
    Accessible.name: content.message

    NumberAnimation {
        id: entrance

        target: root
        property: "presence"
        from: 0
        to: 1
        duration: 380
    }

    Surface {
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 12; topMargin: 1 }
        height: 1
        visible: root.passing
        fill: Paint.horizontal([AppColors.white(0.28), AppColors.white(0.04)])
    }

    RowLayout {
        id: row

        anchors { top: parent.top; left: parent.left; right: parent.right; topMargin: 12; leftMargin: 14; rightMargin: 10 }
        spacing: 10

        Icon {
            name: root.content.icon
            size: 22
        }

        ScaledText {
            Layout.fillWidth: true
            text: root.content.message
            alignment: Text.AlignLeft
            size: 13
            maxLines: root.passing ? 2 : 3
        }

        Ring {
            objectName: "countdownRing"
            implicitWidth: root.passing ? 34 : 58
            implicitHeight: 34
            visible: root.counts
            fraction: root.content.progress
            color: AppColors.paleGold
            trackColor: Qt.alpha(AppColors.cream, 0.2)

            ScaledText {
                anchors { fill: parent; margins: 5 }
                text: root.content.countdown
                size: root.passing ? 12 : 10
                color: AppColors.paleGold
            }
        }
    }

    ProgressBar {
        id: bar

        objectName: "countdownBar"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 14; bottomMargin: 1 }
        height: 3
        visible: root.counts
        fraction: root.content.progress
    }
}
