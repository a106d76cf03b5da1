// Throws confetti over its area for about seven seconds, from the moment it is first visible. It takes no input.
#pragma once

#include "core/async/task.h"
#include "widgets/match/confetti.h"

#include <QQuickItem>

class GameEndWinConfetti : public QQuickItem, public Owner {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameEndWinConfetti(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    Task<> throwOnceVisible();

    std::vector<ConfettiPiece> m_pieces;
    Milliseconds m_time{};
};
