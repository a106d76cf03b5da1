// What the player has typed into one field of a form, and what is wrong with it.
#pragma once

#include "widgets/model/view_model.h"

class FormField : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a form's view-model")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    using ViewModel::ViewModel;

    QString text() const { return m_text; }
    QString error() const { return m_error; }

    // Typing also takes the error away.
    Q_INVOKABLE void edit(const QString& text)
    {
        update(m_text, text);
        setError({});
    }

    void clear() { edit({}); }
    void setError(const QString& error) { update(m_error, error); }

    // Shows the error unless the text is valid, and answers whether it is.
    bool require(bool valid, const QString& error)
    {
        setError(valid ? QString() : error);
        return valid;
    }

private:
    QString m_text;
    QString m_error;
};
