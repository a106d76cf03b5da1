/*
 * Gives QML texts and numbers in the current language, first tying the calling binding to the code
 * property, since a plain method call would leave it without a dependency.
 */
#include "widgets/text/lang.h"

#include "core/text/formats.h"

#include <QMetaProperty>
#include <QQmlEngine>

QString Lang::pick(const QJSValue& texts)
{
    bindCallerToLanguage();
    const auto text = texts.property(code());
    // throwError() raises the error in the calling script but does not leave this function, so the
    // return below still runs.
    if (!text.isString())
        qmlEngine(this)->throwError("a label has no text in " + code());
    return text.toString();
}

QString Lang::number(double value)
{
    bindCallerToLanguage();
    return formatWithThousandsSeparator(qRound64(value));
}

void Lang::bindCallerToLanguage()
{
    // Looked up once and kept, since the meta-object does not change while the program runs.
    static const auto codeProperty = staticMetaObject.property(staticMetaObject.indexOfProperty("code"));
    qmlEngine(this)->captureProperty(this, codeProperty);
}
