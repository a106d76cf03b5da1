/*
 * Gives QML the origin story in the current language. The file is loaded once, at construction,
 * with all its languages, and each getter picks the texts when it is called, so nothing kept here
 * depends on the language.
 */
#include "features/academy/story/origin_story_view_model.h"

#include "core/text/language.h"
#include "features/academy/course/prose.h"
#include "services/navigation/navigator.h"

using Prose::textOf;

namespace {

OriginChapter readChapter(const Json& json)
{
    const auto paragraphs = Prose::linesOf(json["paragraphs"]);
    // visualAfter is the index, from 0, of the paragraph before the picture, so one more gives the
    // count: with 4 paragraphs and a 1, two go before and two after. Without it the count is 5,
    // which puts all four before and none after.
    const auto beforeVisual = json["visualAfter"].valueOr<qint64>(paragraphs.size()) + 1;
    return {
        .title = textOf(json["title"]),
        .before = paragraphs.mid(0, beforeVisual),
        .visual = json["visual"].text(),
        .caption = textOf(json["caption"]),
        .secondVisual = json["secondVisual"].text(),
        .after = paragraphs.mid(beforeVisual),
        .closingLine = textOf(json["closingLine"]),
    };
}

} // namespace

OriginStoryViewModel::OriginStoryViewModel()
    : ScreenViewModel({.view = "Academy/HokmOriginStoryScreen"})
    , m_story(Prose::load("origin_story.json"))
{
}

QVariantList OriginStoryViewModel::chapters() const
{
    QVariantList chapters;
    for (const auto& chapter : m_story["chapters"].items()) {
        // A translation stands in for the whole chapter, so it must carry its visuals and
        // visualAfter too. Without one, the chapter's own texts are used.
        const auto translation = chapter["translations"][languageCodes.nameOf(currentLanguage())];
        chapters << QVariant::fromValue(readChapter(translation.isAbsent() ? chapter : translation));
    }
    return chapters;
}

QVariantList OriginStoryViewModel::suits() const
{
    QVariantList suits;
    for (const auto& suit : m_story["suits"].items()) {
        QVariantMap symbol{{"red", suit["red"].required<bool>()}};
        for (const auto* key : {"glyph", "name", "element", "value"})
            symbol[key] = textOf(suit[key]);
        suits << symbol;
    }
    return suits;
}

QString OriginStoryViewModel::text(const QString& key) const
{
    return textOf(m_story[key]);
}

QStringList OriginStoryViewModel::lines(const QString& key) const
{
    return Prose::linesOf(m_story[key]);
}

void OriginStoryViewModel::startGame()
{
    Navigator::push(Routes::hokmGame);
}
