import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// What went wrong, as a row of a form. It wraps, since a long message shrunk to one line could not be read.
Paragraph {
    objectName: "formError"
    Layout.fillWidth: true
    visible: text !== ""
    horizontalAlignment: Text.AlignHCenter
    size: 11
    weight: Font.Bold
    color: AppColors.salmon

    Accessible.role: Accessible.AlertMessage
}
