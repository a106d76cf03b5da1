// The help desk's home: the ways to write to support, and the frequently asked questions by category.
#pragma once

#include "features/support/support_page_view_model.h"
#include "services/support/support_records.h"
#include "widgets/model/list_model.h"

// One category of questions as QML sees it, with its article titles in one list. A title's
// position there is the article index that openArticle() expects.
struct FaqCategoryRow {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QStringList articleTitles MEMBER articleTitles)

public:
    QString title;
    QString icon;
    QStringList articleTitles;

    bool operator==(const FaqCategoryRow&) const = default;
};

// Combines two sources: the questions, which fill the categories, and the ticket list, which
// supplies the conversation count, the unread total and the cooldown notice. Opening an article or
// a conversation goes to another page, while expanding a category stays here.
class SupportViewModel : public SupportPageViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QAbstractListModel* categories READ categories CONSTANT)
    // -1 while all are closed.
    Q_PROPERTY(int expandedCategory READ expandedCategory NOTIFY changed)
    // These two are empty when there is nothing to say.
    Q_PROPERTY(QString conversationCount READ conversationCount NOTIFY changed)
    Q_PROPERTY(QString cooldownNotice READ cooldownNotice NOTIFY changed)
    Q_PROPERTY(int unreadTotal READ unreadTotal NOTIFY changed)

public:
    SupportViewModel();

    QAbstractListModel* categories() { return &m_categories; }
    int expandedCategory() const;
    QString conversationCount() const;
    // Worked out from the wait as it was last loaded; no timer counts it down here.
    QString cooldownNotice() const;
    int unreadTotal() const { return m_tickets.unreadTotal; }

    Q_INVOKABLE void toggleCategory(int category);
    Q_INVOKABLE void openArticle(int category, int article);
    Q_INVOKABLE void openConversations();
    Q_INVOKABLE void openNewConversation();

private:
    Task<bool> load() override;
    void showCategories();

    SupportFaq m_faq;
    SupportTicketList m_tickets;
    // Holds one id at most, so opening a category closes the other. Empty means that none is open.
    std::optional<QString> m_expandedCategoryId;
    ListModel<FaqCategoryRow> m_categories{this};
};
