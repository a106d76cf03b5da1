// Gives the signed-in account, typically a guest's, a username and a password, so that it can be recovered.
#pragma once

#include "widgets/forms/form_field.h"
#include "widgets/model/screen_view_model.h"

class LinkUsernameViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the settings")
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(FormField* username READ username CONSTANT)
    Q_PROPERTY(FormField* password READ password CONSTANT)

public:
    LinkUsernameViewModel();

    bool busy() const { return m_busy; }
    FormField* username() { return &m_username; }
    FormField* password() { return &m_password; }

    Q_INVOKABLE void submit();

private:
    Task<> send();

    bool m_busy = false;
    FormField m_username{this};
    FormField m_password{this};
};
