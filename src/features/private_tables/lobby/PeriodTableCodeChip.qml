import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The number by which friends find the table, and a button that copies it.
Rectangle {
    id: root

    required property string code
    property bool copied: false

    signal copyRequested

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 16
    radius: 14
    color: Qt.alpha(AppColors.umber, 0.86)
    border { color: Qt.alpha(AppColors.amber, 0.45); width: 1 }

    Timer {
        id: back

        interval: 2000
        onTriggered: root.copied = false
    }

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 12

        ColumnLayout {
            spacing: 2

            AppText {
                text: Lang.pick({ fa: "شماره میز", en: "Table Number", ar: "رقم الطاولة", tr: "Masa Numarası" })
                size: 10
                color: AppColors.sand
            }

            AppText {
                objectName: "tableCode"
                text: root.code
                textFormat: Text.PlainText
                size: 22
                font.letterSpacing: 4
                color: AppColors.vipGold
            }
        }

        PressableWidget {
            id: copyButton

            objectName: "copyCode"
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            label: root.copied ? Lang.pick({ fa: "کپی شد", en: "Copied", ar: "تم النسخ", tr: "Kopyalandı" })
                               : Lang.pick({ fa: "اشتراک‌گذاری", en: "Share", ar: "مشاركة", tr: "Paylaş" })
            onTapped: {
                root.copyRequested();
                root.copied = true;
                back.restart();
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: root.copied ? AppColors.success : AppColors.amber

                Behavior on color { ColorAnimation { duration: 200 } }

                Icon {
                    anchors.centerIn: parent
                    name: root.copied ? "check" : "share"
                    size: 20
                    color: AppColors.umber
                }
            }

            ToolTip { text: copyButton.label }
        }
    }
}
