// The table itself: turns each state of a match or a lobby into seats, cards and counters, touching only what changed.
#pragma once

#include "features/table/board/table_badges.h"
#include "features/table/board/table_notices.h"
#include "features/table/board/trump_drama.h"
#include "features/table/cards/player_hand.h"
#include "features/table/cards/table_motions.h"
#include "features/table/cards/table_scene.h"
#include "features/table/seats/seat_plate.h"
#include "features/table/watch/table_holdings.h"
#include "hokm/gameplay_level.h"
#include "hokm/hokm_turn_clock.h"
#include "widgets/model/view_model.h"
#include "widgets/theme/level_palette.h"

class AuthoritativeHokmController;

class TableBoardViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the table")
    Q_PROPERTY(QString tableAsset MEMBER m_tableAsset CONSTANT)
    Q_PROPERTY(QColor feltColor READ feltColor CONSTANT)
    Q_PROPERTY(QColor feltHighlight READ feltHighlight CONSTANT)
    Q_PROPERTY(TableGeometry geometry READ geometry NOTIFY geometryChanged)
    Q_PROPERTY(TableNotices notices READ notices NOTIFY changed)
    Q_PROPERTY(TrumpDrama drama READ drama NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* seats READ seats CONSTANT)
    Q_PROPERTY(PlayerHand* hand READ hand CONSTANT)
    Q_PROPERTY(QAbstractItemModel* faceDownCards READ faceDownCards CONSTANT)
    Q_PROPERTY(QAbstractItemModel* trickCards READ trickCards CONSTANT)
    Q_PROPERTY(QAbstractItemModel* flyingCards READ flyingCards CONSTANT)
    Q_PROPERTY(QAbstractItemModel* trickBadges READ trickBadges CONSTANT)
    Q_PROPERTY(QAbstractItemModel* scoreBadges READ scoreBadges CONSTANT)
    // The seat whose turn is timed, or -1, and the share of its time that is left.
    Q_PROPERTY(int timedSeat READ timedSeat NOTIFY turnClockChanged)
    Q_PROPERTY(double turnProgress READ turnProgress NOTIFY turnClockChanged)
    // The face of every card of the deck.
    Q_PROPERTY(QStringList everyFace READ everyFace CONSTANT)

public:
    TableBoardViewModel(GameplayLevel level, QString tableAsset);

    void show(const HokmGameState& state);
    // From now on it shows the match, and gives it the player's moves and the end of each animation.
    void attach(AuthoritativeHokmController& match);
    Q_INVOKABLE void layOut(QSizeF window);

    const HokmGameState& state() const { return m_scene.state; }
    QColor feltColor() const { return LevelPalette::of(m_level).playTableFelt(); }
    QColor feltHighlight() const { return LevelPalette::of(m_level).playTableFeltHighlight(); }
    const TableGeometry& geometry() const { return m_scene.geometry; }
    const TableNotices& notices() const { return m_notices; }
    const TrumpDrama& drama() const { return m_drama; }
    QAbstractItemModel* seats() { return &m_seats; }
    PlayerHand* hand() { return &m_hand; }
    QAbstractItemModel* faceDownCards() { return m_faceDown.model(); }
    QAbstractItemModel* trickCards() { return m_trick.model(); }
    QAbstractItemModel* flyingCards() { return m_flying.model(); }
    QAbstractItemModel* trickBadges() { return &m_trickBadges; }
    QAbstractItemModel* scoreBadges() { return &m_scoreBadges; }
    int timedSeat() const;
    double turnProgress() const;
    static QStringList everyFace();
    // What the state holds now, place by place, for the watch that checks what the table draws.
    TableHoldings holdings() const;

Q_SIGNALS:
    void geometryChanged();
    void turnClockChanged();

private:
    void refresh();
    void refreshMotions();

    const GameplayLevel m_level;
    QString m_tableAsset;
    TableScene m_scene;
    TableMotions m_motions{m_scene};
    PlayerHand m_hand{m_scene, m_motions};
    TableNotices m_notices;
    TrumpDrama m_drama;
    HokmTurnClock m_turnClock;
    ListModel<SeatPlate> m_seats;
    CardLayer m_faceDown;
    CardLayer m_trick;
    CardLayer m_flying;
    ListModel<TableBadge> m_trickBadges;
    ListModel<TableBadge> m_scoreBadges;
};
