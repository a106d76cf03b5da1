import QtQuick
import Hokm.Academy

GoldChip {
    icon: "bolt"
    size: 13
    padding: 10
    radius: 20
}
