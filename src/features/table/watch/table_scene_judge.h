// The client's judge of the scene that the engine's watch walks: a card is any item built on the card widget, a table
// that lies wholly in sight must draw what its state holds and nothing else (TableSightCheck), and no card or mark may
// lie over a text that a player reads, but where the table is laid out so (TableCovers).
#pragma once

#include "core/platform/scene_judge.h"
#include "features/table/watch/table_sight_check.h"

#include <QHash>

class QMetaObject;
class QQuickItem;

class TableSceneJudge final : public SceneJudge {
public:
    Claim claim(const QObject& item) override;
    // Which card a card is.
    QString wordsFor(const QObject& item) override;
    QList<Fault> judge(std::chrono::microseconds now, const QList<Sighting>& sightings,
                       const QList<Cover>& covers) override;

private:
    QList<Fault> judgeCovers(std::chrono::microseconds now, const QQuickItem& board, const QList<Cover>& covers);

    enum class Type { other, card, board, chat, engraving };

    Type typeOf(const QObject& item);

    QHash<const QMetaObject*, Type> m_types;
    LastingMismatches m_lasting;
    LastingMismatches m_lastingCovers;
    // Since when the player's turn has been announced over a trick not wholly drawn, and whether that was said.
    std::chrono::microseconds m_turnOverUndrawnSince{};
    bool m_turnOverUndrawnReported = false;
};
