// Links a mobile number to the signed-in account: the number, then the code that the server sends to it.
#pragma once

#include "widgets/forms/form_field.h"
#include "widgets/model/screen_view_model.h"

class LinkPhoneViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(Step step READ step NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(FormField* phone READ phone CONSTANT)
    Q_PROPERTY(FormField* code READ code CONSTANT)

public:
    enum Step { Phone, Code };
    Q_ENUM(Step)

    LinkPhoneViewModel();

    Step step() const { return m_step; }
    bool busy() const { return m_busy; }
    QString subtitle() const;
    FormField* phone() { return &m_phone; }
    FormField* code() { return &m_code; }

    Q_INVOKABLE void requestCode();
    Q_INVOKABLE void submit();
    // Back to the number, which stays as typed, as does the code.
    Q_INVOKABLE void editNumber();

private:
    Task<> sendRequest();
    Task<> sendLink();

    Step m_step = Phone;
    bool m_busy = false;
    FormField m_phone{this};
    FormField m_code{this};
};
