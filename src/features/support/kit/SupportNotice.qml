import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

SupportBox {
    property alias icon: glyph.name
    property alias text: message.text

    objectName: "supportNotice"
    Layout.fillWidth: true
    implicitHeight: message.implicitHeight + 20
    visible: text !== ""

    Icon {
        id: glyph

        anchors { left: parent.left; top: parent.top; margins: 10 }
        size: 16
        color: AppColors.apricot
    }

    Paragraph {
        id: message

        anchors { left: glyph.right; leftMargin: 8; right: parent.right; top: parent.top; margins: 10 }
        size: 12
        color: AppColors.sand
    }
}
