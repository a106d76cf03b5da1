import QtQuick
import QtQuick.Layouts
import Hokm.Academy

// A chapter beside its number on the timeline.
Item {
    id: root

    required property OriginStoryViewModel vm
    required property originChapter chapter
    required property int number
    property bool last: false

    Layout.fillWidth: true
    implicitHeight: body.implicitHeight + (last ? 0 : 12)

    StoryCircle {
        id: dot

        anchors.left: parent.left
        diameter: 30
        text: root.number
        size: 12.5
    }

    Rectangle {
        anchors { top: dot.bottom; bottom: parent.bottom; topMargin: 4; bottomMargin: -6; horizontalCenter: dot.horizontalCenter }
        width: 2
        visible: !root.last
        color: AcademyColors.gold(0.3)
    }

    ColumnLayout {
        id: body

        anchors { left: dot.right; leftMargin: 12; right: parent.right }
        spacing: 8

        AcademyTitle {
            Layout.topMargin: 4
            text: root.chapter.title
        }

        StoryParagraphs { model: root.chapter.before }
        OriginVisualView { vm: root.vm; visual: root.chapter.visual }

        AcademyNote {
            centred: true
            size: 10
            text: root.chapter.caption
        }

        OriginVisualView { vm: root.vm; visual: root.chapter.secondVisual }
        StoryParagraphs { model: root.chapter.after }

        GoldChip {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.chapter.closingLine
            size: 17
            padding: 24
            radius: 12
        }
    }
}
