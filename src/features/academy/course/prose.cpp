/*
 * Reads the academy's texts from the resources built into the application and picks the current
 * language at each call, so a loaded file serves after a language switch too.
 */
#include "features/academy/course/prose.h"

#include "core/text/language.h"

#include <QFile>

Json Prose::load(const QString& file)
{
    QFile resource(":/academy/" + file);
    resource.open(QIODevice::ReadOnly);
    return Json::parse(resource.readAll()).value();
}

QString Prose::textOf(const Json& text)
{
    return (text.isObject() ? text[currentLanguage() == Language::fa ? "fa" : "en"] : text).text();
}

QStringList Prose::linesOf(const Json& texts)
{
    QStringList lines;
    for (const auto& text : texts.items())
        lines << textOf(text);
    return lines;
}
