import QtQuick
import QtQuick.Layouts
import Hokm.Unions
import Hokm.Widgets

// One panel at a time, in a frame with its title above and the section bar below.
CommunityPage {
    id: root

    required property UnionViewModel vm

    objectName: "unions"
    ruleInset: 12

    UnionPanelContainer {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: Metrics.breakpoints.isLandscape ? 16 : 22

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            UnionPanelHeaderBar {
                Layout.margins: 10
                visible: title !== ""
                title: root.vm.title
                onBack: root.vm.back()
            }
            Loader {
                // In the order of UnionViewModel.Panel.
                readonly property list<Component> panels: [
                    Component { MyUnionPanel { vm: root.vm } },
                    Component { TopUnionsPanel { vm: root.vm } },
                    Component { SearchUnionPanel { vm: root.vm } },
                    Component { CreateUnionPanel { vm: root.vm } },
                    Component { CreateUnionPanel { vm: root.vm } },
                    Component { UnionMemberNotice { card: root.vm.card } },
                    Component { UnionPlaceholder {} },
                    Component { UnionPlaceholder { failed: true; onRetry: root.vm.retry() } }
                ]

                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: panels[root.vm.panel]
            }
            UnionBottomNav {
                Layout.fillWidth: true
                vm: root.vm
            }
        }
    }
}
