import QtQuick
import Hokm.Widgets

// One line of input. Its children, such as an eye or a search button, stand at its trailing end.
FocusScope {
    id: root

    default property alias suffix: trailing.data
    property alias text: input.text
    property alias cursorPosition: input.cursorPosition
    property alias hint: placeholder.text
    property string label: hint
    property alias alignment: input.horizontalAlignment
    property alias readOnly: input.readOnly
    property alias font: input.font
    property alias color: input.color
    property alias background: ground
    property alias invalid: ground.invalid
    property bool obscure: false
    // See InputFilter.
    property alias characters: filter.characters
    property alias maxLength: filter.maxLength
    property alias minimum: filter.minimum
    property alias maximum: filter.maximum

    // The player changed the text.
    signal edited(string text)
    // The player pressed Enter.
    signal submitted

    function selectAll() {
        input.selectAll();
    }

    implicitWidth: 200
    implicitHeight: 44

    FieldSurface {
        id: ground

        anchors.fill: parent
        focused: input.activeFocus
    }

    TextInput {
        id: input

        readonly property real suffixRoom: trailing.width + 12

        anchors {
            fill: parent
            leftMargin: horizontalAlignment === TextInput.AlignHCenter ? suffixRoom : 12
            rightMargin: suffixRoom
        }
        // An empty centred field would draw its cursor through the middle of the hint: it stands at the hint's
        // leading edge instead, where the first letter will appear.
        readonly property real hintRoom: horizontalAlignment === TextInput.AlignHCenter && placeholder.visible
            ? Math.min(placeholder.contentWidth + 4, width) : 0

        leftPadding: hintReading.rightToLeft ? hintRoom : 0
        rightPadding: hintReading.rightToLeft ? 0 : hintRoom
        focus: true
        activeFocusOnTab: !readOnly
        clip: true
        color: AppColors.cream
        selectionColor: AppColors.honey
        selectedTextColor: AppColors.umber
        selectByMouse: !readOnly
        font { family: AppFonts.text; pixelSize: 14; weight: Font.Bold }
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.obscure ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        inputMethodHints: Qt.ImhNoPredictiveText
        validator: InputFilter { id: filter }
        onTextEdited: root.edited(text)
        onAccepted: root.submitted()

        Accessible.role: Accessible.EditableText
        Accessible.name: root.label

        HoverHandler { cursorShape: Qt.IBeamCursor }
    }

    AppText {
        id: placeholder

        anchors.fill: input
        visible: input.text === "" && input.preeditText === ""
        size: 13
        weight: Font.Medium
        color: Qt.alpha(AppColors.sand, 0.45)
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    // Which way the hint reads, whatever the language: a number's hint runs left to right in Persian too.
    Text {
        id: hintReading

        readonly property bool rightToLeft: effectiveHorizontalAlignment === Text.AlignRight

        visible: false
        LayoutMirroring.enabled: false
        text: placeholder.text
    }

    Row {
        id: trailing

        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
    }
}
