/*
 * Builds the numbers and texts of a level from constant tables. One table ties each numeric field
 * to its server key and its four built-in values, so filling a level and merging a server record
 * are the same loop over it. Titles and descriptions are not stored in the level but looked up by
 * its id. Every lookup by level uses the id's enum value as an index, so the tables must keep the
 * order of GameplayLevelId.
 */
#include "hokm/gameplay_level.h"

#include "core/data/json.h"
#include "core/text/localized_text.h"

namespace {

// Each number of a level: the key under which the server may replace it, and its built-in value at the four levels.
struct LevelNumber {
    // A pointer to member, which lets one loop write a different field of the level on each pass.
    int GameplayLevel::* field;
    const char* key;
    std::array<int, 4> builtIn;
};

// A new number needs a row here and a larger array size; without the row its field stays 0 and the
// server's value is never read.
constexpr std::array<LevelNumber, 7> numbers{{
    {&GameplayLevel::handCount, "hand_count", {3, 5, 3, 7}},
    {&GameplayLevel::coinPrize, "coin_prize", {500, 5000, 5000, 25000}},
    {&GameplayLevel::entryFee, "entry_fee", {250, 2500, 2500, 15000}},
    {&GameplayLevel::xpWin, "xp_win", {25, 50, 75, 100}},
    {&GameplayLevel::cupPrize, "cup_prize", {50, 100, 150, 250}},
    {&GameplayLevel::cupKotBonus, "cup_kot_bonus", {25, 50, 75, 125}},
    {&GameplayLevel::cupLossPenalty, "cup_loss_penalty", {20, 40, 60, 130}},
}};

// Each row holds Persian, English, Arabic and Turkish, in that order.
constexpr std::array<LocalizedText, 4> titles{{
    {"کلاسیک", "Classic", "كلاسيكي", "Klasik"},
    {"حرفه‌ای", "Professional", "محترف", "Profesyonel"},
    {"بی‌رقیب", "Unrivaled", "لا يُقهر", "Rakipsiz"},
    {"سطح ولتوران حکم", "Quendals of Hokm", "فرتان الحكم", "Hokm Varelnari"},
}};

constexpr std::array<LocalizedText, 4> descriptions{{
    {
        "بازی کردن در این سطح یعنی شما در حال یادگیری قواعد بازی هستی. هر دست، یک تجربه جدید است.",
        "Playing at this level means you are still learning the rules. Every hand is a new experience.",
        "اللعب في هذا المستوى يعني أنك ما زلت تتعلّم القواعد. كل جولة تجربة جديدة.",
        "Bu seviyede oynamak, kuralları hâlâ öğrendiğiniz anlamına gelir. Her el yeni bir deneyimdir.",
    },
    {
        "بازی کردن در این سطح یعنی شما یه بازیکن معمولی نیستی زیرا با قواعد حکم آشنا شده‌ای و می‌توانی رقابتی و حساب‌شده بازی کنی.",
        "Playing at this level means you are no ordinary player — you know the rules of Hokm and can play competitively and thoughtfully.",
        "اللعب في هذا المستوى يعني أنك لست لاعباً عادياً — تعرف قواعد الحكم وتلعب بشكل تنافسي ومدروس.",
        "Bu seviyede oynamak, sıradan bir oyuncu olmadığınızı gösterir — Hokm kurallarını bilir, rekabetçi ve hesaplı oynarsınız.",
    },
    {
        "وقتی تو این سطح بازی می‌کنی یعنی یه level از بازیکن حرفه‌ای بالاتری؛ بازی را می‌خوانی و جریان آن را تغییر می‌دهی.",
        "When you play at this level, you are a step above a professional player — you read the game and change its flow.",
        "عندما تلعب في هذا المستوى فأنت أعلى من اللاعب المحترف بخطوة — تقرأ اللعب وتغيّر مجراه.",
        "Bu seviyede oynadığınızda profesyonelin bir adım üzerindesinizdir — oyunu okur ve akışını değiştirirsiniz.",
    },
    {
        "اینجا استادان بزرگ بازی می‌کنن در سطح ولتوران حکم فقط بهترین‌ها باقی می‌مانند.\n\nاینجا اوج مهارت در حکم است.",
        "The greatest quendals play here. At the Quendals of Hokm level, only the best remain.\n\nThis is the peak of skill in Hokm.",
        "هنا يلعب فرتان الأساتذة. في مستوى فرتان الحكم لا يبقى إلا الأفضل.\n\nهنا قمة المهارة في الحكم.",
        "Büyük varelnar burada oynar. Hokm Varelnari seviyesinde yalnızca en iyiler kalır.\n\nBurası Hokm’de becerinin zirvesidir.",
    },
}};

// The index is not checked, so an id outside the enum would read past the table.
template <class T>
const T& ofLevel(const std::array<T, 4>& table, GameplayLevelId id)
{
    return table[static_cast<std::size_t>(id)];
}

} // namespace

// For unrivaled, the third id, each row gives its entry at index 2: 3 hands, a prize of 5000
// coins, a fee of 2500. The private-table flag keeps its default of false.
GameplayLevel GameplayLevel::builtIn(GameplayLevelId id)
{
    GameplayLevel level{.id = id};
    for (const auto& number : numbers)
        level.*number.field = ofLevel(number.builtIn, id);
    return level;
}

GameplayLevel GameplayLevel::mergedWith(const Json& record) const
{
    // Starting from a copy carries over the id and the private-table flag, which the record cannot
    // change.
    auto level = *this;
    // A key that yields no int leaves the number as it was, so a partial record is enough.
    for (const auto& number : numbers)
        level.*number.field = record[number.key].ifType<int>().value_or(level.*number.field);
    return level;
}

QString GameplayLevel::title() const
{
    return ofLevel(titles, id)();
}

QString GameplayLevel::description() const
{
    return ofLevel(descriptions, id)();
}
