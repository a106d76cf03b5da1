import QtQuick
import Hokm.Academy

AcademyText {
    size: 12
    color: AcademyColors.secondary
}
