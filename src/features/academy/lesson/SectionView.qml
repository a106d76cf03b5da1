import QtQuick
import QtQuick.Layouts
import Hokm.Academy

// One section of a lesson, in the view of its kind.
Loader {
    id: root

    required property academySection section

    Layout.fillWidth: true
    sourceComponent: ({ concept: text, bullets: text, tableExample: table, quiz: quiz })[section.kind] ?? callout

    Component { id: text; TextSectionView { section: root.section } }
    Component { id: table; TableExampleSectionView { section: root.section } }
    Component { id: quiz; QuizCard { section: root.section } }
    Component { id: callout; CalloutCard { section: root.section } }
}
