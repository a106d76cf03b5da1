import QtQuick
import QtQuick.Layouts
import Hokm.Academy
import Hokm.Widgets

// A small table with up to four seats.
FeltStage {
    id: root

    // Of TableSeatCard.
    required property var seats
    property string trump

    function at(position: string): var {
        return seats.find(seat => seat.position === position);
    }

    GoldChip {
        visible: root.trump !== ""
        text: Lang.pick({ en: "Trump:", tr: "Koz:", fa: "حکم:", ar: "الحكم:" })
        suit: root.trump
    }

    MiniTableSeat {
        Layout.alignment: Qt.AlignHCenter
        seat: root.at("top")
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: sides.height
        visible: root.at("left") !== undefined || root.at("right") !== undefined

        // Seats are where they are at the table, whatever the reading direction, so that the turn
        // goes round the diagram as it goes round the table.
        Row {
            id: sides

            LayoutMirroring.enabled: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.width / 3

            MiniTableSeat { seat: root.at("left") }
            MiniTableSeat { seat: root.at("right") }
        }
    }

    MiniTableSeat {
        Layout.alignment: Qt.AlignHCenter
        seat: root.at("bottom")
    }
}
