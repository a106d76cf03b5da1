// The shop: eight tabs over the server's catalogue, the player's offers and the free rewards.
#pragma once

#include "core/async/timer.h"
#include "features/shop/shop_good.h"
#include "services/shop/shop_item.h"
#include "widgets/model/list_model.h"
#include "widgets/model/screen_view_model.h"

// Gives QML one list model and several derived properties that share the changed signal. The goods
// property can be CONSTANT because the model object stays the same while restock replaces its
// rows.
class ShopViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    // The first row of tabs, and then the second.
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* goods READ goods CONSTANT)
    Q_PROPERTY(Stock stock READ stock NOTIFY changed)
    Q_PROPERTY(bool claiming READ claiming NOTIFY changed)

public:
    // The last three explain an empty list: still loading, a ready catalogue with nothing for this
    // tab, or a catalogue that isn't ready.
    enum Stock { Stocked, Loading, Empty, Unreachable };
    Q_ENUM(Stock)

    explicit ShopViewModel(ShopCategory category);

    QStringList tabs() const;
    int currentTab() const;
    QAbstractItemModel* goods() { return &m_goods; }
    Stock stock() const;
    bool claiming() const { return m_claiming; }

    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void choose(const QString& goodId);
    Q_INVOKABLE void reload() { load(); }

private:
    void selectCategory(ShopCategory category);
    std::vector<ShopGood> currentGoods() const;
    void restock();
    Task<> load();
    Task<> claim(FreeRewardKind kind);

    ShopCategory m_category;
    ListModel<ShopGood> m_goods;
    // Its tick rebuilds the goods, which moves the offers' countdown marks on.
    Timer m_countdowns;
    bool m_loading = false;
    bool m_claiming = false;
};
