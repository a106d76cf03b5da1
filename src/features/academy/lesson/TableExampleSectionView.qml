import QtQuick
import QtQuick.Layouts
import Hokm.Academy

ColumnLayout {
    id: root

    required property academySection section

    spacing: 10

    SectionHeading {
        icon: "table_restaurant"
        text: root.section.title
    }

    AcademyText { text: root.section.text }

    MiniTableView {
        seats: root.section.seats
        trump: root.section.trump
    }

    AcademyNote { text: root.section.note }
}
