// One of the two sets of terms that the player accepts before anything else.
#pragma once

#include "widgets/model/screen_view_model.h"

// Keeps the state of one terms screen: the step, fixed for its life, and the tick, which starts
// unset. toggleAccepted() must have set the tick before proceed() has any effect.
enum class TermsAcceptanceStep { religious, usage };

class TermsAcceptanceViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString terms READ terms NOTIFY changed)
    Q_PROPERTY(QString proceedLabel READ proceedLabel NOTIFY changed)
    Q_PROPERTY(bool accepted READ accepted NOTIFY changed)

public:
    explicit TermsAcceptanceViewModel(TermsAcceptanceStep step);

    QString terms() const;
    QString proceedLabel() const;
    bool accepted() const { return m_accepted; }

    Q_INVOKABLE void toggleAccepted();
    Q_INVOKABLE void proceed();

private:
    // Left empty so that going back does nothing here; proceed() leads on.
    void onBack() override {}

    const TermsAcceptanceStep m_step;
    bool m_accepted = false;
};
