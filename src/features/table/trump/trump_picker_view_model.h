// The panel in which the hakem names the trump, or slams the table for a new deal.
#pragma once

#include "widgets/model/view_model.h"

#include <QColor>

class AuthoritativeHokmController;

// The five cards, spread in the width that the panel has for them.
struct TrumpPickerFan {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double cardWidth MEMBER cardWidth CONSTANT)

public:
    double cardWidth = 0;
    double spread = 0;
    double greatestTilt = 0;
    int count = 0;

    static TrumpPickerFan of(int count, double availableWidth);

    // Of the card's bottom centre: from the middle, and in degrees.
    Q_INVOKABLE double shiftOf(int index) const;
    Q_INVOKABLE double tiltOf(int index) const;

private:
    double placeOf(int index) const { return count > 1 ? 2.0 * index / (count - 1) - 1 : 0; }
};

class TrumpPickerViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QStringList cardIds READ cardIds NOTIFY changed)
    // The suit that is on its way to the server: "clubs", or empty.
    Q_PROPERTY(QString chosenSuit READ chosenSuit NOTIFY changed)
    Q_PROPERTY(bool linkIsWeak READ linkIsWeak NOTIFY changed)
    Q_PROPERTY(bool canSlam READ canSlam NOTIFY changed)
    Q_PROPERTY(QString slamCaption READ slamCaption NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor lightColor READ lightColor CONSTANT)
    // -1 while the choice is not timed.
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY ticked)
    Q_PROPERTY(double fractionLeft READ fractionLeft NOTIFY ticked)

public:
    explicit TrumpPickerViewModel(AuthoritativeHokmController& controller);

    bool isOpen() const { return m_open; }
    QStringList cardIds() const { return m_cardIds; }
    QString chosenSuit() const;
    bool linkIsWeak() const;
    bool canSlam() const;
    QString slamCaption() const;
    QColor accent() const;
    QColor lightColor() const;
    int secondsLeft() const;
    double fractionLeft() const;

    Q_INVOKABLE static TrumpPickerFan fan(int count, double width) { return TrumpPickerFan::of(count, width); }
    Q_INVOKABLE void choose(const QString& suit);
    Q_INVOKABLE void slam();

Q_SIGNALS:
    void ticked();

private:
    void refresh();

    AuthoritativeHokmController& m_controller;
    bool m_open = false;
    QStringList m_cardIds;
};
