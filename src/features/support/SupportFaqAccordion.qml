import QtQuick
import QtQuick.Layouts
import Hokm.Support
import Hokm.Widgets

// A category of questions, which opens to list them.
SupportCard {
    id: root

    required property string title
    required property string icon
    required property var articleTitles
    property bool expanded: false

    signal toggled
    signal articleChosen(int article)

    implicitHeight: header.height + (expanded ? articles.height + 10 : 0)
    prominent: expanded

    PressableWidget {
        id: header

        objectName: "faqCategory"
        width: root.width
        height: 52
        label: root.title
        pressedScale: 0.86
        onTapped: root.toggled()

        RowLayout {
            anchors { fill: parent; margins: 10 }
            spacing: 8

            SupportBox {
                implicitWidth: 32
                implicitHeight: 32
                radius: 10

                Icon {
                    anchors.centerIn: parent
                    name: root.icon
                    size: 17
                }
            }

            ScaledText {
                Layout.fillWidth: true
                text: root.title
                alignment: Text.AlignLeft
                size: 13
                color: AppColors.paleGold
            }

            AppText {
                text: root.articleTitles.length
                size: 11
                color: Qt.alpha(AppColors.paleGold, 0.75)
            }

            Icon {
                name: "keyboard_arrow_down"
                rotation: root.expanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation { duration: 180 }
                }
            }
        }
    }

    Column {
        id: articles

        anchors { top: header.bottom; left: parent.left; right: parent.right; margins: 10; topMargin: 0 }
        visible: root.expanded
        opacity: root.expanded ? 1 : 0
        spacing: 6

        Behavior on opacity {
            NumberAnimation { duration: 200 }
        }

        Repeater {
            model: root.articleTitles

            PressableWidget {
                id: row

                required property int index
                required property string modelData

                objectName: "faqArticle"
                width: articles.width
                height: 40
                label: modelData
                pressedScale: 0.99
                onTapped: root.articleChosen(index)

                SupportBox {
                    anchors.fill: parent
                    radius: 10
                    tint: row.hovered ? 0.18 : 0.08
                    edge: 0.28
                }

                RowLayout {
                    anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
                    spacing: 8

                    Icon { name: "chat_bubble_outline"; size: 14 }

                    ScaledText {
                        Layout.fillWidth: true
                        text: row.label
                        alignment: Text.AlignLeft
                        maxLines: 2
                        size: 11
                        color: AppColors.sand
                    }

                    SupportRowChevron { size: 16 }
                }
            }
        }
    }
}
