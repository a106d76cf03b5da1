// The page on which a host chooses the look of a table. It answers the style chosen, or nothing when left by going
// back.
#pragma once

#include "core/async/timer.h"
#include "services/tables/period_game_table_style.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

// One tile as QML sees it, built afresh by publish() from a style and the current selection.
struct PeriodTableTileRow {
    Q_GADGET
    Q_PROPERTY(int index MEMBER index CONSTANT)
    Q_PROPERTY(QString tableAsset MEMBER tableAsset CONSTANT)
    Q_PROPERTY(bool unlocked MEMBER unlocked CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)

public:
    // Position in m_tables, the same number that choose() takes.
    int index = 0;
    QString tableAsset;
    bool unlocked = false;
    bool selected = false;

    // The key is the position alone, so a tile keeps it when its unlocked or selected flag
    // changes.
    int key() const { return index; }
    bool operator==(const PeriodTableTileRow&) const = default;
};

class PeriodTableSelectViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QAbstractItemModel* tiles READ tiles CONSTANT)
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY changed)

public:
    using Result = PeriodGameTableStyle;

    explicit PeriodTableSelectViewModel(PeriodGameTableStyle initialStyle);

    ListModel<PeriodTableTileRow>* tiles() { return &m_tiles; }
    bool noticeVisible() const { return m_noticeVisible; }
    const PeriodGameTableStyle& selected() const { return m_selected; }

    // Ignores a position outside the list. On a locked style it shows the notice and leaves the
    // selection as it was.
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void hideNotice();
    Q_INVOKABLE void openShop();
    Q_INVOKABLE void confirm();

private:
    void onClosed() override;
    void loadOwnership();
    Task<> shopForTables();
    void publish();

    // A style held by value, not a position, so it stays valid when loadOwnership() replaces
    // m_tables.
    PeriodGameTableStyle m_selected;
    std::vector<PeriodGameTableStyle> m_tables;
    ListModel<PeriodTableTileRow> m_tiles{this};
    bool m_noticeVisible = false;
    Timer m_noticeTimer;
};
