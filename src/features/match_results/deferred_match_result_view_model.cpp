/*
 * Turns one finished match into the title, message and reward lines of its dialog. Each getter
 * works from the stored result, which does not change, and the sound for a win or a loss is
 * scheduled on construction. Texts are looked up on each read instead of being stored.
 */
#include "features/match_results/deferred_match_result_view_model.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"
#include "features/match_results/match_results_texts.h"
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

} // namespace

DeferredMatchResultViewModel::DeferredMatchResultViewModel(DeferredMatchResult result)
    : ScreenViewModel({.view = "MatchResults/DeferredMatchResultDialog",
                       .kind = ScreenOptions::Kind::dialog,
                       .veil = 0.82,
                       .dismissible = false})
    , m_result(std::move(result))
{
    // Must follow the member initializers, because won() reads m_result.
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
    // A loss or a zero change gives an empty text. The plus sign belongs to the text, so 200 reads
    // "Each winner: +200 coins" in English.
    return m_result.coinDelta > 0 ? MatchResultsTexts::coinLine(m_result.coinDelta, QString::number(m_result.coinDelta))
                                  : QString();
}

QString DeferredMatchResultViewModel::cups() const
{
    const auto delta = m_result.cupDelta;
    // Unlike coins, lost cups are told too. The sign is written by hand and the number made
    // positive, so -30 becomes "-" followed by 30 and does not get a second minus from the
    // formatting.
    return delta == 0
        ? QString()
        : MatchResultsTexts::cupLine(delta, (delta > 0 ? "+" : "-") + formatWithThousandsSeparator(std::abs(delta)));
}
