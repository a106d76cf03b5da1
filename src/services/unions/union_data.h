// Unions as the server reports them.
#pragma once

#include "core/data/enum_names.h"
#include "services/profile/listed_player.h"

// removeFromTeam sits among the roles so that one member update can carry either a new role or a
// removal. Members read from the server never have it.
enum class UnionAdminAccessOption { owner, admin, member, removeFromTeam };
// The names are matched to the enumerators by position and are used both to read roles and to send
// them, so removeFromTeam goes out as "remove".
inline constexpr auto unionRoleNames = enumNames<UnionAdminAccessOption>("owner", "admin", "member", "remove");

// categoryNames in the union repository lists the server's names in this same order, so a change
// here needs one there.
enum class TopUnionsCategory { coinRulers, gameRulers, tableRulers };

struct UnionMemberEntry : ListedPlayer {
    int rank = 0;
    qint64 score = 0;
    UnionAdminAccessOption role = UnionAdminAccessOption::member;

    static UnionMemberEntry fromJson(const Json& json);
    bool operator==(const UnionMemberEntry&) const = default;
};

// What every list and card shows of a union.
struct UnionSummary {
    QString unionId;
    QString name;
    QString description;
    QString flagId;
    int memberCount = 0;
    // Zero only until a reply is read: a reply without a maximum gives 25.
    int maxMembers = 0;
    bool membershipOpen = true;

    static UnionSummary fromJson(const Json& json);
    bool operator==(const UnionSummary&) const = default;
};

// The full details of a union. UnionPublicDetail derives from it for unions that the player looks
// up, so a value of this type need not be the player's own union.
struct MyUnionData : UnionSummary {
    QString logoId;
    qint64 score = 0;
    int unionRank = 0;
    qint64 memberCoins = 0;
    qint64 tableCoins = 0;
    qint64 totalWins = 0;
    std::vector<UnionMemberEntry> members;

    static MyUnionData fromJson(const Json& json);
    bool operator==(const MyUnionData&) const = default;
};

struct TopUnionEntry : UnionSummary {
    int rank = 0;
    qint64 score = 0;

    static TopUnionEntry fromJson(const Json& json);
    bool operator==(const TopUnionEntry&) const = default;
};

enum class UnionJoinState { alreadyJoined, full, open, closed };

struct SearchUnionEntry : UnionSummary {
    // A default-built entry is closed, but one read from a reply without any membership fields is
    // open.
    UnionJoinState joinState = UnionJoinState::closed;

    static SearchUnionEntry fromJson(const Json& json);
    bool operator==(const SearchUnionEntry&) const = default;
};

struct UnionPublicDetail : MyUnionData {
    UnionJoinState joinState = UnionJoinState::closed;
    // The server's word, which also knows whether the player is in another union.
    bool canJoin = false;

    static UnionPublicDetail fromJson(const Json& json);
};

// What is known of the player's own union at one moment. During a refresh loading is true while
// myUnion still holds the last known union. After a failed refresh myUnion is empty, so look at
// loading and failed before taking a false isMember to mean that the player has no union.
struct UnionSnapshot {
    bool canManage = false;
    bool isOwner = false;
    // Set only from a reply that reports membership, and canManage and isOwner are read only from
    // such a reply.
    std::optional<MyUnionData> myUnion;
    bool loading = false;
    bool failed = false;

    bool isMember() const { return myUnion.has_value(); }

    static UnionSnapshot fromJson(const Json& json);
    bool operator==(const UnionSnapshot&) const = default;
};

// What the founder or a manager chooses for a union.
struct UnionForm {
    QString name;
    QString description;
    QString flagId;
    QString logoId;
    bool membershipOpen = true;
};
