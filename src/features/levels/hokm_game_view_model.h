// The page of the ranked levels, and the way from a level's card to the search for players.
#pragma once

#include "widgets/match/level_look.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

struct LevelCardRow {
    Q_GADGET
    Q_PROPERTY(LevelLook level READ look CONSTANT)
    Q_PROPERTY(bool isGuided READ isGuided CONSTANT)
    Q_PROPERTY(QVariantMap figures READ figures CONSTANT)

public:
    GameplayLevel level;

    LevelLook look() const { return {level}; }
    // The first-play guide leads to this level.
    bool isGuided() const { return level.id == GameplayLevelId::beginner; }
    QVariantMap figures() const;

    bool operator==(const LevelCardRow&) const = default;
};

class HokmGameViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QAbstractItemModel* levels READ levels CONSTANT)
    Q_PROPERTY(bool entering READ entering NOTIFY changed)

public:
    HokmGameViewModel();

    QAbstractItemModel* levels() { return &m_levels; }
    bool entering() const { return m_entering; }

    Q_INVOKABLE void choose(int index);

private:
    void onShown() override;
    void onClosed() override { endOwnedWork(); }
    void listLevels();

    Task<> enterOnce(GameplayLevel level);
    Task<> enter(GameplayLevel level);
    Task<bool> isFreeToPlay();
    Task<bool> hasReadLevelInfo(GameplayLevel level);
    // Whether the video was watched; nothing when the player does not go on.
    Task<std::optional<bool>> settleRewardOffer(GameplayLevel level);
    Task<> sendToShop();

    ListModel<LevelCardRow> m_levels;
    bool m_entering = false;
};
