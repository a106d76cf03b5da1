import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A heading over paragraphs or bulleted lines.
ColumnLayout {
    id: root

    required property academySection section

    spacing: 8

    SectionHeading { text: root.section.title }

    Repeater {
        model: root.section.lines

        RowLayout {
            id: line

            required property string modelData

            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 10
                visible: root.section.kind === "bullets"
                implicitWidth: 5
                implicitHeight: 5
                radius: 2.5
                color: AppColors.cream
            }

            AcademyText { text: line.modelData }
        }
    }
}
