// The two lists in which a player finds other unions: the best of a category, and the results of a search.
#pragma once

#include "core/async/generation.h"
#include "core/async/task.h"
#include "features/unions/union_rows.h"
#include "widgets/model/list_model.h"
#include "widgets/model/view_model.h"

// Each list has its own loading flag and its own generation, so a search and a category load can
// run side by side without making each other stale. The old rows stay in place during a load,
// because they are replaced only once the answer is in.
class UnionListsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the union screen")
    Q_PROPERTY(int category READ category NOTIFY changed)
    Q_PROPERTY(bool countsWins READ countsWins NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* top READ top CONSTANT)
    Q_PROPERTY(bool topLoading READ topLoading NOTIFY changed)
    Q_PROPERTY(QString query READ query NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* results READ results CONSTANT)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)

public:
    using ViewModel::ViewModel;

    int category() const { return static_cast<int>(m_category); }
    // Derived from the category, so it follows m_category without an update of its own; the
    // initial coinRulers gives false.
    bool countsWins() const { return m_category == TopUnionsCategory::gameRulers; }
    ListModel<TopUnionRow>* top() { return &m_top; }
    bool topLoading() const { return m_topLoading; }
    QString query() const { return m_query; }
    ListModel<SearchUnionRow>* results() { return &m_results; }
    bool searching() const { return m_searching; }

    Q_INVOKABLE void selectCategory(int category);
    Q_INVOKABLE void search(const QString& query);
    Task<> loadTop();
    Task<> loadSearch();

private:
    TopUnionsCategory m_category = TopUnionsCategory::coinRulers;
    ListModel<TopUnionRow> m_top{this};
    bool m_topLoading = false;
    Generation m_topLoads;

    // Empty until the first search. loadSearch passes it on as it is, so an empty query reaches
    // the repository too.
    QString m_query;
    ListModel<SearchUnionRow> m_results{this};
    bool m_searching = false;
    Generation m_searches;
};
