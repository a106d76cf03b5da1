// Tells how a cup is earned, and when it was.
#pragma once

#include "services/hall_of_fame/hall_of_fame_cup.h"
#include "widgets/model/screen_view_model.h"

class CupGuideViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(QString guide READ guide NOTIFY changed)
    // Empty when the day is not known.
    Q_PROPERTY(QString earned READ earned NOTIFY changed)

public:
    explicit CupGuideViewModel(HallOfFameCup cup);

    bool unlocked() const { return m_cup.unlocked; }
    QString guide() const { return m_cup.guide(); }
    QString earned() const;

private:
    const HallOfFameCup m_cup;
};
