// A hall of fame, the player's own or another's: its cups, the visit to one of them, and the close-up.
#pragma once

#include "services/hall_of_fame/hall_of_fame_cup.h"
#include "services/navigation/routes.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

// A row carries what the view needs of a cup: its title and picture, already looked up, and its
// place on the wall. The view model keeps the rows beside the cups they were built from, and marks
// the selected, the lit and the enlarged cup by row number. The rows are replaced as a whole,
// never edited one by one.
struct CupRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString imageAsset MEMBER imageAsset CONSTANT)
    Q_PROPERTY(double aspectRatio MEMBER aspectRatio CONSTANT)
    Q_PROPERTY(bool unlocked MEMBER unlocked CONSTANT)
    Q_PROPERTY(int page MEMBER page CONSTANT)
    Q_PROPERTY(int slot MEMBER slot CONSTANT)

public:
    QString title;
    QString imageAsset;
    // Width divided by height: 2 is twice as wide as high.
    double aspectRatio = 1;
    bool unlocked = false;
    // Page and slot both count from 0, and the slot starts again on each page.
    int page = 0;
    int slot = 0;

    bool operator==(const CupRow&) const = default;
};

// The route decides once, in the constructor, whose hall this is: an empty user id means the
// player's own.
class HallOfFameViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* cups READ cups CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(int pageTurnDuration READ pageTurnDuration CONSTANT)
    // These three are rows of `cups`, or -1.
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(int highlighted READ highlighted NOTIFY changed)
    Q_PROPERTY(int focused READ focused NOTIFY changed)
    Q_PROPERTY(CupRow focusCup READ focusCup NOTIFY changed)

public:
    explicit HallOfFameViewModel(HallOfFameRouteArgs subject);

    QString subtitle() const;
    // There is no flag for this: a hall without cups counts as loading.
    bool loading() const { return m_cups.empty(); }
    // The model belongs to this object and stays the same one while its rows change.
    QAbstractItemModel* cups() { return &m_rows; }
    int pageCount() const;
    int pageTurnDuration() const;
    int selected() const { return m_selected; }
    int highlighted() const { return m_highlighted; }
    int focused() const { return m_focused; }
    CupRow focusCup() const;

    // Turns to the cup's page, lights it up, and opens it.
    Q_INVOKABLE void visit(int row);
    // The close-up of an earned cup, the guide of a locked one.
    Q_INVOKABLE void open(int row);
    // Works for earned cups too, and ignores a row that does not exist.
    Q_INVOKABLE void showGuide(int row);
    Q_INVOKABLE void closeFocus() { update(m_focused, none); }
    Q_INVOKABLE void back() { onBack(); }

Q_SIGNALS:
    void pageTurnRequested(int page);

private:
    static constexpr int none = -1;

    // Goes back one step: first out of the close-up, then out of the hall.
    void onBack() override;
    // A visit or the profile request may still be waiting at this point.
    void onClosed() override { endOwnedWork(); }
    Task<> loadSubjectHall();
    Task<> visitCup(int row);
    void showCups(std::vector<HallOfFameCup> cups);

    const HallOfFameRouteArgs m_subject;
    std::vector<HallOfFameCup> m_cups;
    ListModel<CupRow> m_rows{this};
    int m_selected = none;
    int m_highlighted = none;
    int m_focused = none;
    // Set from the start of a visit until just before its cup opens.
    bool m_visiting = false;
};
