// The server's procedures for unions.
#pragma once

#include "core/async/task.h"
#include "services/backend/server_result.h"
#include "services/unions/union_data.h"

namespace UnionRepository {

Task<ServerResult<UnionSnapshot>> state();
// Both lists are empty after a failure.
Task<std::vector<TopUnionEntry>> top(TopUnionsCategory category);
Task<std::vector<SearchUnionEntry>> search(QString query);
Task<ServerResult<UnionPublicDetail>> get(QString unionId);

// A result with a value means that the change was made.
Task<RpcResult> join(QString unionId);
Task<RpcResult> leave();
Task<RpcResult> deleteUnion();
Task<RpcResult> create(UnionForm form);
Task<RpcResult> update(UnionForm form);
Task<RpcResult> updateMember(QString unionId, QString userId, UnionAdminAccessOption role);

} // namespace UnionRepository
