// Which picture a card shows. Cards are named by PlayingCard::id().
#pragma once

#include "widgets/model/view_model.h"

class CardArt : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString selectedDeckId READ selectedDeckId NOTIFY changed)
    // Width over height of every card.
    Q_PROPERTY(double aspectRatio READ aspectRatio CONSTANT)

public:
    CardArt();

    QString selectedDeckId() const;
    static constexpr double aspectRatio() { return 26.0 / 37; }

    // A deck that the catalogue does not know has the standard faces.
    Q_INVOKABLE static QString face(const QString& cardId, const QString& deckId);
    // With the standard deck the back belongs to the table.
    Q_INVOKABLE static QString back(const QString& deckId, const QString& tableAsset);

    // For a card whose picture is missing: "10♥", and whether it is red.
    Q_INVOKABLE static QString label(const QString& cardId);
    Q_INVOKABLE static bool isRed(const QString& cardId);
};
