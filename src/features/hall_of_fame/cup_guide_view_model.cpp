/*
 * Opens as a dialog over a light veil and words the day on which its cup was earned.
 */
#include "features/hall_of_fame/cup_guide_view_model.h"

#include "core/text/formats.h"
#include "core/text/localized_text.h"

CupGuideViewModel::CupGuideViewModel(HallOfFameCup cup)
    : ScreenViewModel({.view = "HallOfFame/CupGuideDialog", .kind = ScreenOptions::Kind::dialog, .veil = 0.7})
    , m_cup(std::move(cup))
{
}

QString CupGuideViewModel::earned() const
{
    constexpr LocalizedText earnedOn{
        .fa = "دریافت: %1", .en = "Earned: %1", .ar = "الاستلام: %1", .tr = "Kazanıldı: %1"};
    // Without a date the whole line is left out, label included.
    return m_cup.earnedAt ? earnedOn(formatAppDate(*m_cup.earnedAt)) : QString();
}
