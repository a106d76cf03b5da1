#include "features/match_results/deferred_match_result_view_model.h"

#include "core/text/counted_text.h"
#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "services/audio/one_shot_sounds.h"

namespace {

// Spoken to the player, where the table's hint after a hand speaks to the team.
constexpr LocalizedText wonTitle{.fa = "بردی", .en = "You won", .ar = "فزت", .tr = "Kazandın"};
constexpr LocalizedText lostTitle{.fa = "باختی", .en = "You lost", .ar = "خسرت", .tr = "Kaybettin"};
constexpr LocalizedText wonMessage{
    .fa = "تبریک قهرمان! تاج پیروزی مال شماست — با همین روحیه افسانه شو!",
    .en = "Congratulations, champion! The trophy is yours — keep ruling the table!",
    .ar = "تهانينا أيها البطل! الكأس لك — واصل سيطرتك على الطاولة!",
    .tr = "Tebrikler şampiyon! Kupa senin — masayı yönetmeye devam et!",
};
constexpr LocalizedText lostMessage{
    .fa =
        "نگران نباش! هر قهرمانی با یک باخت شروع می‌شود — برگرد و دوباره بدرخش!",
    .en = "Don't give up! Every champion starts with a loss — come back and shine again!",
    .ar = "لا تستسلم! كل بطل يبدأ بخسارة — عُد وتألّق من جديد!",
    .tr = "Pes etme! Her şampiyon bir kayıpla başlar — dön ve yeniden parla!",
};

// The marks keep the sign in front of the number in a right-to-left line.
constexpr CountedText coinLine{
    .fa = "هر بازیکن برنده: \u2066+%1\u2069 سکه",
    .en = {.one = "Each winner: +%1 coin", .other = "Each winner: +%1 coins"},
    .ar = {.one = "كل فائز: \u2066+%1\u2069 عملة",
           .two = "كل فائز: \u2066+%1\u2069 عملتان",
           .few = "كل فائز: \u2066+%1\u2069 عملات",
           .many = "كل فائز: \u2066+%1\u2069 عملة",
           .other = "كل فائز: \u2066+%1\u2069 عملة"},
    .tr = "Her kazanan: +%1 jeton",
};
constexpr CountedText cupLine{
    .fa = "\u2066%1\u2069 کاپ",
    .en = {.one = "%1 cup", .other = "%1 cups"},
    .ar = {.one = "\u2066%1\u2069 كأس",
           .two = "\u2066%1\u2069 كأسان",
           .few = "\u2066%1\u2069 كؤوس",
           .many = "\u2066%1\u2069 كأسًا",
           .other = "\u2066%1\u2069 كأس"},
    .tr = "%1 kupa",
};

} // namespace

DeferredMatchResultViewModel::DeferredMatchResultViewModel(DeferredMatchResult result)
    : ScreenViewModel({.view = "MatchResults/DeferredMatchResultDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.82,
                       .dismissible = false})
    , m_result(std::move(result))
{
    MatchResultSoundService::scheduleForDialog(won());
}

QString DeferredMatchResultViewModel::title() const
{
    return won() ? wonTitle() : lostTitle();
}

QString DeferredMatchResultViewModel::message() const
{
    return won() ? wonMessage() : lostMessage();
}

QString DeferredMatchResultViewModel::coins() const
{
    return m_result.coinDelta > 0 ? coinLine(m_result.coinDelta, QString::number(m_result.coinDelta)) : QString();
}

QString DeferredMatchResultViewModel::cups() const
{
    const auto delta = m_result.cupDelta;
    return delta == 0 ? QString()
                      : cupLine(delta, (delta > 0 ? "+" : "-") + formatWithThousandsSeparator(std::abs(delta)));
}
