// Tells why the search has stopped. Answers true for "Try again".
#pragma once

#include "widgets/model/screen_view_model.h"

// Both texts are set at construction and exposed as CONSTANT, so another failure needs a new
// instance. The options make it a dialog over a veil that cannot be dismissed, which leaves the
// user to answer it.
class MatchingFailedViewModel : public ScreenViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)

public:
    MatchingFailedViewModel(QString title, QString message)
        : ScreenViewModel({.view = "Matching/MatchingFailedDialog",
                           .kind = ScreenOptions::Kind::dialog,
                           .veil = 0.72,
                           .dismissible = false})
        , m_title(std::move(title))
        , m_message(std::move(message))
    {
    }

private:
    QString m_title;
    QString m_message;
};
