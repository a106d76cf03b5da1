// The help desk's records: frequently asked questions, tickets and the writing cooldown. Reading throws JsonError.
#pragma once

#include "core/async/clock.h"
#include "core/data/json.h"

// A text that the server sends as <key>_fa, <key>_en and perhaps <key>_ar and <key>_tr.
struct SupportText {
    QString fa;
    QString en;
    QString ar;
    QString tr;

    static SupportText fromJson(const Json& json, const QString& key);
    // In the current language; English stands in for a missing Arabic or Turkish text.
    QString operator()() const;
};

struct SupportCategory {
    QString id;
    SupportText title;
    int order = 0;
};

struct SupportArticle {
    QString id;
    QString categoryId;
    SupportText title;
    SupportText body;
    QString tag;
};

struct SupportTag {
    QString id;
    SupportText label;
    // The caption of the contact button under an article with this tag.
    SupportText action;
};

struct SupportFaq {
    std::vector<SupportCategory> categories;
    std::vector<SupportArticle> articles;
    std::vector<SupportTag> tags;

    static SupportFaq fromJson(const Json& reply);
    bool isEmpty() const { return articles.empty(); }
    std::vector<SupportArticle> articlesOf(const QString& categoryId) const;
    std::optional<SupportTag> tagById(const QString& id) const;
};

enum class SupportTicketStatus { waiting, answered, closed };

struct SupportMessage {
    bool fromSupport = false;
    QString body;
    QDateTime at;
};

struct SupportTicket {
    QString id;
    SupportText subject;
    SupportTicketStatus status = SupportTicketStatus::waiting;
    QString tag;
    QDateTime updatedAt;
    int unreadUser = 0;
    std::vector<SupportMessage> messages;

    static SupportTicket fromJson(const Json& json);
    bool isClosed() const { return status == SupportTicketStatus::closed; }
};

struct SupportCooldown {
    bool blocked = false;
    std::chrono::seconds remaining{};
    // The ticket whose message awaits a reply.
    QString ticketId;

    static SupportCooldown fromJson(const Json& json);
};

struct SupportTicketList {
    std::vector<SupportTicket> tickets;
    SupportCooldown cooldown;
    int unreadTotal = 0;

    static SupportTicketList fromJson(const Json& reply);
};

struct SupportTicketResult {
    SupportTicket ticket;
    SupportCooldown cooldown;

    static SupportTicketResult fromJson(const Json& reply);
};
