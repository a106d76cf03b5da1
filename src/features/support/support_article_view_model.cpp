/*
 * Leads from an article to a new conversation: the chat gets the article's tag, id and title, but
 * no ticket id.
 */
#include "features/support/support_article_view_model.h"

#include "services/navigation/navigator.h"

SupportArticleViewModel::SupportArticleViewModel(SupportArticleArgs args)
    : ScreenViewModel({.view = "Support/SupportArticleScreen"})
    , m_args(std::move(args))
{
}

void SupportArticleViewModel::contact()
{
    const SupportTopic topic{.tag = m_args.article.tag, .articleId = m_args.article.id};
    Navigator::push(Routes::supportChat, {.topic = topic, .tagLabel = tagLabel(), .articleTitle = title()});
}
