// A row of the exclusive list, with the words and figures of its card.
#pragma once

#include "services/tables/exclusive_table_listing.h"

#include <QObject>

// Wraps one listing for QML and computes each property from it on reading, with no copy of its own
// to keep in step. The properties are CONSTANT and have no change signal, so new figures reach the
// screen through a new row in the list model.
struct ExclusiveTableRow {
    Q_GADGET
    Q_PROPERTY(QString tableNumber READ tableNumber CONSTANT)
    Q_PROPERTY(QString tableAsset READ tableAsset CONSTANT)
    Q_PROPERTY(QString hostName READ hostName CONSTANT)
    Q_PROPERTY(bool isPrivate READ isPrivate CONSTANT)
    Q_PROPERTY(bool full READ full CONSTANT)
    Q_PROPERTY(int humansFound READ humansFound CONSTANT)
    Q_PROPERTY(int maxPlayers READ maxPlayers CONSTANT)
    Q_PROPERTY(QString entryText READ entryText CONSTANT)
    Q_PROPERTY(QString prizeText READ prizeText CONSTANT)
    Q_PROPERTY(QString minLevelText READ minLevelText CONSTANT)
    Q_PROPERTY(QString handsText READ handsText CONSTANT)
    Q_PROPERTY(QString hittingText READ hittingText CONSTANT)
    Q_PROPERTY(QString seatsText READ seatsText CONSTANT)

public:
    // The only data member, which lets a row be built as {listing}.
    ExclusiveTableListing listing;

    QString tableNumber() const { return listing.tableNumber; }
    QString tableAsset() const { return listing.tableStyle.tableAsset(); }
    QString hostName() const { return listing.hostName; }
    bool isPrivate() const { return listing.isPrivate; }
    // With four seats, three players leave the table open and four fill it. A count above the
    // maximum is full as well, and the join panel refuses to join a full row.
    bool full() const { return listing.humansFound >= listing.maxPlayers; }
    int humansFound() const { return listing.humansFound; }
    int maxPlayers() const { return listing.maxPlayers; }
    QString entryText() const;
    QString prizeText() const;
    QString minLevelText() const;
    QString handsText() const;
    QString hittingText() const;
    QString seatsText() const;

    // Compares the listings alone, so two rows are equal exactly when their listings are.
    bool operator==(const ExclusiveTableRow&) const = default;
};
