// What the opener of another player's profile already knows of them.
#pragma once

#include "services/profile/social_repository.h"

enum class UnionAdminAccessOption;

// Lets the viewer change the role of a member of their own union.
struct UnionAdminAccess {
    UnionAdminAccessOption currentRole;
    bool viewerIsOwner = false;
};

struct ProfileViewerData {
    // Shown until the server's profile of its `userId` arrives. Ids that are not known stay 0 and empty.
    PublicProfile seed;
    std::optional<UnionAdminAccess> admin;
};
