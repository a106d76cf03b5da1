import QtQuick
import QtQuick.Layouts
import Hokm.Widgets

// The middle of a lobby: the host's start and delete, or what a guest waits for; a note when the host is away.
ColumnLayout {
    id: root

    required property bool isHost
    required property bool isFull
    // Unix seconds; 0 when the host is there.
    property real hostOfflineCloseAt: 0

    signal startRequested
    signal deleteRequested

    spacing: 10

    Rectangle {
        id: offline

        property int now: Date.now() / 1000

        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(280, offlineColumn.implicitWidth + 24)
        Layout.preferredHeight: offlineColumn.implicitHeight + 16
        visible: root.hostOfflineCloseAt > 0
        radius: 12
        color: Qt.alpha(AppColors.umber, 0.9)
        border { color: Qt.alpha(AppColors.salmon, 0.6); width: 1 }

        Timer {
            running: offline.visible
            repeat: true
            interval: 1000
            onTriggered: offline.now = Date.now() / 1000
        }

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
                readonly property int left: Math.max(0, root.hostOfflineCloseAt - offline.now)
                readonly property string time: Math.floor(left / 60) + ":" + String(left % 60).padStart(2, "0")

                Layout.alignment: Qt.AlignHCenter
                text: time + Lang.pick({ fa: " تا بسته شدن میز بازی", en: " until the table closes",
                                         ar: " حتى إغلاق الطاولة", tr: " sonra masa kapanacak" })
                size: 12
                color: AppColors.sand
            }
        }
    }

    Flow {
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 460
        spacing: 8
        visible: root.isHost

        AppButton {
            objectName: "startGame"
            width: 150
            height: 44
            icon: "play_arrow"
            label: Lang.pick({ fa: "شروع بازی", en: "Start Game", ar: "ابدأ اللعب", tr: "Oyunu Başlat" })
            onTapped: root.startRequested()
        }

        AppButton {
            objectName: "deleteTable"
            width: 150
            height: 44
            kind: AppButton.Danger
            icon: "delete"
            label: Lang.pick({ fa: "حذف میز", en: "Delete table", ar: "حذف الطاولة", tr: "Masayı sil" })
            onTapped: root.deleteRequested()
        }
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(320, waitColumn.implicitWidth + 28)
        Layout.preferredHeight: waitColumn.implicitHeight + 18
        visible: !root.isFull
        radius: 12
        color: Qt.alpha(AppColors.umber, 0.82)
        border { color: Qt.alpha(AppColors.amber, 0.4); width: 1 }

        ColumnLayout {
            id: waitColumn

            anchors.centerIn: parent
            width: 292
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
                text: root.isHost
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

    AppText {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.isHost && root.isFull
        text: Lang.pick({ fa: "منتظر شروع مالک میز", en: "Waiting for host to start",
                          ar: "في انتظار بدء المضيف", tr: "Ev sahibinin başlatması bekleniyor" })
        size: 13
        color: AppColors.white(0.7)
    }
}
