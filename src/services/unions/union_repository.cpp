/*
 * Sends each union request as one server call and shapes the reply for the caller. The two lists
 * turn a failure into no entries, while the reads of a single union keep the error. Leaving,
 * deleting and changing a member also pass through a check that the reply confirms the change;
 * joining, creating and updating hand the reply on as it is.
 */
#include "services/unions/union_repository.h"

#include "services/backend/rpc.h"

namespace UnionRepository {

namespace {

constexpr int listLimit = 50;
constexpr auto categoryNames = enumNames<TopUnionsCategory>("coinRulers", "gameRulers", "tableRulers");

// Both parameters are taken by value because top and search return the task without waiting for
// it: references to their temporaries would dangle once the coroutine is suspended. Entry has to
// offer a static fromJson.
template <class Entry>
Task<std::vector<Entry>> list(QString procedure, QJsonObject payload)
{
    payload["limit"] = listLimit;
    co_return readEach((co_await Rpc::call(procedure, payload)).valueOr({})["entries"], Entry::fromJson);
}

// A call can go through without its reply confirming the change. Such a reply is swapped for what
// refusalIn makes of it, so callers judge by the result and need not look inside the reply.
Task<RpcResult> confirmed(Task<RpcResult> call)
{
    const auto reply = co_await call;
    co_return isConfirmed(reply) ? reply : refusalIn(reply);
}

// Creating and updating share this, so an update sends the whole form and not only what changed. A
// field left empty in the form goes out empty.
QJsonObject toJson(const UnionForm& form)
{
    return {
        {"name", form.name},      {"description", form.description},        {"flag_id", form.flagId},
        {"logo_id", form.logoId}, {"membership_open", form.membershipOpen},
    };
}

} // namespace

Task<ServerResult<UnionSnapshot>> state()
{
    co_return (co_await Rpc::call("union_state")).read(UnionSnapshot::fromJson);
}

Task<std::vector<TopUnionEntry>> top(TopUnionsCategory category)
{
    return list<TopUnionEntry>("union_top", {{"category", categoryNames.nameOf(category)}});
}

Task<std::vector<SearchUnionEntry>> search(QString query)
{
    return list<SearchUnionEntry>("union_search", {{"query", query}});
}

Task<ServerResult<UnionPublicDetail>> get(QString unionId)
{
    co_return (co_await Rpc::call("union_get", {{"union_id", unionId}})).read(UnionPublicDetail::fromJson);
}

Task<RpcResult> join(QString unionId)
{
    return Rpc::call("union_join", {{"union_id", unionId}});
}

Task<RpcResult> leave()
{
    return confirmed(Rpc::call("union_leave"));
}

Task<RpcResult> deleteUnion()
{
    return confirmed(Rpc::call("union_delete"));
}

Task<RpcResult> create(UnionForm form)
{
    auto payload = toJson(form);
    // The key is made once for each call and travels in the payload, so the same payload sent
    // again can be recognised as the same request. Calling create again asks for another key.
    payload["idempotency_key"] = Rpc::idempotencyKey();
    return Rpc::call("union_create", payload);
}

Task<RpcResult> update(UnionForm form)
{
    return Rpc::call("union_update", toJson(form));
}

Task<RpcResult> updateMember(QString unionId, QString userId, UnionAdminAccessOption role)
{
    return confirmed(Rpc::call("union_member_update",
                               {{"union_id", unionId}, {"user_id", userId}, {"role", unionRoleNames.nameOf(role)}}));
}

} // namespace UnionRepository
