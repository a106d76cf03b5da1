import QtQuick
import Hokm.Widgets

// Several lines of input. It grows with its text from `minLines` to `maxLines`, and then scrolls.
FocusScope {
    id: root

    property alias text: input.text
    property alias cursorPosition: input.cursorPosition
    property alias hint: placeholder.text
    property string label: hint
    property alias readOnly: input.readOnly
    property alias background: ground
    property alias maxLength: filter.maxLength
    property int minLines: 1
    property int maxLines: 4
    // Enter then submits, and Shift+Enter starts a new line.
    property bool submitOnEnter: false

    signal edited(string text)
    signal submitted

    function handleEnter(event: var) {
        event.accepted = submitOnEnter && !(event.modifiers & Qt.ShiftModifier);
        if (event.accepted)
            submitted();
    }

    implicitWidth: 200
    implicitHeight: Math.max(minLines, Math.min(maxLines, input.lineCount)) * Math.ceil(metrics.height) + 20

    InputFilter { id: filter }
    FontMetrics { id: metrics; font: input.font }

    FieldSurface {
        id: ground

        anchors.fill: parent
        focused: input.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: input.forceActiveFocus()
    }

    ScrollArea {
        id: scroll

        anchors { fill: parent; topMargin: 10; bottomMargin: 10 }
        contentHeight: input.implicitHeight

        TextEdit {
            id: input

            width: scroll.width
            leftPadding: 12
            rightPadding: 12
            focus: true
            activeFocusOnTab: !readOnly
            color: AppColors.cream
            selectionColor: AppColors.honey
            selectedTextColor: AppColors.umber
            selectByMouse: true
            font { family: AppFonts.text; pixelSize: 13; weight: Font.Medium }
            horizontalAlignment: TextEdit.AlignLeft
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            onTextChanged: {
                const kept = filter.cleaned(text).length;
                if (kept < length)
                    remove(kept, length);
                else if (activeFocus)
                    root.edited(text);
            }
            onCursorRectangleChanged: scroll.contentY
                = Math.min(cursorRectangle.top, Math.max(scroll.contentY, cursorRectangle.bottom - scroll.height))

            Keys.onReturnPressed: event => root.handleEnter(event)
            Keys.onEnterPressed: event => root.handleEnter(event)
            Accessible.role: Accessible.EditableText
            Accessible.name: root.label
        }
    }

    AppText {
        id: placeholder

        anchors { fill: scroll; leftMargin: 12; rightMargin: 12 }
        visible: input.text === "" && input.preeditText === ""
        size: 13
        weight: Font.Medium
        color: Qt.alpha(AppColors.sand, 0.45)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
}
