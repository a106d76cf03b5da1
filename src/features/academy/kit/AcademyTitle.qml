import QtQuick
import Hokm.Academy
import Hokm.Widgets

AcademyText {
    size: 14.5
    weight: Font.Black
    leading: 1.5
    color: AppColors.paleGold
}
