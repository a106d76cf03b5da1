/*
 * Carries the form from opening to the result of its request. Opening takes the values from the
 * screen's card when editing, or a random flag when founding. Submitting trims the texts, checks
 * them and hands them to the screen, which talks to the service. Deleting passes through a
 * countdown that can be cancelled.
 */
#include "features/unions/form/union_form_view_model.h"

#include "features/unions/form/union_dialogs.h"
#include "features/unions/union_texts.h"
#include "services/navigation/navigator.h"
#include "services/toast/app_top_toast.h"
#include "services/unions/union_flag_catalog.h"
#include "services/unions/union_refusals.h"
#include "services/unions/union_service.h"
#include "services/wallet/balance_service.h"

namespace {

constexpr int deleteDelaySeconds = 7;

// Tells the player what keeps the form from being sent, if anything does.
bool isAcceptable(const UnionForm& form, qint64 fee)
{
    // Shows the toast and returns false, so that a check can end the function in one statement.
    // The first failing check decides the message: an empty name is reported before missing coins.
    const auto refuse = [](UnionActionError error, ToastIcon icon) {
        AppTopToast::show(UnionService::errorMessage(error), {.icon = icon});
        return false;
    };
    if (form.name.isEmpty())
        return refuse(UnionActionError::nameRequired, ToastIcon::enterName);
    if (UnionRules::exceedsNameLimit(form.name))
        return refuse(UnionActionError::nameTooLong, ToastIcon::failure);
    if (UnionRules::exceedsDescriptionLimit(form.description))
        return refuse(UnionActionError::descriptionTooLong, ToastIcon::failure);
    if (!UserCoinService::canAfford(fee))
        return refuse(UnionActionError::insufficientCoins, ToastIcon::coins);
    return true;
}

} // namespace

QString UnionFormViewModel::nameHint()
{
    return unionNameHintText();
}

void UnionFormViewModel::open(UnionViewModel* screen)
{
    // The form is bound once; a null screen or a second call changes nothing.
    if (!screen || m_screen)
        return;
    m_screen = screen;
    m_editing = screen->panel() == UnionViewModel::EditPanel;
    // The flag for a new union. When editing, the whole form is replaced below.
    m_form.flagId = UnionFlagCatalog::randomFlag().id;
    if (m_editing) {
        const auto current = screen->card();
        m_form = {
            .name = current.name,
            .description = current.description,
            .flagId = UnionFlagCatalog::resolve(current.logoId).id,
            .membershipOpen = current.membershipOpen,
        };
    }
    follow(UnionService::snapshot());
    watch(screen->stage(), [this] {
        if (m_screen->isClosed())
            close();
    });
    Q_EMIT opened();
    Q_EMIT changed();
}

QString UnionFormViewModel::deleteNotice() const
{
    // Deliberately in Western digits in every language, unlike the union's other numbers.
    return UnionTexts::deletingIn(m_deleteCountdown, QString::number(m_deleteCountdown));
}

bool UnionFormViewModel::canDelete() const
{
    return m_editing && UnionService::snapshot().value().isOwner;
}

void UnionFormViewModel::submit(const QString& name, const QString& description)
{
    if (m_busy)
        return;
    // Only this copy carries the typed texts; m_form keeps the name and description that the form
    // opened with.
    send({
        .name = name.trimmed(),
        .description = description.trimmed(),
        .flagId = m_form.flagId,
        .logoId = m_form.flagId,
        .membershipOpen = m_form.membershipOpen,
    });
}

void UnionFormViewModel::startDeleteCountdown()
{
    if (m_busy || m_deleteTimer.isActive())
        return;
    update(m_deleteCountdown, deleteDelaySeconds);
    // The count starts at 7 and drops once a second, so the seventh tick takes it from 1 to 0 and
    // deletes. Cancelling also sets 0, but deletes nothing, because only a tick makes this check.
    m_deleteTimer.startRepeating(1s, [this] {
        update(m_deleteCountdown, m_deleteCountdown - 1);
        if (m_deleteCountdown == 0)
            executeDelete();
    });
}

void UnionFormViewModel::cancelDeleteCountdown()
{
    m_deleteTimer.stop();
    update(m_deleteCountdown, 0);
}

Task<> UnionFormViewModel::openFlagPicker()
{
    // Without a choice the result is empty, and the flag stays as it was.
    if (const auto flagId = co_await Navigator::show<UnionFlagPickerViewModel>(m_form.flagId)) {
        update(m_form.flagId, *flagId);
        AppTopToast::show(UnionTexts::flagSelected(), {.icon = ToastIcon::flag});
    }
}

Task<> UnionFormViewModel::send(UnionForm form)
{
    // Only founding asks about the fee. Any answer but true ends here, before the form is checked.
    if (!m_editing && co_await Navigator::show<UnionCreateConfirmViewModel>() != true)
        co_return;
    // Editing costs nothing, so its coin check runs with 0.
    if (!isAcceptable(form, m_editing ? 0 : UnionRules::creationFee))
        co_return;

    update(m_busy, true);
    const auto result = co_await (m_editing ? m_screen->saveUnion(form) : m_screen->createUnion(form));
    update(m_busy, false);
    if (!result.ok())
        AppTopToast::show(UnionService::errorMessage(result.error), {.icon = ToastIcon::failure});
}

Task<> UnionFormViewModel::executeDelete()
{
    // Stopped before anything else, or the repeating timer would count on below 0.
    m_deleteTimer.stop();
    if (m_busy)
        co_return;
    update(m_busy, true);
    co_await m_screen->deleteUnion();
    update(m_busy, false);
}

void UnionFormViewModel::close()
{
    m_deleteTimer.stop();
    endOwnedWork();
}
