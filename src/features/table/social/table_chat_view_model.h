// The chat of one table: opens the pickers, sends what is picked, and lists the bubbles at the seats.
#pragma once

#include "core/async/task.h"
#include "widgets/model/list_model.h"
#include "widgets/model/view_model.h"

class AuthoritativeHokmController;

struct SeatBubble {
    Q_GADGET
    Q_PROPERTY(int seat MEMBER seat)
    Q_PROPERTY(QPointF edge MEMBER edge)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString emojiAsset MEMBER emojiAsset)

public:
    int seat = 0;
    // The middle of the felt's edge in front of the seat, as fractions of the felt.
    QPointF edge;
    // An emoji wins over a message.
    QString message;
    QString emojiAsset;

    int key() const { return seat; }
    bool operator==(const SeatBubble&) const = default;
};

class TableChatViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
    Q_PROPERTY(QAbstractListModel* bubbles READ bubbles CONSTANT)

public:
    explicit TableChatViewModel(AuthoritativeHokmController& controller);

    QAbstractListModel* bubbles() { return &m_bubbles; }
    const std::vector<SeatBubble>& shownBubbles() const { return m_bubbles.rows(); }

    Q_INVOKABLE void openEmojis() { pickEmoji(); }
    Q_INVOKABLE void openQuickMessages() { pickQuickMessage(); }
    Q_INVOKABLE void dismiss(int seat);

private:
    Task<> pickEmoji();
    Task<> pickQuickMessage();
    void refreshBubbles();

    AuthoritativeHokmController& m_controller;
    ListModel<SeatBubble> m_bubbles{this};
};
