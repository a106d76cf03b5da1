/*
 * Joins a match to the parts of the table screen. Until attach() is called, showLobby() feeds the
 * board; from then on the match drives the status, the result and the parts made for it. The app's
 * lifecycle is watched from the start, so that a return from the background reaches both the link
 * and the listeners.
 */
#include "features/table/hokm_table_view_model.h"

#include "core/platform/app_lifecycle.h"
#include "features/table/dialogs/hokm_three_player_rules_view_model.h"
#include "services/match/authoritative_hokm_controller.h"
#include "services/match/link/link_watch.h"
#include "services/navigation/navigator.h"
#include "widgets/theme/app_assets.h"
#include "widgets/theme/level_palette.h"

namespace {

constexpr auto longAbsence = 5s;

QString tableAssetOf(const TableOptions& options)
{
    // A table chosen in the options takes precedence over the one that belongs to the level.
    return options.tableAsset.isEmpty() ? LevelPalette::of(options.level).playTableAsset : options.tableAsset;
}

} // namespace

HokmTableViewModel::HokmTableViewModel(TableOptions options)
    : m_options(std::move(options))
    , m_board(m_options.level, tableAssetOf(m_options))
{
    watch(appLifecycle(), [this] { onLifecycleChanged(); });
}

void HokmTableViewModel::showLobby(const HokmGameState& state, MatchConnectionStatus status)
{
    // A late lobby state must not overwrite the board of a match that is already attached.
    if (m_match)
        return;
    m_board.show(state);
    m_status = status;
    Q_EMIT changed();
}

void HokmTableViewModel::attach(AuthoritativeHokmController& match)
{
    // Only the address is kept, so the match has to outlive its use here.
    m_match = &match;
    m_board.attach(match);
    m_trumpPicker = std::make_unique<TrumpPickerViewModel>(match);
    m_chat = std::make_unique<TableChatViewModel>(match);
    m_gifts = std::make_unique<HokmGiftFlow>(match);
    m_crown = std::make_unique<HakemCrownViewModel>(match.hakemReveal());
    // Sent after all four parts exist, so a listener doesn't find some of them still empty.
    Q_EMIT partsChanged();

    watch(match.changed(), [this] { onMatchChanged(); });
    // Handles the state that the match already has, which may even be its end, without waiting for
    // a change.
    onMatchChanged();
}

QString HokmTableViewModel::roomAsset() const
{
    return AppAssets::roomBackgroundForTable(tableAssetOf(m_options));
}

void HokmTableViewModel::showRules()
{
    Navigator::show<HokmThreePlayerRulesViewModel>(m_options.level, targetHands());
}

void HokmTableViewModel::endScreenShake()
{
    if (m_match)
        m_match->motionEnded(MotionKind::trumpShake);
}

void HokmTableViewModel::endTableShake()
{
    if (m_match)
        m_match->motionEnded(MotionKind::tableShake);
}

void HokmTableViewModel::onMatchChanged()
{
    m_status = m_match->connectionStatus();
    // The first final state is kept. Later changes in the same phase neither replace it nor build
    // the panel again.
    if (!m_pinnedResult.value() && m_match->state().phase == HokmPhase::gameEnd)
        pinResult();
    Q_EMIT changed();
}

void HokmTableViewModel::pinResult()
{
    m_pinnedResult.set(m_match->state());
    if (m_options.resultPanel) {
        m_result = std::make_unique<GameEndViewModel>(*m_pinnedResult.value(), *m_options.resultPanel);
        Q_EMIT partsChanged();
    }
}

void HokmTableViewModel::onLifecycleChanged()
{
    const auto lifecycle = appLifecycle().value();
    // A repeated pause keeps the first time, so the whole absence is measured.
    if (lifecycle == AppLifecycleState::paused && !m_backgroundSince)
        m_backgroundSince = Clock::now();
    if (lifecycle != AppLifecycleState::resumed || !m_backgroundSince)
        return;

    // The mark is cleared as it is read, so a second resume doesn't report the same absence. 4 s
    // away counts as short, 5 s as long.
    const auto away = timeBetween(*std::exchange(m_backgroundSince, std::nullopt), Clock::now());
    if (m_match)
        m_match->link().handleAppResumed(away >= longAbsence);
    m_returned.notify(away);
}

Task<> HokmTableViewModel::resync()
{
    // Without a match nothing happens. A loss is signalled only when the link reports that the
    // resync failed.
    if (m_match && !co_await m_match->link().resync())
        m_match->link().signalLoss();
}
