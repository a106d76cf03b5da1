import QtQuick
import Hokm.Widgets

// Stands in for a union that is still loading, or could not be loaded.
Item {
    id: root

    property bool failed: false

    signal retry

    Spinner {
        anchors.centerIn: parent
        width: 36
        height: 36
        visible: !root.failed
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        visible: root.failed
        spacing: 12

        Paragraph {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: CommonTexts.requestFailed
            color: AppColors.paleGold
        }
        TextLink {
            objectName: "retry"
            anchors.horizontalCenter: parent.horizontalCenter
            outlined: true
            label: CommonTexts.tryAgain
            onTapped: root.retry()
        }
    }
}
