// The arithmetic of the private tables' small pieces, for their views.
#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Where the outline of a bevelled panel runs: `inset` from each side, with corners cut by `bevel`.
struct BevelBorder {
    double inset = 0;
    double bevel = 0;
};

// The inset is kept small enough to leave a box, and the bevel within that box.
BevelBorder exclusiveBevelBorder(double width, double height, double bevel, double inset);

class PrivateTablePieces : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static double borderInset(double width, double height, double bevel, double inset);
    Q_INVOKABLE static double borderBevel(double width, double height, double bevel, double inset);
    // The hand counts that a host may choose for that many players.
    Q_INVOKABLE static QVariantList handCounts(int maxPlayers);
};
