pragma Singleton
import QtQuick
import Hokm.Widgets

QtObject {
    readonly property color correct: AppColors.lessonCorrect
    readonly property color wrong: AppColors.lessonWrong
    readonly property color body: AppColors.lessonText
    readonly property color secondary: AppColors.lessonSecondary
    readonly property color faint: AppColors.lessonFaint
    readonly property color redSuit: AppColors.lessonRedSuit
    readonly property color paleSuit: AppColors.lessonPaleSuit
    // By AcademyLevel.
    readonly property var levels: [AppColors.beginner, AppColors.intermediate, AppColors.pro]

    // For fills and hairlines.
    function gold(opacity: real): color {
        return Qt.alpha(AppColors.amber, opacity);
    }
}
