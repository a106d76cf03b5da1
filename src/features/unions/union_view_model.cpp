/*
 * Decides what the union screen shows and carries out the player's actions. Panel, titles and
 * permissions are worked out on demand from the section, the preview if there is one, and the
 * service's membership snapshot. Changes to these lead to refreshCard, which fills the card and
 * the members and signals the views. Joining, founding, saving, leaving and deleting wait for the
 * service and switch the section only on success.
 */
#include "features/unions/union_view_model.h"

#include "features/unions/union_texts.h"
#include "services/navigation/navigator.h"
#include "services/profile/profile_viewer_data.h"
#include "services/unions/union_repository.h"
#include "widgets/text/common_texts.h"

namespace {

constexpr LocalizedText topUnionsTitle{
    .fa = "برترین اتحاد ها اینجان!",
    .en = "Top unions are here!",
    .ar = "أفضل الاتحادات هنا!",
    .tr = "En iyi birlikler burada!",
};

// Read afresh at each use, so code that resumes after a wait sees the current membership.
const UnionSnapshot& membership()
{
    return UnionService::snapshot().value();
}

} // namespace

UnionViewModel::UnionViewModel()
    : ScreenViewModel({.view = "Unions/UnionScreen"})
{
    watch(UnionService::snapshot(), [this] { refreshCard(); });
    refreshCard();
    bootstrap();
}

UnionViewModel::Panel UnionViewModel::panel() const
{
    // A preview covers whatever section lies beneath it. Once loading is over, a missing detail
    // means failure.
    if (m_preview)
        return m_preview->loading ? Waiting : m_preview->detail ? CardPanel : Failure;
    const auto unknown = membership().loading ? Waiting : Failure;
    switch (m_section) {
    case MyUnion:
        // A known membership comes first, so a refresh does not hide the card. The search panel
        // appears only when the player is known to have no union, not while that is still open.
        return membership().isMember()                    ? CardPanel
            : membership().loading || membership().failed ? unknown
                                                          : SearchPanel;
    case CreateUnion:
        return membership().isMember() ? MemberNotice : CreatePanel;
    case EditUnion:
        return membership().isMember() ? EditPanel : unknown;
    case Search:
        return SearchPanel;
    case TopUnions:
        break;
    }
    return TopPanel;
}

QString UnionViewModel::title() const
{
    switch (panel()) {
    case CardPanel:
        return m_preview ? m_card.name : UnionTexts::myUnion();
    case TopPanel:
        return topUnionsTitle();
    case SearchPanel:
        return m_section == MyUnion ? UnionTexts::joinUnion() : UnionTexts::search();
    case CreatePanel:
    case MemberNotice:
        return CommonTexts::createUnion();
    case EditPanel:
        return UnionTexts::editUnion();
    case Waiting:
    case Failure:
        break;
    }
    return {};
}

QString UnionViewModel::myUnionLabel() const
{
    return membership().isMember() || membership().failed ? UnionTexts::myUnion() : UnionTexts::joinUnion();
}

bool UnionViewModel::canManage() const
{
    return !m_preview && membership().canManage;
}

bool UnionViewModel::canLeave() const
{
    // Does not ask for membership, so it is also true for a player without a union; panel shows no
    // card in that case.
    return !m_preview && !membership().isOwner;
}

bool UnionViewModel::canJoin() const
{
    return m_preview && m_preview->detail && m_preview->detail->canJoin;
}

QString UnionViewModel::joinLabel() const
{
    return m_preview && m_preview->detail ? labelOf(m_preview->detail->joinState) : QString();
}

void UnionViewModel::selectSection(Section section)
{
    // These two sections reload each time they are chosen, even when already shown. The switch
    // below does not wait for the answer.
    if (section == TopUnions)
        m_lists.loadTop();
    else if (section == MyUnion)
        UnionService::refreshState();
    show(section);
}

void UnionViewModel::back()
{
    // Goes back one step at a time: from a preview to the section beneath it, from editing to the
    // card, and otherwise off the screen.
    if (m_preview)
        show(m_section);
    else if (m_section == EditUnion)
        show(MyUnion);
    else
        close();
}

void UnionViewModel::retry()
{
    if (m_preview)
        openPreview(m_preview->unionId);
    else
        UnionService::refreshState();
}

