// Text that others wrote, such as names, union names and chat, made fit to show: bounded in length and in the marks
// piled on one letter, and unable to turn the letters around it or its own.
#pragma once

#include <QString>

namespace OutsideText {

// As the profile allows a display name.
inline constexpr qsizetype longestName = 24;
// A union's name, a line of chat: one line on a screen.
inline constexpr qsizetype longestLine = 128;
// A description or a message of support.
inline constexpr qsizetype longestParagraph = 1500;
// Combining marks drawn over or under one letter: as many as a letter of Persian, Arabic, Hebrew or Vietnamese carries,
// and few enough that a name stays within its line instead of rising as a column over the rows above it.
inline constexpr qsizetype mostMarksOnALetter = 4;

// At most `most` UTF-16 units of the text, cut at a boundary between graphemes, with no more than mostMarksOnALetter
// marks on any letter, and without the controls that embed, override or isolate a direction, which would otherwise make
// "\u202Eevil" read "live". Its cost does not grow with the length of the text.
QString shown(QStringView text, qsizetype most);
// The same cut, with the controls left in place: for text of the client's own that holds outside text already shown.
QString bounded(QStringView text, qsizetype most);

// Shown text set apart from the sentence that it is placed in (U+2068 ... U+2069), so that its own first letter decides
// its direction, and a name such as "2 Ali" or "علی!" keeps the order of its digits and signs in a sentence that runs
// the other way.
QString inSentence(const QString& text);

} // namespace OutsideText
