// An observable value that is kept in the preferences.
#pragma once

#include "core/async/observable.h"
#include "core/data/preferences.h"

template <class T>
class Stored {
public:
    // Starts with what the preferences hold under that name.
    explicit Stored(QString name, T fallback = {})
        : m_key{std::move(name)}
        , m_fallback(std::move(fallback))
        , m_value(Preferences::get(m_key).value_or(m_fallback))
    {
    }

    const Observable<T>& observable() const { return m_value; }
    const T& value() const { return m_value.value(); }

    void set(T value)
    {
        Preferences::set(m_key, value);
        m_value.set(std::move(value));
    }

    // Forgets what is stored and goes back to the fallback.
    void reset()
    {
        Preferences::remove(m_key);
        m_value.set(m_fallback);
    }

private:
    PreferenceKey<T> m_key;
    T m_fallback;
    Observable<T> m_value;
};
