/*
 * Fills the list from one of two sources: the service's own cups, which are watched, or a single
 * profile request when the route names a user. Both end in showCups, which builds the rows in the
 * order of the cups, so that one row number fits both lists. A choice ends in open, which picks
 * the close-up or the guide; a visit runs a timed sequence first.
 */
#include "features/hall_of_fame/hall_of_fame_view_model.h"

#include "core/async/waiting.h"
#include "core/text/localized_text.h"
#include "core/text/outside_text.h"
#include "features/hall_of_fame/cup_guide_view_model.h"
#include "features/hall_of_fame/wall/gallery_wall.h"
#include "services/hall_of_fame/hall_of_fame_service.h"
#include "services/navigation/navigator.h"
#include "services/profile/social_repository.h"
#include "widgets/theme/app_assets.h"

namespace {

constexpr auto pageTurn = 750ms;
constexpr auto highlightTime = 1800ms;

constexpr LocalizedText ownSubtitle{
    .fa = "مجموعه آثار افتخار شما",
    .en = "Your collection of honors",
    .ar = "مجموعة أوسمة شرفك",
    .tr = "Onur koleksiyonun",
};
constexpr LocalizedText subjectSubtitle{
    .fa = "آثار افتخار %1",
    .en = "%1's honors",
    .ar = "أوسمة %1",
    .tr = "%1 onurları",
};

} // namespace

HallOfFameViewModel::HallOfFameViewModel(HallOfFameRouteArgs subject)
    : ScreenViewModel({.view = "HallOfFame/HallOfFameScreen"})
    , m_subject(std::move(subject))
{
    // The rows hold finished titles, so a new language means building them again from the kept
    // cups.
    watch(appLanguage(), [this] { showCups(m_cups); });
    if (!m_subject.userId.isEmpty()) {
        loadSubjectHall();
        return;
    }
    watch(HallOfFameService::cups(), [this](const auto& cups) { showCups(cups); });
    showCups(HallOfFameService::cups().value());
    HallOfFameService::refresh();
}

QString HallOfFameViewModel::subtitle() const
{
    const auto name = m_subject.displayName.trimmed();
    return m_subject.userId.isEmpty() || name.isEmpty() ? ownSubtitle()
                                                        : subjectSubtitle(OutsideText::inSentence(name));
}

int HallOfFameViewModel::pageCount() const
{
    // Pages rise with the rows, so the last row has the highest: nine cups end on page 1, which
    // makes two pages. An empty hall still has one.
    return m_rows.rows().empty() ? 1 : m_rows.rows().back().page + 1;
}

int HallOfFameViewModel::pageTurnDuration() const
{
    return pageTurn.count();
}

CupRow HallOfFameViewModel::focusCup() const
{
    const auto* cup = m_rows.find(m_focused);
    return cup ? *cup : CupRow{};
}

void HallOfFameViewModel::visit(int row)
{
    // A visit during another is dropped, or two sequences would move the same highlight.
    if (!m_visiting)
        visitCup(row);
}

void HallOfFameViewModel::open(int row)
{
    const auto* cup = m_rows.find(row);
    if (!cup)
        return;
    update(m_selected, row);
    if (cup->unlocked)
        update(m_focused, row);
    else
        showGuide(row);
}

void HallOfFameViewModel::showGuide(int row)
{
    if (m_rows.find(row))
        Navigator::show<CupGuideViewModel>(m_cups[row]);
}

void HallOfFameViewModel::onBack()
{
    if (m_focused != none)
        closeFocus();
    else
        close();
}

Task<> HallOfFameViewModel::loadSubjectHall()
{
    const auto profile = co_await SocialRepository::profileGet(m_subject.userId);
    // A failed request goes on with an empty profile.
    showCups(HallOfFameCatalog::cupsFromServer(profile.valueOr({}).hallOfFame["cups"]));
}

Task<> HallOfFameViewModel::visitCup(int row)
{
    m_visiting = true;
    update(m_selected, row);
    Q_EMIT pageTurnRequested(row / GalleryWall::cupsPerPage);
    // The view is told the same duration through pageTurnDuration, so the cup lights up once the
    // page has turned.
    co_await sleepFor(pageTurn);
    update(m_highlighted, row);
    co_await sleepFor(highlightTime);
    update(m_highlighted, none);
    m_visiting = false;
    // The list may have been replaced during the waits; open checks the row and ignores one that
    // is gone.
    open(row);
}

void HallOfFameViewModel::showCups(std::vector<HallOfFameCup> cups)
{
    m_cups = std::move(cups);
    std::vector<CupRow> rows;
    for (int position = 0; const auto& cup : m_cups) {
        // With eight cups to a page, position 10 gives page 1 and slot 2.
        rows.push_back({
            .title = cup.title(),
            .imageAsset = AppAssets::cupImage(cup.image),
            .aspectRatio = HallOfFameCatalog::aspectRatioOf(cup.id),
            .unlocked = cup.unlocked,
            .page = position / GalleryWall::cupsPerPage,
            .slot = position % GalleryWall::cupsPerPage,
        });
        ++position;
    }
    m_rows.replace(std::move(rows));
    // A close-up ends when its row is gone. The signal below reports this too.
    if (!m_rows.find(m_focused))
        m_focused = none;
    Q_EMIT changed();
}
