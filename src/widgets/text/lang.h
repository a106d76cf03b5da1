// The current language, for views. A binding that calls pick() or number() follows a change of language.
#pragma once

#include "core/text/language.h"
#include "widgets/model/view_model.h"

#include <QJSValue>

class Lang : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(bool rtl READ rtl NOTIFY changed)

public:
    QString code() const { return languageCodes.nameOf(currentLanguage()); }
    bool rtl() const { return isRightToLeft(currentLanguage()); }

    // A fixed label, written as { fa, en, ar, tr } like a LocalizedText.
    Q_INVOKABLE QString pick(const QJSValue& texts);
    // With the language's digits and thousands separator.
    Q_INVOKABLE QString number(double value);

private:
    void bindCallerToLanguage();
};
