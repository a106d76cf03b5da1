import QtQuick
import Hokm.Academy

Repeater {
    AcademyText {
        required property string modelData

        text: modelData
        leading: 1.95
    }
}
