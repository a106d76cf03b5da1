// One frequently asked question with its answer.
#pragma once

#include "features/support/support_route_args.h"
#include "widgets/model/screen_view_model.h"

// Shows an article handed over complete in the route's arguments, so there is nothing to load and
// no loading or failed state. The article's tag id and the tag record are separate: the record is
// optional, and the button's texts depend on it.
class SupportArticleViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    // Only an article with a tag leads on to a conversation.
    Q_PROPERTY(bool tagged READ tagged CONSTANT)
    Q_PROPERTY(QString tagLabel READ tagLabel NOTIFY changed)
    Q_PROPERTY(QString contactLabel READ contactLabel NOTIFY changed)

public:
    explicit SupportArticleViewModel(SupportArticleArgs args);

    QString title() const { return m_args.article.title(); }
    QString body() const { return m_args.article.body(); }
    bool tagged() const { return m_args.tag.has_value(); }
    // The check comes first because an absent tag must not be dereferenced; the label is then
    // empty.
    QString tagLabel() const { return tagged() ? m_args.tag->label() : QString(); }
    QString contactLabel() const { return tagged() ? m_args.tag->action() : QString(); }

    Q_INVOKABLE void contact();

private:
    const SupportArticleArgs m_args;
};
