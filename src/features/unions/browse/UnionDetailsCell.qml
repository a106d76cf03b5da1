import QtQuick
import Hokm.Widgets

// A union's flag, name and description in a list.
TableCell {
    property alias flagId: flag.flagId
    property alias name: heading.text
    property alias description: caption.text

    share: 5

    UnionLogoBadge {
        id: flag

        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
    }
    Column {
        anchors { left: flag.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }

        ScaledText {
            id: heading

            width: parent.width
            alignment: Text.AlignLeft
            size: 13
            weight: Font.Bold
            color: AppColors.paleGold
        }
        AppText {
            id: caption

            width: parent.width
            visible: text !== ""
            size: 10
            weight: Font.Medium
            color: Qt.alpha(AppColors.sand, 0.85)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
