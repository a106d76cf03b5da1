// The fonts of the asset folder.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString icons READ icons CONSTANT)
    Q_PROPERTY(QString emoji READ emoji CONSTANT)

public:
    // Adds the fonts to those that text can use. The first use of a family does it too.
    static void load();
    // "AnjomanPro" when the asset folder holds it, else its stand-in.
    static QString text();
    static QString icons();
    static QString emoji() { return "Noto Color Emoji"; }
};
