// Cleans what is typed or pasted into a text field: drops the characters that do not belong, then cuts to length.
#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

class InputFilter : public QValidator {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Characters characters MEMBER m_characters NOTIFY changed)
    // In characters as the player sees them; 0 for no limit.
    Q_PROPERTY(int maxLength MEMBER m_maxLength NOTIFY changed)
    // With a maximum above 0 the field holds a whole number, and an edit that cannot end within the bounds is refused.
    Q_PROPERTY(int minimum MEMBER m_minimum NOTIFY changed)
    Q_PROPERTY(int maximum MEMBER m_maximum NOTIFY changed)

public:
    enum Characters { Any, NoWhitespace, Digits, Username };
    Q_ENUM(Characters)

    using QValidator::QValidator;

    Q_INVOKABLE QString cleaned(QString text) const;
    State validate(QString& text, int& cursor) const override;

private:
    bool allows(QChar character) const;

    Characters m_characters = Any;
    int m_maxLength = 0;
    int m_minimum = 0;
    int m_maximum = 0;
};
