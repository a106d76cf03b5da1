// Where the home menu, the player's header and a page's headline lead.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class HomeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void openShop();
    Q_INVOKABLE void openAsShop();
    Q_INVOKABLE void openProfile();
    Q_INVOKABLE void openRanking();
    Q_INVOKABLE void openUnion();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void openVip();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void requestExit();
};
