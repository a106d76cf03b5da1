import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// The topics as chips. They wrap, since a row that scrolls sideways is awkward with a mouse.
Flow {
    id: root

    required property AcademyViewModel vm

    readonly property var icons: ["grid_view", "flag", "rule", "military_tech", "group", "style", "calculate",
        "workspace_premium", "report", "emoji_events"]

    Layout.fillWidth: true
    spacing: 8

    Repeater {
        model: root.icons.length

        PressableWidget {
            id: chip

            required property int index

            objectName: "topic"
            width: caption.width
            height: 36
            label: root.vm.topics[index]
            pressedScale: 0.96
            onTapped: root.vm.selectTopic(index)

            ToggleSurface {
                id: face

                anchors.fill: parent
                selected: chip.index === root.vm.topic
            }

            AcademyChip {
                id: caption

                height: parent.height
                icon: root.icons[chip.index]
                text: chip.label
                size: 11
                padding: 12
                ink: AppDecorations.toggleLabelColor(face.selected)
                color: "transparent"
            }
        }
    }
}
