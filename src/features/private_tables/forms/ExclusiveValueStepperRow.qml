import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// A whole number with minus and plus beside a field where it can be typed. The owner keeps value and text in step.
RowLayout {
    id: root

    property string label
    property int value
    property int minimum
    property int maximum
    property int step: 1
    property alias text: field.text
    readonly property alias fieldFocused: field.activeFocus
    readonly property alias field: field

    // The player changed the text.
    signal edited(string text)
    // The player pressed Enter; leaving the field is for the owner to notice.
    signal committed
    signal decremented
    signal incremented

    component StepButton: PressableWidget {
        id: stepButton

        required property string sign
        property bool allowed: true

        implicitWidth: 30
        implicitHeight: 30

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: stepButton.allowed ? AppColors.paleGold : AppColors.shadowSoft(0.35) }
                GradientStop { position: 1; color: stepButton.allowed ? AppColors.honey : AppColors.shadowSoft(0.35) }
            }
            border.color: stepButton.allowed ? AppColors.cream : Qt.alpha(AppColors.honey, 0.3)

            Icon {
                anchors.centerIn: parent
                name: stepButton.sign
                size: 20
                color: stepButton.allowed ? AppColors.umber : Qt.alpha(AppColors.sand, 0.35)
            }
        }
    }

    spacing: 8

    ScaledText {
        Layout.fillWidth: true
        Layout.preferredHeight: 30
        alignment: Text.AlignLeft
        text: root.label
        size: 13
        weight: Font.Bold
        color: AppColors.sand
    }
    StepButton {
        objectName: root.objectName + "-minus"
        sign: "remove"
        allowed: root.value - root.step >= root.minimum
        label: "-"
        onTapped: if (allowed) root.decremented()
    }
    AppTextField {
        id: field

        objectName: root.objectName + "-field"
        Layout.preferredWidth: 104
        implicitHeight: 34
        alignment: TextInput.AlignHCenter
        characters: InputFilter.Digits
        minimum: root.minimum
        maximum: root.maximum
        label: root.label
        onEdited: text => root.edited(text)
        onSubmitted: root.committed()
    }
    StepButton {
        objectName: root.objectName + "-plus"
        sign: "add"
        allowed: root.value + root.step <= root.maximum
        label: "+"
        onTapped: if (allowed) root.incremented()
    }
}
