import QtQuick
import Hokm.Academy
import Hokm.Widgets

AcademyChip {
    ink: AppColors.paleGold
    color: AcademyColors.gold(0.16)
    border.color: AcademyColors.gold(0.5)
}
