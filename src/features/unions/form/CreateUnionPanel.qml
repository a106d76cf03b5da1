import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// The form that founds a union or edits the player's own.
ScrollArea {
    id: root

    required property UnionViewModel vm
    readonly property bool landscape: Metrics.breakpoints.isLandscape
    readonly property bool deleting: form.deleteCountdown > 0

    component FieldLabel: AppText {
        Layout.fillWidth: true
        weight: Font.Bold
        color: AppColors.paleGold
    }
    component Counter: AppText {
        Layout.alignment: Qt.AlignRight
        size: 10
        weight: Font.Medium
        color: Qt.alpha(AppColors.sand, 0.7)
    }

    function limit(field: var, limiter: var) {
        const kept = limiter.limited(field.text);
        if (kept === field.text)
            return;
        field.text = kept;
        field.cursorPosition = kept.length;
    }

    function scrollTo(position: real) {
        glide.to = Math.max(0, Math.min(contentHeight - height, position));
        glide.restart();
    }

    contentHeight: column.implicitHeight + 12
    // Keeps the way back from a deletion in view.
    onContentHeightChanged: if (deleting) scrollTo(contentHeight)

    UnionFormViewModel {
        id: form

        screen: root.vm
    }
    NumberAnimation {
        id: glide

        target: root
        property: "contentY"
        duration: 250
        easing: Curves.easeOut
    }
    ColumnLayout {
        id: column

        x: 16
        width: root.width - 32
        spacing: root.landscape ? 3 : 6

        FieldLabel {
            text: form.editing ? Lang.pick({
                fa: "تصویر اتحاد",
                en: "Union Image",
                ar: "صورة الاتحاد",
                tr: "Birlik görseli"
            })
                : Lang.pick({ fa: "پرچم اتحاد", en: "Union Flag", ar: "علم الاتحاد", tr: "Birlik bayrağı" })
            horizontalAlignment: Text.AlignHCenter
        }
        UnionFlagTile {
            objectName: "unionFlag"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: root.landscape ? 64 : 80
            implicitHeight: implicitWidth
            flagId: form.flagId
            badge: "edit"
            onTapped: form.pickFlag()
        }
        FieldLabel { text: Lang.pick({ fa: "نام اتحاد", en: "Union Name", ar: "اسم الاتحاد", tr: "Birlik adı" }) }
        AppTextField {
            id: name

            objectName: "unionName"
            Layout.fillWidth: true
            implicitHeight: 40
            text: form.initialName
            hint: form.nameHint
            onEdited: root.limit(name, form.nameLimiter)
        }
        Counter { text: form.nameLimiter.counter(name.text) }
        FieldLabel {
            Layout.topMargin: -10
            text: Lang.pick({
                fa: "توضیحات (حداکثر ۹۰ کاراکتر)",
                en: "Description (max 90 characters)",
                ar: "الوصف (الحد الأقصى 90 حرفاً)",
                tr: "Açıklama (en fazla 90 karakter)"
            })
        }
        AppTextArea {
            id: description

            objectName: "unionDescription"
            Layout.fillWidth: true
            minLines: root.landscape ? 2 : 3
            maxLines: minLines
            text: form.initialDescription
            hint: Lang.pick({
                fa: "توضیح کوتاهی برای اتحاد خود بنویسید...",
                en: "Write a short description for your union...",
                ar: "اكتب وصفاً قصيراً لاتحادك...",
                tr: "Birliğin için kısa bir açıklama yaz..."
            })
            onEdited: root.limit(description, form.descriptionLimiter)
            onActiveFocusChanged: if (activeFocus) root.scrollTo(y - 0.35 * (root.height - height))
        }
        Counter { text: form.descriptionLimiter.counter(description.text) }
        ExclusiveToggleOptionRow {
            Layout.fillWidth: true
            Layout.topMargin: -10
            label: Lang.pick({ fa: "عضویت", en: "Membership", ar: "العضوية", tr: "Üyelik" })
            value: form.membershipOpen
            trueLabel: Lang.pick({ fa: "باز", en: "Open", ar: "مفتوحة", tr: "Açık" })
            falseLabel: CommonTexts.closed
            onChosen: value => form.setMembershipOpen(value)
        }
        AppButton {
            objectName: "submitUnion"
            Layout.fillWidth: true
            Layout.topMargin: root.landscape ? 12 : 20
            busy: form.busy
            label: form.editing ? CommonTexts.save
                // Founding a union, in shorter words than CommonTexts.createUnion.
                : Lang.pick({ fa: "ساخت", en: "Create", ar: "إنشاء", tr: "Kur" })
            onClicked: form.submit(name.text, description.text)
        }
        UnionDeleteArea {
            Layout.topMargin: 8
            visible: form.canDelete
            editor: form
        }
    }
}
