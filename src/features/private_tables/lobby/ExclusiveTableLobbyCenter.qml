import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The middle of a lobby: the host's start and delete, or what a guest waits for; a note when the host is away.
ColumnLayout {
    id: root

    required property bool isHost
    required property bool isFull
    // How long the table waits for its absent host; empty while the host is there.
    property string hostOffline: ""

    signal startRequested
    signal deleteRequested

    spacing: 10

    Rectangle {
        objectName: "hostOffline"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(280, offlineColumn.implicitWidth + 24)
        Layout.preferredHeight: offlineColumn.implicitHeight + 16
        visible: root.hostOffline !== ""
        radius: 12
        color: Qt.alpha(AppColors.umber, 0.9)
        border { color: Qt.alpha(AppColors.salmon, 0.6); width: 1 }

        ColumnLayout {
            id: offlineColumn

            anchors.centerIn: parent
            spacing: 4

            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: Lang.pick({ fa: "مالک میز آفلاین شد", en: "The table owner is offline",
                                  ar: "مالك الطاولة غير متصل", tr: "Masa sahibi çevrimdışı" })
                size: 13
                color: AppColors.salmon
            }

            AppText {
                Layout.alignment: Qt.AlignHCenter
                text: root.hostOffline
                size: 12
                color: AppColors.sand
            }
        }
    }

    Flow {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(implicitWidth, 640)
        spacing: 8
        visible: root.isHost

        AppButton {
            objectName: "startGame"
            width: 150
            height: 44
            icon: "play_arrow"
            label: CommonTexts.startGame
            onTapped: root.startRequested()
        }

        WaitingBox {
            visible: !root.isFull
            forHost: true
        }

        AppButton {
            objectName: "deleteTable"
            width: 150
            height: 44
            kind: AppButton.Danger
            icon: "delete"
            label: CommonTexts.deleteTable
            onTapped: root.deleteRequested()
        }
    }

    WaitingBox {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.isHost && !root.isFull
        forHost: false
    }

    AppText {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.isHost && root.isFull
        text: Lang.pick({ fa: "منتظر شروع مالک میز", en: "Waiting for host to start",
                          ar: "في انتظار بدء المضيف", tr: "Ev sahibinin başlatması bekleniyor" })
        size: 13
        color: AppColors.white(0.7)
    }

    component WaitingBox: Rectangle {
        id: box

        required property bool forHost

        objectName: "waitingBox"
        implicitWidth: 300
        implicitHeight: waitColumn.implicitHeight + 18
        width: implicitWidth
        height: implicitHeight
        radius: 12
        color: Qt.alpha(AppColors.umber, 0.82)
        border { color: Qt.alpha(AppColors.amber, 0.4); width: 1 }

        ColumnLayout {
            id: waitColumn

            anchors.centerIn: parent
            width: box.width - 28
            spacing: 4

            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Lang.pick({ fa: "در انتظار بازیکنان...", en: "Waiting for players...",
                                  ar: "في انتظار اللاعبين...", tr: "Oyuncular bekleniyor..." })
                size: 13
                color: AppColors.paleGold
            }

            Paragraph {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: box.forHost
                      ? Lang.pick({ fa: "صبور باشید تا بازیکنان آنلاین به میز شما بپیوندن",
                                    en: "Please wait while online players join your table",
                                    ar: "يرجى الانتظار حتى ينضم اللاعبون المتصلون إلى طاولتك",
                                    tr: "Çevrimiçi oyuncular masana katılırken lütfen bekle" })
                      : Lang.pick({ fa: "صبور باشید تا بازیکنان آنلاین به میز بپیوندن",
                                    en: "Please wait while online players join the table",
                                    ar: "يرجى الانتظار حتى ينضم اللاعبون المتصلون إلى الطاولة",
                                    tr: "Çevrimiçi oyuncular masaya katılırken lütfen bekle" })
                size: 11
                color: AppColors.sand
            }
        }
    }
}
