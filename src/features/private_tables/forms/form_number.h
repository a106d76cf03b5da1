// A whole number of a form that can be typed as well as stepped. While it is typed it holds what the field says;
// committing or stepping brings it back into its bounds and onto its step, and the field's text with it.
#pragma once

#include <QString>

struct FormNumber {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    qint64 value = minimum;
    QString text = QString::number(minimum);

    // Rounds to the nearest step, halves away from zero, then clamps.
    void set(qint64 wanted);
    // An empty field counts as 0, a number as itself, and anything else changes nothing.
    void edit(const QString& typed);
    // What cannot be read counts as the minimum.
    void commit();
    void decrement() { set(value - step); }
    void increment() { set(value + step); }

    bool operator==(const FormNumber&) const = default;
};
