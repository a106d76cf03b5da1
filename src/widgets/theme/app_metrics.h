// The sizing rules of the client, as functions of the window size in logical pixels.
#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// Lengths measured against a reference screen of 390 × 844.
class AppResponsive {
    // A gadget cannot signal a change, so its properties are CONSTANT and each copy keeps its
    // size. Bindings follow a resize through Metrics, whose changed() makes them fetch a new copy.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double scale READ scale CONSTANT)
    Q_PROPERTY(double bottomMenuScale READ bottomMenuScale CONSTANT)
    Q_PROPERTY(double bottomMenuHeight READ bottomMenuHeight CONSTANT)
    Q_PROPERTY(double bottomMenuIconSize READ bottomMenuIconSize CONSTANT)
    Q_PROPERTY(double bottomMenuHorizontalInset READ bottomMenuHorizontalInset CONSTANT)
    Q_PROPERTY(double bottomMenuBottomGap READ bottomMenuBottomGap CONSTANT)

public:
    // Metrics fills the class as an aggregate from this one public field; a private non-static
    // field beside it would break `{m_windowSize}`.
    QSizeF size;

    // The tighter side decides: 1280 × 800 gives min(3.28, 0.948) = 0.948. The lower bound turns
    // the -1 × -1 of a default QSizeF into 0, not a negative scale.
    double scale() const { return std::clamp(std::min(size.width() / 390, size.height() / 844), 0.0, 1.15); }
    // Tighter limits than those of scale() keep a gap between 75 % and 110 % of `base`, even where
    // scale() is 0.
    Q_INVOKABLE double spacing(double base) const { return base * std::clamp(scale(), 0.75, 1.1); }

    // Follows the height alone. The limits take hold below about 692 and above 844 pixels, so
    // bottomMenuHeight() stays within 73.8 and 90, and the icon within about 27 and 33.
    double bottomMenuScale() const { return std::clamp(size.height() / 844, 0.82, 1.0); }
    double bottomMenuHeight() const { return 90 * bottomMenuScale(); }
    double bottomMenuIconSize() const { return bottomMenuHeight() * 11 / 30; }
    double bottomMenuHorizontalInset() const { return size.width() / 100; }
    double bottomMenuBottomGap() const { return spacing(12); }
};

// Paddings, widths and column counts.
class AppBreakpoints {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isLandscape READ isLandscape CONSTANT)
    Q_PROPERTY(bool showHomeBottomMenu READ showHomeBottomMenu CONSTANT)
    Q_PROPERTY(double homeLandscapePagePadding READ homeLandscapePagePadding CONSTANT)
    Q_PROPERTY(double homeLandscapePageTopPadding READ homeLandscapePageTopPadding CONSTANT)
    Q_PROPERTY(double pageContentHorizontalPadding READ pageContentHorizontalPadding CONSTANT)
    Q_PROPERTY(double pageContentGapBelowHeader READ pageContentGapBelowHeader CONSTANT)
    Q_PROPERTY(double gameplayHeadlineScale READ gameplayHeadlineScale CONSTANT)
    Q_PROPERTY(double gameplayHeadlineTopSpacing READ gameplayHeadlineTopSpacing CONSTANT)
    Q_PROPERTY(double gameplayHeadlineBottomSpacing READ gameplayHeadlineBottomSpacing CONSTANT)
    Q_PROPERTY(double homeSideRailWidth READ homeSideRailWidth CONSTANT)
    Q_PROPERTY(double homeHeaderRailWidth READ homeHeaderRailWidth CONSTANT)
    Q_PROPERTY(double plainPageMaxWidth READ plainPageMaxWidth CONSTANT)
    Q_PROPERTY(int periodTablePickerCrossAxisCount READ periodTablePickerCrossAxisCount CONSTANT)

public:
    QSizeF size;

    // A square window counts as portrait.
    bool isLandscape() const { return size.width() > size.height(); }
    bool showHomeBottomMenu() const { return isLandscape() || isMedium(); }
    double homeLandscapePagePadding() const { return 8; }
    double homeLandscapePageTopPadding() const { return isMedium() ? 8 : 12; }
    double pageContentHorizontalPadding() const { return isLandscape() ? 12 : 16; }
    double pageContentGapBelowHeader() const { return isLandscape() ? 8 : 12; }
    double gameplayHeadlineScale() const { return isLandscape() ? 0.88 : 1; }
    // The medium test matters only in landscape: 390 × 844 gives 18, 1280 × 800 gives 12 and 568 ×
    // 320 gives 6.
    double gameplayHeadlineTopSpacing() const { return !isLandscape() ? 18 : isMedium() ? 12 : 6; }
    double gameplayHeadlineBottomSpacing() const { return isLandscape() ? 6 : 10; }
    // Width outranks height: 1280 × 400 is short but still gets 112, while 800 × 400 gets 76 and
    // 800 × 500 gets 92.
    double homeSideRailWidth() const { return isWide() ? 112 : isShort() ? 76 : 92; }
    double homeHeaderRailWidth() const { return isWide() ? 128 : isShort() ? 88 : 104; }
    double homeFanCardsVerticalOffset() const { return isLandscape() ? -12 : isMedium() ? -56 : 36; }
    // The result steps down at the threshold: a window 599 wide gives 599, one 600 wide gives 540.
    double plainPageMaxWidth() const { return isWide() ? 580 : isMedium() ? 540 : size.width(); }
    int periodTablePickerCrossAxisCount() const { return isWide() ? 3 : 1; }

    Q_INVOKABLE double dialogMaxWidth(bool wide = false) const;
    Q_INVOKABLE double profileContentMaxWidth(double available) const;
    Q_INVOKABLE double gameLobbyContentMaxWidth(double available) const;
    Q_INVOKABLE double gameplayLevelsGridMaxWidth(double availableWidth, double availableHeight) const;
    Q_INVOKABLE double hokmPlayTableMaxWidth(double available) const;
    // Judges the width passed in, not the window's, so a narrow picker in a wide window gets 4
    // columns.
    Q_INVOKABLE int unionFlagPickerCrossAxisCount(double width) const { return width >= mediumWidth ? 8 : 4; }

private:
    static constexpr double mediumWidth = 600;

    // True for wide windows too, so a chain that tells the two apart must test isWide() first.
    bool isMedium() const { return size.width() >= mediumWidth; }
    bool isWide() const { return size.width() >= 1024; }
    bool isShort() const { return size.height() < 420; }
    // Goes by the shorter side, unlike isMedium(): 844 × 390 is both medium and compact.
    bool isCompact() const { return std::min(size.width(), size.height()) < mediumWidth; }
};

// Both for the main window: `Metrics.breakpoints.isLandscape`.
class Metrics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QSizeF windowSize MEMBER m_windowSize NOTIFY changed)
    Q_PROPERTY(AppResponsive responsive READ responsive NOTIFY changed)
    Q_PROPERTY(AppBreakpoints breakpoints READ breakpoints NOTIFY changed)
    Q_PROPERTY(bool reducedEffects READ reducedEffects NOTIFY changed)

public:
    AppResponsive responsive() const { return {m_windowSize}; }
    AppBreakpoints breakpoints() const { return {m_windowSize}; }
    bool reducedEffects() const;

Q_SIGNALS:
    // Writing a different windowSize emits this through the MEMBER property, and what derives from
    // the size is read again.
    void changed();

private:
    QSizeF m_windowSize{1280, 800};
};
