// The names of the pictures that are chosen by an id or by the language.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// In a view, pass `Lang.code` for the language, so that the picture follows a change of it.
class AppAssets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // From an avatar's id or asset path; the man's for one that is not known.
    Q_INVOKABLE static QString avatar(const QString& idOrPath);
    Q_INVOKABLE static QString cupImage(const QString& cupId);
    Q_INVOKABLE static QString unionImage(const QString& logoId, const QString& flagId = {});
    static QString splashVideoPath(int videoNumber);
    Q_INVOKABLE static QString vipBadge(bool active, const QString& languageCode);
    static QString shopSpeedImageFor(const QString& packId, const QString& languageCode);
    Q_INVOKABLE static QString roomBackgroundForTable(const QString& tableAsset);
    Q_INVOKABLE static QString tableBackCardForTable(const QString& tableAsset);
};
