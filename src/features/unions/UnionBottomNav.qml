import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// The section bar: one row of buttons in a landscape window, two otherwise.
Surface {
    id: root

    required property UnionViewModel vm
    readonly property bool landscape: Metrics.breakpoints.isLandscape

    component NavButton: AppToggleButton {
        required property int section

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: root.landscape ? 34 : 44
        radius: 12
        fontSize: root.landscape ? 11 : 13
        pressedScale: 0.96
        selected: root.vm.section === section
        onTapped: root.vm.selectSection(section)
    }

    implicitHeight: buttons.implicitHeight + (landscape ? 18 : 26)
    shape: Outline.RoundedBottom
    radius: 13
    fill: Paint.vertical([Qt.alpha(AppColors.darkBronze, 0.95), AppColors.umber, AppColors.umberDeep], [0, 0.88, 1])

    Rectangle {
        width: parent.width
        height: 1.5
        color: Qt.alpha(AppColors.amber, 0.5)
    }
    GridLayout {
        id: buttons

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: root.landscape ? 8 : 10 }
        columns: root.landscape ? 4 : 2
        columnSpacing: 8
        rowSpacing: 8

        NavButton { objectName: "myUnion"; section: UnionViewModel.MyUnion; label: root.vm.myUnionLabel }
        NavButton {
            objectName: "createUnion"
            section: UnionViewModel.CreateUnion
            label: CommonTexts.createUnion
        }
        NavButton {
            objectName: "searchUnion"
            section: UnionViewModel.Search
            label: Lang.pick({ fa: "جستجو اتحاد", en: "Search Union", ar: "البحث عن اتحاد", tr: "Birlik ara" })
        }
        NavButton {
            objectName: "topUnions"
            section: UnionViewModel.TopUnions
            label: Lang.pick({ fa: "برترین اتحاد ها", en: "Top Unions", ar: "أفضل الاتحادات", tr: "En iyi birlikler" })
        }
    }
}
