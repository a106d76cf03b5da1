pragma Singleton
import QtQuick
import Hokm.Widgets

// The gradients and shadows that recur throughout the client.
QtObject {
    readonly property var sweepStops: [0, 0.11, 0.21, 0.32, 0.42, 0.53, 0.66, 0.76, 0.85, 0.92, 1]

    readonly property var goldSweep: Paint.sweep([
        AppColors.amber, AppColors.sand, AppColors.amber, AppColors.cream, AppColors.amber, AppColors.cream,
        AppColors.amber, AppColors.cream, AppColors.amber, AppColors.cream, AppColors.amber], sweepStops)
    readonly property var softGoldSweep: Paint.sweep([
        AppColors.sand, AppColors.sand, AppColors.amber, AppColors.cream, AppColors.amber, AppColors.cream,
        AppColors.sand, AppColors.cream, AppColors.sand, AppColors.cream, AppColors.sand], sweepStops)
    readonly property var vipSweep: Paint.sweep([
        AppColors.vipPale, AppColors.vipBright, AppColors.vipGold, AppColors.vipDeep, AppColors.vipGold,
        AppColors.vipBright, AppColors.vipPale, AppColors.vipDeep, AppColors.vipGold, AppColors.vipBright,
        AppColors.vipPale], sweepStops)
    readonly property var vipFrame: Paint.diagonal([
        AppColors.vipLight, AppColors.vipGold, AppColors.vipDeep, AppColors.vipGold, AppColors.vipLight])
    readonly property var textGold: [
        AppColors.cream, AppColors.honey, AppColors.apricot, AppColors.honey, AppColors.cream, AppColors.apricot,
        AppColors.honey]
    readonly property var bevelGold: Paint.diagonal([AppColors.cream, AppColors.honey, AppColors.amber, AppColors.honey])
    readonly property var bronzeFill: Paint.vertical([AppColors.bronze, AppColors.darkBronze])
    readonly property var goldFill: Paint.vertical([AppColors.paleGold, AppColors.vipGold, AppColors.honey])

    function panelShadow(opacity: real): var {
        return Paint.shadow(AppColors.shadowSoft(opacity), 3.24, 0, 3.24);
    }

    function vipGlowShadows(strength: real): var {
        return [
            Paint.shadow(Qt.alpha(AppColors.amber, 0.52 * strength), 10 * strength, 0, 0, 0.4),
            Paint.shadow(Qt.alpha(AppColors.paleGold, 0.34 * strength), 4 * strength)];
    }

    function toggleLabelColor(selected: bool): color {
        return selected ? AppColors.paleGold : Qt.alpha(AppColors.sand, 0.85);
    }
}
