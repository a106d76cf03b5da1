/*
 * Loads the questions and the player's tickets together and shows the questions as rows of
 * categories. QML refers to categories and articles by index, and these indices are looked up
 * again in m_faq, so rows and records have to keep the same order. The expanded category is
 * remembered by id instead, which survives a reload that reorders them.
 */
#include "features/support/support_view_model.h"

#include "features/support/support_route_args.h"
#include "features/support/support_texts.h"
#include "services/navigation/navigator.h"
#include "services/support/support_faq_gate.h"
#include "services/support/support_repository.h"
#include "widgets/text/common_texts.h"

namespace {

QString iconOf(const SupportCategory& category)
{
    static const QHash<QString, QString> icons{
        {"rules", "gavel"}, {"account", "person"}, {"shop", "shopping_bag"}, {"game", "sports_esports"}};
    // Categories without an icon of their own get the question mark.
    return icons.value(category.id, "help_outline");
}

} // namespace

SupportViewModel::SupportViewModel()
    : SupportPageViewModel({.view = "Support/SupportScreen"})
{
    // The rows hold titles already resolved to one language, so a language change has to build
    // them anew.
    watch(appLanguage(), [this] { showCategories(); });
}

int SupportViewModel::expandedCategory() const
{
    const auto found = std::ranges::find_if(m_faq.categories,
                                            [&](const auto& category) { return category.id == m_expandedCategoryId; });
    // Also -1 when the remembered category is gone after a reload.
    return found == m_faq.categories.end() ? -1 : static_cast<int>(found - m_faq.categories.begin());
}

QString SupportViewModel::conversationCount() const
{
    return m_tickets.tickets.empty()
        ? QString()
        : SupportTexts::conversationCount(m_tickets.tickets.size(), QString::number(m_tickets.tickets.size()));
}

QString SupportViewModel::cooldownNotice() const
{
    return m_tickets.cooldown.blocked ? SupportTexts::cooldownNotice(m_tickets.cooldown.remaining) : QString();
}

void SupportViewModel::toggleCategory(int category)
{
    // With rules, account and shop listed and account open, toggling 1 closes it, while toggling 2
    // stores shop and so closes account.
    update(m_expandedCategoryId,
           category == expandedCategory() ? std::nullopt : std::optional(m_faq.categories.at(category).id));
}

void SupportViewModel::openArticle(int category, int article)
{
    // Both indices must be in range; they are positions in the rows that showCategories() built.
    const auto chosen = m_faq.articlesOf(m_faq.categories.at(category).id).at(article);
    Navigator::push(Routes::supportArticle, {.article = chosen, .tag = m_faq.tagById(chosen.tag)});
}

void SupportViewModel::openConversations()
{
    Navigator::push(Routes::supportConversations);
}

void SupportViewModel::openNewConversation()
{
    Navigator::push(Routes::supportChat, {.tagLabel = CommonTexts::contactSupport()});
}

Task<bool> SupportViewModel::load()
{
    const auto faq = co_await SupportRepository::fetchFaq();
    // Failed tickets become an empty list, which hides the count and the notice; only the
    // questions decide whether the page has failed.
    m_tickets = (co_await SupportRepository::fetchTickets()).valueOr({});
    m_faq = SupportFaqGate::apply(faq.valueOr({}));
    showCategories();
    co_return bool(faq);
}

void SupportViewModel::showCategories()
{
    std::vector<FaqCategoryRow> rows;
    for (const auto& category : m_faq.isEmpty() ? std::vector<SupportCategory>() : m_faq.categories) {
        // The reference holds because the next row is added only after this one is filled; growing
        // the vector could move it.
        auto& row = rows.emplace_back(category.title(), iconOf(category));
        for (const auto& article : m_faq.articlesOf(category.id))
            row.articleTitles << article.title();
    }
    m_categories.replace(std::move(rows));
}