void UnionViewModel::previewTopUnion(int row)
{
    if (const auto* entry = m_lists.top()->find(row))
        openPreview(entry->unionId);
}

void UnionViewModel::previewResult(int row)
{
    if (const auto* entry = m_lists.results()->find(row))
        openPreview(entry->unionId);
}

void UnionViewModel::joinResult(int row)
{
    if (const auto* entry = m_lists.results()->find(row))
        join(entry->unionId);
}

void UnionViewModel::openMember(int row, bool asAdmin)
{
    const auto* member = m_members.find(row);
    if (!member)
        return;
    ProfileViewerData data{.seed = member->profileSeed(member->score)};
    // Taken from the card, since the members listed are those of the union on it, previewed or the
    // player's own.
    data.seed.playerUnion = {m_card.unionId, m_card.name, m_card.flagId, m_card.logoId};
    if (asAdmin)
        data.admin = {.currentRole = member->role, .viewerIsOwner = membership().isOwner};
    Navigator::push(Routes::profileViewer, data);
}

Task<UnionActionResult> UnionViewModel::createUnion(UnionForm form)
{
    const auto result = co_await UnionService::create(form);
    if (result.ok())
        announce(UnionTexts::created(), ToastIcon::players);
    co_return result;
}

Task<UnionActionResult> UnionViewModel::saveUnion(UnionForm form)
{
    const auto result = co_await UnionService::update(form);
    if (result.ok())
        announce(UnionTexts::updated(), ToastIcon::success);
    co_return result;
}

Task<> UnionViewModel::deleteUnion()
{
    if (!(co_await UnionService::deleteUnion()).ok())
        co_return;
    AppTopToast::show(UnionTexts::deleted(), {.icon = ToastIcon::deleted});
    // Both lists may still contain the deleted union, so they are loaded again, the search with an
    // empty query.
    m_lists.search({});
    m_lists.loadTop();
    show(Search);
}

Task<> UnionViewModel::bootstrap()
{
    co_await UnionService::refreshState();
    // The screen starts on the top unions, and only a member is moved to their own card.
    if (membership().isMember())
        show(MyUnion);
    co_await m_lists.loadTop();
    co_await m_lists.loadSearch();
}

Task<> UnionViewModel::openPreview(QString unionId)
{
    // Makes earlier previews stale. Since show advances the same counter when it clears m_preview,
    // a ticket that is still current means the preview exists, and it can be used below without a
    // check.
    const auto ticket = m_previews.next();
    m_preview = {.unionId = unionId};
    Q_EMIT changed();
    const auto detail = co_await UnionRepository::get(unionId);
    if (ticket.isStale())
        co_return;
    m_preview->loading = false;
    // Without a detail the preview stays, no longer loading, which panel reports as a failure. Its
    // id is kept so that retry can ask again.
    if (detail)
        m_preview->detail = *detail;
    refreshCard();
}

Task<> UnionViewModel::join(QString unionId)
{
    if (unionId.isEmpty())
        co_return;
    if (const auto result = co_await UnionService::join(unionId); !result.ok()) {
        AppTopToast::show(UnionService::errorMessage(result.error), {.icon = ToastIcon::failure});
        co_return;
    }
    announce(UnionTexts::joined(), ToastIcon::players);
}

Task<> UnionViewModel::leaveUnion()
{
    if ((co_await UnionService::leave()).ok())
        announce(UnionTexts::left(), ToastIcon::left);
}

void UnionViewModel::announce(const QString& success, ToastIcon icon)
{
    AppTopToast::show(success, {.icon = icon});
    // Its rows say which union the player is in.
    m_lists.loadSearch();
    show(MyUnion);
}

void UnionViewModel::show(Section section)
{
    m_previews.advance();
    m_preview.reset();
    m_section = section;
    refreshCard();
}

void UnionViewModel::refreshCard()
{
    // A preview that is loading or has failed leaves the player's own union on the card, and a
    // player without one gets an empty card.
    m_card = {m_preview && m_preview->detail ? *m_preview->detail : membership().myUnion.value_or(MyUnionData{})};
    m_members.replaceFrom(m_card.members);
    Q_EMIT changed();
}
