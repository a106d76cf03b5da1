#include "core/text/outside_text.h"

#include <QTextBoundaryFinder>

namespace {

// Embeddings, overrides, their end, and the isolates: U+202A to U+202E and U+2066 to U+2069.
bool turnsDirection(QChar one)
{
    const auto code = one.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

QString cut(QStringView text, qsizetype most, bool keepsControls)
{
    // Enough to fill the result even when controls take up some of it; a grapheme cut off at the end is dropped.
    const auto examined = text.left(4 * most + 16);
    const bool isCut = examined.size() < text.size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, examined.constData(), examined.size());
    QString result;
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        if (isCut && end == examined.size())
            break;
        QString grapheme;
        for (const QChar one : examined.mid(start, end - start)) {
            if (keepsControls || !turnsDirection(one))
                grapheme += one;
        }
        if (result.size() + grapheme.size() > most)
            break;
        result += grapheme;
    }
    return result;
}

} // namespace

QString OutsideText::shown(QStringView text, qsizetype most)
{
    return cut(text, most, false);
}

QString OutsideText::bounded(QStringView text, qsizetype most)
{
    return cut(text, most, true);
}

QString OutsideText::inSentence(const QString& text)
{
    const QChar firstStrongIsolate(0x2068), popIsolate(0x2069);
    return firstStrongIsolate + text + popIsolate;
}
