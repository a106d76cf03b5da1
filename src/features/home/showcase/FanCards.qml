import QtQuick
import Hokm.Home
import Hokm.Widgets

// Four suit cards that fan open and then float among golden sparks for a while, and come to rest: a home screen left
// open draws nothing. Lengths are those of a piece of 360 × 200.
Item {
    id: root

    property real displayScale: 1

    readonly property real unit: Math.max(0.55, Math.min(1.55, displayScale))
    property real progress
    property real phase

    width: 360 * unit
    height: 200 * unit

    component GoldSparkle: Sparkle {
        haloColor: AppColors.honey
        glowColor: AppColors.sand
        coreColor: AppColors.cream
        bloomColor: AppColors.paleGold
    }

    SequentialAnimation on progress {
        PauseAnimation { duration: 300 }
        NumberAnimation { from: 0; to: 1; duration: 6000; easing: Curves.elasticOut }
    }

    NumberAnimation on phase {
        paused: running && !root.visible
        from: 0
        to: 1
        duration: 3000
        // A whole turn ends where it began, so the float stops without a jump.
        loops: 3
    }

    Repeater {
        model: ListModel {
            ListElement { across: 0.06; down: 0.09; lead: 0.08; speed: 1; drift: 2.2; span: 4.0; diamond: true }
            ListElement { across: 0.23; down: 0.04; lead: 0.31; speed: 2; drift: 1.6; span: 3.0; diamond: false }
            ListElement { across: 0.51; down: 0.02; lead: 0.57; speed: 1; drift: 1.8; span: 4.5; diamond: true }
            ListElement { across: 0.79; down: 0.07; lead: 0.19; speed: 2; drift: 2.0; span: 3.2; diamond: false }
            ListElement { across: 0.94; down: 0.18; lead: 0.73; speed: 1; drift: 2.4; span: 4.2; diamond: true }
            ListElement { across: 0.02; down: 0.35; lead: 0.44; speed: 2; drift: 1.5; span: 3.5; diamond: true }
            ListElement { across: 0.97; down: 0.51; lead: 0.62; speed: 1; drift: 2.1; span: 3.0; diamond: false }
            ListElement { across: 0.09; down: 0.68; lead: 0.27; speed: 2; drift: 1.7; span: 4.8; diamond: true }
            ListElement { across: 0.38; down: 0.94; lead: 0.85; speed: 1; drift: 2.0; span: 3.6; diamond: false }
            ListElement { across: 0.63; down: 0.96; lead: 0.11; speed: 2; drift: 1.4; span: 4.0; diamond: true }
            ListElement { across: 0.88; down: 0.82; lead: 0.49; speed: 1; drift: 2.3; span: 3.8; diamond: true }
            ListElement { across: 0.72; down: 0.19; lead: 0.38; speed: 1; drift: 1.8; span: 3.4; diamond: true }
        }

        GoldSparkle {
            required property real across
            required property real down
            required property real lead
            required property real speed
            required property real drift
            required property real span
            required diamond

            readonly property real turn: 2 * Math.PI * (speed * root.phase + lead)

            x: across * root.width + (drift * Math.sin(turn) - span / 2) * root.unit
            y: down * root.height + (0.75 * drift * Math.cos(turn) - span / 2) * root.unit
            width: span * root.unit
            height: span * root.unit
            scale: 0.82 + 0.18 * Math.sin(turn + (diamond ? 0.6 : 0))
            opacity: Math.min(1, root.progress) * (0.625 + 0.375 * Math.sin(turn))
        }
    }

    Repeater {
        model: ListModel {
            ListElement { suit: "club"; angle: -20; dx: -100; dy: 18; glintX: 0; glintLead: 0 }
            ListElement { suit: "diamond"; angle: -10; dx: -30; dy: -2; glintX: 17; glintLead: 0.28 }
            ListElement { suit: "spade"; angle: 10; dx: 20; dy: -2; glintX: 73; glintLead: 0.61 }
            ListElement { suit: "heart"; angle: 20; dx: 90; dy: 18; glintX: 0; glintLead: 0 }
        }

        FanCard {
            id: card

            required property real dx
            required property real dy
            required property real glintX
            required property real glintLead

            progress: root.progress
            phase: root.phase
            unit: root.unit
            offset: Qt.point(dx, dy)

            GoldSparkle {
                readonly property real turn: 2 * Math.PI * (root.phase + card.glintLead)

                x: (card.glintX - 2.75) * root.unit
                y: 18.25 * root.unit
                width: 5.5 * root.unit
                height: 5.5 * root.unit
                visible: card.glintX > 0
                scale: 0.86 + 0.14 * Math.sin(turn + 0.4)
                opacity: 0.625 + 0.375 * Math.sin(turn)
            }
        }
    }
}
