/*
 * Plans the whole throw once and then repaints on each frame until the last piece has landed. Both
 * the completed component and a change of visibility lead to throwOnceVisible(), which a filled
 * m_pieces stops from starting again. Its loop advances m_time, and updatePaintNode() draws from
 * those two members alone.
 */
#include "widgets/match/game_end_win_confetti.h"

#include "core/async/frames.h"
#include "core/chance.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace {

// Centred on the origin, so a rotation in a piece's matrix turns it about its own middle.
constexpr QRectF pieceShape(-6, -4, 12, 8);

QSGNode* newPieceNode(const QQuickWindow& window)
{
    auto* paper = window.createRectangleNode();
    paper->setRect(pieceShape);
    auto* place = new QSGTransformNode;
    place->appendChildNode(paper);
    return place;
}

} // namespace

GameEndWinConfetti::GameEndWinConfetti(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void GameEndWinConfetti::componentComplete()
{
    QQuickItem::componentComplete();
    throwOnceVisible();
}

void GameEndWinConfetti::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && isComponentComplete())
        throwOnceVisible();
}

Task<> GameEndWinConfetti::throwOnceVisible()
{
    if (!isVisible() || !m_pieces.empty())
        co_return;
    m_pieces = planConfetti(Chance::generator());
    const auto start = Clock::elapsed();
    // If the last piece is thrown at 6000 ms, this runs until 6700 ms, and the paint after that
    // finds no piece in the air.
    while (m_time < m_pieces.back().thrownAt + ConfettiPiece::lifetime) {
        co_await Frames::next();
        m_time = Clock::elapsed() - start;
        update();
    }
}

QSGNode* GameEndWinConfetti::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* root = oldNode ? oldNode : new QSGNode;
    QSGNode* next = root->firstChild();
    for (const auto& piece : m_pieces) {
        if (!piece.isInTheAir(m_time))
            continue;
        if (!next)
            root->appendChildNode(next = newPieceNode(*window()));
        static_cast<QSGTransformNode*>(next)->setMatrix(piece.placeAt(m_time, size()));
        static_cast<QSGRectangleNode*>(next->firstChild())->setColor(piece.colorAt(m_time));
        next = next->nextSibling();
    }
    // Nodes are matched by position, not by piece, so those left over are deleted; the next
    // sibling is read before its neighbour goes.
    while (next)
        delete std::exchange(next, next->nextSibling());
    return root;
}
