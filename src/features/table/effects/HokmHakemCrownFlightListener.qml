import QtQuick
import Hokm.Table
import Hokm.Widgets

// Flies the crown from its own centre, which is to be the table's, onto the seat of each new hakem.
Item {
    id: root

    required property HakemCrownViewModel vm
    required property HokmTableBoard board

    Connections {
        target: root.vm

        function onRevealed(seat: int, mirrored: bool) {
            // It lands on the seat's own crown, which then takes its place.
            const target = root.board.seatItem(seat)?.crownBadge ?? null;
            if (!target)
                return;
            flight.createObject(root, {
                start: root.mapToItem(null, root.width / 2, root.height / 2),
                target,
                landing: Qt.point(target.width / 2, target.height / 2),
                tilt: mirrored ? -24 : 24
            });
        }
    }

    Component {
        id: flight

        ArcFlight {
            required property real tilt

            objectName: "crownFlight"
            lift: 70
            duration: root.vm.flightDuration
            rotation: tilt * progress
            scale: 1 - 18 / 46 * progress

            Picture {
                anchors.centerIn: parent
                width: 46
                height: 38
                asset: "assets/images/icons/crown_hakem.png"
            }
        }
    }
}
