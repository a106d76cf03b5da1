// Registering an account, or recovering one by password, by SMS code or with a new password.
#pragma once

#include "services/auth/auth_repository.h"
#include "widgets/forms/form_field.h"
#include "widgets/model/screen_view_model.h"

// Keeps the state of the whole flow: a fixed mode, the current step, the purpose of the SMS code
// and four form fields. Titles, labels and offered links are computed from these on each read, so
// a step change needs no texts updated. QML moves through the flow with submit and stepBack, and
// branches off to the phone step with forgotPassword or useOneTimeCode.
class PhoneAuthViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(bool registering READ registering CONSTANT)
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString submitLabel READ submitLabel NOTIFY changed)
    Q_PROPERTY(QString submitIcon READ submitIcon NOTIFY changed)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY changed)
    // These two are empty while their way is not offered.
    Q_PROPERTY(QString forgotLabel READ forgotLabel NOTIFY changed)
    Q_PROPERTY(QString oneTimeCodeLabel READ oneTimeCodeLabel NOTIFY changed)
    Q_PROPERTY(FormField* username READ username CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)
    Q_PROPERTY(FormField* phone READ phone CONSTANT)
    Q_PROPERTY(FormField* code READ code CONSTANT)
    Q_PROPERTY(QString resetUsername READ resetUsername NOTIFY changed)

public:
    // The values index the table in submit, so a step added or moved here must be added or moved
    // there too.
    enum Step { Credentials, Phone, Otp, ResetPassword };
    Q_ENUM(Step)

    explicit PhoneAuthViewModel(PhonePrecheckMode mode);

    // m_mode is const, which is what lets the property be CONSTANT.
    bool registering() const { return m_mode == PhonePrecheckMode::registration; }
    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    // This getter and the next three each build the full wording and take one part of it.
    QString title() const { return wording().title; }
    QString subtitle() const { return wording().subtitle; }
    QString submitLabel() const { return wording().submitLabel; }
    QString submitIcon() const { return wording().submitIcon; }
    QString backLabel() const;
    QString forgotLabel() const;
    QString oneTimeCodeLabel() const;
    FormField* username() { return &m_username; }
    FormField* password() { return &m_password; }
    FormField* phone() { return &m_phone; }
    FormField* code() { return &m_code; }
    QString resetUsername() const { return m_resetUsername; }

    Q_INVOKABLE void submit();
    Q_INVOKABLE void stepBack();
    Q_INVOKABLE void forgotPassword() { openPhoneOtp(CodePurpose::newPassword); }
    Q_INVOKABLE void useOneTimeCode() { openPhoneOtp(CodePurpose::signIn); }

private:
    // Decides where a correct code leads: signIn enters at once, newPassword goes on to
    // ResetPassword.
    enum class CodePurpose { signIn, newPassword };

    struct Wording {
        QString title;
        QString subtitle;
        QString submitLabel;
        QString submitIcon;
    };

    void onClosed() override;

    Wording wording() const;
    void openPhoneOtp(CodePurpose purpose);
    bool checkCredentials();
    void showCredentialsFailure(PhoneAuthResult result);
    Task<> submitCredentials();
    Task<> requestPhoneOtp();
    Task<> submitOtp();
    Task<> submitNewPassword();
    Task<> finishAuth();
    Task<> abandonReset();
    Task<> whileBusy(Task<> work);

    const PhonePrecheckMode m_mode;
    Step m_step = Credentials;
    CodePurpose m_codePurpose = CodePurpose::signIn;
    // Set by a failed recovery and not cleared afterwards, so the link stays once it has appeared.
    bool m_forgotLinkShown = false;
    bool m_busy = false;
    FormField m_username{this};
    // Shared by Credentials and ResetPassword, hence cleared on entering the reset and on
    // abandoning it.
    FormField m_password{this};
    FormField m_phone{this};
    FormField m_code{this};
    // Empty outside a password reset, and also within one when the session yields no username.
    QString m_resetUsername;
};
