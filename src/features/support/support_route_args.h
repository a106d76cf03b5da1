// What the article page and the chat are opened with.
#pragma once

#include "services/support/support_repository.h"

struct SupportArticleArgs {
    SupportArticle article;
    std::optional<SupportTag> tag;
};

struct SupportChatArgs {
    // Empty for a new conversation, which the rest describes.
    QString ticketId;
    SupportTopic topic;
    // Shown when the questions know no label for the tag.
    QString tagLabel;
    QString articleTitle;
};
