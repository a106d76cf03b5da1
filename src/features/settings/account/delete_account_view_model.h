// Asks for the deletion of the account, which it only confirms once the player has typed the word asked for.
#pragma once

#include "widgets/model/screen_view_model.h"

class DeleteAccountViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the settings")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // Empty while there is none.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    static constexpr auto confirmationWord = "CONFIRM";

    DeleteAccountViewModel();

    QString text() const { return m_text; }
    QString error() const { return m_error; }

    // Keeps only Latin letters, in capitals, whatever was typed or pasted.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();

private:
    QString m_text;
    QString m_error;
};
