import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

AcademyPanel {
    id: root

    // { glyph, red, name, element, value }
    required property var modelData

    component MetaLine: Column {
        id: line

        property alias label: name.text
        property alias value: meaning.text

        AppText { id: name; width: line.width; size: 9; weight: Font.Medium; color: AcademyColors.secondary }
        AppText { id: meaning; width: line.width; size: 10.5 }
    }

    Layout.preferredWidth: 1
    padding: 10
    spacing: 8

    RowLayout {
        spacing: 8

        StoryCircle {
            diameter: 36
            text: root.modelData.glyph
            ink: root.modelData.red ? AcademyColors.redSuit : AcademyColors.paleSuit
        }

        AcademyTitle {
            text: root.modelData.name
            size: 12.5
        }
    }

    ButtonRow {
        MetaLine {
            label: Lang.pick({ en: "Element", tr: "Element", fa: "عنصر", ar: "عنصر" })
            value: root.modelData.element
        }

        MetaLine {
            label: Lang.pick({ en: "Symbol", tr: "Symbol", fa: "نماد", ar: "رمز" })
            value: root.modelData.value
        }
    }
}
