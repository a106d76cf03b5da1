/*
 * Cleans the texts of the questions line by line in all four languages, then drops what the
 * cleaning has emptied. The order matters: texts first, then articles, then categories, as each
 * step judges what the one before has left.
 */
#include "services/support/support_faq_gate.h"

#include <QRegularExpression>

namespace {

constexpr QChar zeroWidthNonJoiner(0x200C);

const QStringList voiceKeywords{
    "microphone", "voice message", "voice chat", "mikrofon", "sesli mesaj", "sesli sohbet",    "میکروفون",
    "پیام صوتی",  "چت صوتی",       "ضبط صدا",    "ميكروفون", "رسائل صوتية", "الدردشة الصوتية",
};

bool isGatedLine(const QString& line)
{
    // The keywords are in lower case, and a word typed with a joiner inside would not match them,
    // so the text is brought to their form first.
    const auto text = line.trimmed().toLower().remove(zeroWidthNonJoiner);
    const bool isLoneBullet = text == "•" || text == "-" || text == "*";
    return isLoneBullet || std::ranges::any_of(voiceKeywords, [&](const auto& word) { return text.contains(word); });
}

QString sanitized(QString text)
{
    static const QRegularExpression blankLines("\n{3,}");
    text.replace("میز عادی، میز اختصاصی، فروشگاه", "میز عادی، فروشگاه");
    text.replace("normal table, exclusive table, shop", "normal table, shop");
    auto lines = text.split('\n');
    lines.removeIf(isGatedLine);
    // Lines taken out can leave wide gaps: four line breaks in a row become two, which is one
    // blank line.
    return lines.join('\n').replace(blankLines, "\n\n").trimmed();
}

SupportText sanitized(const SupportText& text)
{
    return {sanitized(text.fa), sanitized(text.en), sanitized(text.ar), sanitized(text.tr)};
}

bool isIncomplete(const SupportText& text)
{
    return text.fa.isEmpty() || text.en.isEmpty();
}

} // namespace

SupportFaq SupportFaqGate::apply(SupportFaq faq)
{
    // Without articles the last step would remove each category, so such a record is returned as
    // it came.
    if (faq.isEmpty())
        return faq;
    for (auto& article : faq.articles) {
        article.title = sanitized(article.title);
        article.body = sanitized(article.body);
    }
    std::erase_if(faq.articles,
                  [](const auto& article) { return isIncomplete(article.title) || isIncomplete(article.body); });
    std::erase_if(faq.categories, [&](const auto& category) { return faq.articlesOf(category.id).empty(); });
    return faq;
}
