// The base of everything a view binds to: read-only properties and verbs.
#pragma once

#include "core/async/owner.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Properties share the one signal changed(), which also follows the language, so a text property needs no signal of its
// own. What changes on every frame, or feeds many bindings, should have its own.
class ViewModel : public QObject, public Owner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")

public:
    explicit ViewModel(QObject* parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    // Signals changed() whenever one of these observables or events does.
    template <class... Sources>
    void follow(const Sources&... sources)
    {
        (watch(sources, [this](const auto&...) { Q_EMIT changed(); }), ...);
    }

    // Sets a member, and signals changed() when that made a difference.
    template <class T>
    void update(T& member, std::type_identity_t<T> value)
    {
        if (member == value)
            return;
        member = std::move(value);
        Q_EMIT changed();
    }
};
