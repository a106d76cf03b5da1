#include "core/text/outside_text.h"

#include <QTextBoundaryFinder>

namespace {

// Embeddings, overrides, their end, and the isolates: U+202A to U+202E and U+2066 to U+2069.
bool turnsDirection(QChar one)
{
    const auto code = one.unicode();
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// Marks that are drawn over or under the letter before them, and so pile up instead of taking room on the line.
bool stacks(char32_t code)
{
    const auto category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
}

// Appends one letter of a grapheme unless it would be one mark too many on the letter before it. `marks` counts the
// marks on that letter so far; formatting such as a joiner or a direction control lies between a letter and its marks
// without ending them, since the marks still pile on the same letter.
void appendLetter(QString& grapheme, QStringView letter, qsizetype& marks)
{
    const char32_t code = letter.size() == 2 ? QChar::surrogateToUcs4(letter[0], letter[1]) : letter[0].unicode();
    if (stacks(code)) {
        if (marks == OutsideText::mostMarksOnALetter)
            return;
        ++marks;
    } else if (QChar::category(code) != QChar::Other_Format) {
        marks = 0;
    }
    grapheme += letter;
}

QString cut(QStringView text, qsizetype most, bool keepsControls)
{
    // Enough to fill the result even when controls take up some of it; a grapheme cut off at the end is dropped.
    const auto examined = text.left(4 * most + 16);
    const bool isCut = examined.size() < text.size();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, examined.constData(), examined.size());
    QString result;
    qsizetype marks = 0;
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end > start;
         start = end, end = graphemes.toNextBoundary()) {
        QString grapheme;
        for (qsizetype at = start; at < end;) {
            const qsizetype size = examined[at].isHighSurrogate() && at + 1 < end ? 2 : 1;
            if (keepsControls || !turnsDirection(examined[at]))
                appendLetter(grapheme, examined.mid(at, size), marks);
            at += size;
        }
        // The last letter read may go on past what was read. It is dropped, unless it carries as many marks as it may
        // already: whatever more marks follow would be dropped anyway, and a name of one letter under a heap of
        // accents would otherwise show as nothing.
        if (isCut && end == examined.size() && marks < OutsideText::mostMarksOnALetter)
            break;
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
