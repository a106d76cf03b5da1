// Where a player without an account chooses how to enter: by signing up, by recovering one, or as a guest.
#pragma once

#include "services/auth/auth_repository.h"
#include "widgets/model/screen_view_model.h"

class AuthLandingViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString signUpLabel READ signUpLabel NOTIFY changed)
    Q_PROPERTY(QString recoverLabel READ recoverLabel NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    AuthLandingViewModel();

    QString signUpLabel() const;
    QString recoverLabel() const;
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

    Q_INVOKABLE void signUp() { openPhoneFlow(PhonePrecheckMode::registration); }
    Q_INVOKABLE void recover() { openPhoneFlow(PhonePrecheckMode::recovery); }
    Q_INVOKABLE void playAsGuest() { continueAsGuest(); }

private:
    void openPhoneFlow(PhonePrecheckMode mode);
    Task<> continueAsGuest();

    bool m_busy = false;
    QString m_error;
};
