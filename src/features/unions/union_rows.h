// Unions and their members, as the views of the union screen read them.
#pragma once

#include "services/unions/union_data.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Serves search rows and the previewed union alike, so both word a join state the same way.
QString labelOf(UnionJoinState state);

// Adds properties but no fields to the service's entry, so that views can read it by name. The
// unionId has no property here: views pass a row number, and the screen finds the id.
struct TopUnionRow : TopUnionEntry {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString flagId MEMBER flagId CONSTANT)
    Q_PROPERTY(int memberCount MEMBER memberCount CONSTANT)
    Q_PROPERTY(int maxMembers MEMBER maxMembers CONSTANT)
    Q_PROPERTY(double score MEMBER score CONSTANT)
};

// Views do not get the join state itself, only a label and a yes or no derived from it.
struct SearchUnionRow : SearchUnionEntry {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString flagId MEMBER flagId CONSTANT)
    Q_PROPERTY(int memberCount MEMBER memberCount CONSTANT)
    Q_PROPERTY(int maxMembers MEMBER maxMembers CONSTANT)
    Q_PROPERTY(QString joinLabel READ joinLabel CONSTANT)
    Q_PROPERTY(bool canJoin READ canJoin CONSTANT)

public:
    QString joinLabel() const { return labelOf(joinState); }
    // Open is the one state that allows joining; the others still have a label to show.
    bool canJoin() const { return joinState == UnionJoinState::open; }
};

struct UnionMemberRow : UnionMemberEntry {
    Q_GADGET
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString avatarAsset MEMBER avatarAsset CONSTANT)
    Q_PROPERTY(int level MEMBER level CONSTANT)
    Q_PROPERTY(bool isVip MEMBER isVip CONSTANT)
    Q_PROPERTY(double score MEMBER score CONSTANT)
    Q_PROPERTY(bool isOwner READ isOwner CONSTANT)

public:
    // Concerns the member in this row, not the player who is looking at it.
    bool isOwner() const { return role == UnionAdminAccessOption::owner; }
};

// Holds the player's own union or the detail of a previewed one, whichever refreshCard puts in.
// The members are left out of the properties because they reach the view through a list model of
// their own.
struct UnionCard : MyUnionData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString flagId MEMBER flagId CONSTANT)
    Q_PROPERTY(QString logoId MEMBER logoId CONSTANT)
    Q_PROPERTY(int memberCount MEMBER memberCount CONSTANT)
    Q_PROPERTY(int maxMembers MEMBER maxMembers CONSTANT)
    Q_PROPERTY(int unionRank MEMBER unionRank CONSTANT)
    Q_PROPERTY(double score MEMBER score CONSTANT)
    Q_PROPERTY(double memberCoins MEMBER memberCoins CONSTANT)
    Q_PROPERTY(double tableCoins MEMBER tableCoins CONSTANT)
    Q_PROPERTY(double totalWins MEMBER totalWins CONSTANT)
};
