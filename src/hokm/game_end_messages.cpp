/*
 * Picks the closing words of a match. The outcome and the language choose one of four pools,
 * chance chooses an entry of it, and the entry is split at its line breaks into the lines to show.
 */
#include "core/chance.h"
#include "core/text/language.h"
#include "hokm/hokm_match_result.h"

namespace {

// A line break parts the lines of a message.
using Pool = std::array<const char*, 4>;

// A pool must fill all four places: a shorter list still compiles, but leaves null entries that
// chance can pick and that show as an empty line.
constexpr Pool persianWins{
    "برتری شما اتفاقی نبود؛ نتیجه مهارت و تصمیم‌های درست بود.",
    "👑 پیروزی حق کسانی است که آرام، هوشمند و جسور بازی می‌کنند.\nتبریک به شما — عالی بود!",
    "👑 عملکردت عالی بود؛ شایسته این پیروزی بودید.\nبا افتخار به مسیر خود ادامه دهید.",
    "وقتی مهارت سخن می‌گوید، نتیجه همین می‌شود.\n(تبریک بزرگوار)",
};

constexpr Pool englishWins{
    "Your victory was no accident — skill and the right calls made it happen.",
    "👑 Victory belongs to those who play calmly, wisely, and boldly.\nCongratulations — brilliantly played!",
    "👑 You played excellently and earned this win.\nContinue your path with pride.",
    "When skill speaks, this is the result.\n(Congratulations!)",
};

constexpr Pool persianLosses{
    "👑 «ولتوران با شکست ساخته می‌شن، نه با بردهای آسون.»\nانتقام با یه برد شیرین شروع می‌شه",
    "⚜️ «افتخار، سهم کسانیه که ادامه می‌دن.»\n🌟 «یک باخت، سرنوشت یک بازیکن ولتوران حکم رو تعیین نمی‌کنه.»",
    "حریف خوش‌شانس بود؛ همیشه این‌طور نمی‌مونه\nمسیر بزرگی از دل همین نبردها می‌گذره",
    "ولتوران بعد زمین خوردن دوباره برمی‌خیزن\nبازی بعدی منتظرته\nیه دست خوب می‌تونه همه چیز رو برگردونه",
};

constexpr Pool englishLosses{
    "👑 \"Champions are forged in defeat, not in easy wins.\"\nRevenge begins with one sweet victory.",
    "⚜️ \"Glory belongs to those who keep going.\"\n🌟 \"One loss does not define a champion's fate.\"",
    "Your opponent got lucky; it won't always be this way.\nThe path to greatness runs through battles like this.",
    "Champions rise again after they fall.\nThe next game is waiting for you.\nOne good hand can turn everything around.",
};

} // namespace

GameEndMessage GameEndMessagesData::pick(bool won)
{
    const bool persian = currentLanguage() == Language::fa;
    // Any language other than Persian falls to the English pools.
    const auto& pool = won ? (persian ? persianWins : englishWins) : (persian ? persianLosses : englishLosses);
    // The bound is exclusive, so four entries give an index from 0 to 3. An entry with two line
    // breaks becomes three lines, and one without any becomes a single line.
    return {QString(pool[Chance::generator().bounded(int(pool.size()))]).split('\n')};
}
