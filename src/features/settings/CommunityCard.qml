import QtQuick
import QtQuick.Layouts
import Hokm.Settings
import Hokm.Widgets

// The invitation into the players' circle outside the game.
Surface {
    id: root

    signal joinCircle
    signal joinRubika

    Layout.fillWidth: true
    Layout.topMargin: 4
    Layout.bottomMargin: 4
    implicitHeight: column.implicitHeight + 32
    radius: 16
    fill: Paint.vertical([Qt.alpha(AppColors.umber, 0.85), Qt.alpha(AppColors.communityFoot, 0.9)])
    stroke: AppDecorations.softGoldSweep
    strokeWidth: 1.5

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 6

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56

            Icon {
                id: sign

                anchors.centerIn: parent
                name: "send"
                size: 48
                color: AppColors.vipGold

                Breathing on scale { running: sign.visible; from: 0.94; to: 1.06; halfPeriod: 780 }
            }
        }

        Repeater {
            model: [
                { size: 15, color: AppColors.paleGold, text: Lang.pick({ fa: "👑 دورهمی ولتوران حکم", en: "👑 Vezuzizir Uded Uzezuz", ar: "👑 ملتقى فرتان الحكم", tr: "👑 Vezuzizir Uded Uzezuz" }) },
                { size: 12, color: AppColors.sand, text: Lang.pick({ fa: "بازی فقط پای میز تمام نمی‌شود...", en: "The game doesn't end at the table...", ar: "اللعبة لا تنتهي عند الطاولة...", tr: "Oyun masada bitmez..." }) },
                { size: 12, color: AppColors.sand, text: Lang.pick({ fa: "رفاقت‌ها را بیرون از میز ادامه بده.", en: "Keep the friendships going off the table.", ar: "واصل الصداقات خارج الطاولة.", tr: "Dostlukları masanın dışında da sürdür." }) },
                { size: 12, color: AppColors.white(0.8), text: Lang.pick({ fa: "💬 گپ بزن • دوست پیدا کن • از اخبار بازی باخبر شو", en: "💬 Chat • Make friends • Stay updated on the game", ar: "💬 دردش • كوّن صداقات • تابع أخبار اللعبة", tr: "💬 Sohbet et • Arkadaş edin • Oyundan haberdar ol" }) }
            ]

            ScaledText {
                required property var modelData

                Layout.fillWidth: true
                text: modelData.text
                size: modelData.size
                // A colour emoji takes the alpha of the text's colour from the graphics card's renderer and not from
                // the software one, so a line fades as a whole.
                color: Qt.alpha(modelData.color, 1)
                opacity: modelData.color.a
            }
        }

        JoinButton {
            objectName: "joinCircle"
            Layout.topMargin: 8
            icon: "send"
            label: Lang.pick({ fa: "پیوستن به دورهمی", en: "Join the circle", ar: "انضم إلى الملتقى", tr: "Çevreye katıl" })
            onTapped: root.joinCircle()
        }

        JoinButton {
            objectName: "joinRubika"
            Layout.topMargin: 2
            asset: "assets/images/icons/rubika.png"
            label: Lang.pick({ fa: "پیوستن به روبیکا", en: "Join Rubika", ar: "انضم إلى روبيكا", tr: "Rubika’ya katıl" })
            onTapped: root.joinRubika()
        }
    }
}
