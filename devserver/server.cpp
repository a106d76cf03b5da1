#include "devserver/server.h"

#include "devserver/accounts/accounts.h"
#include "devserver/accounts/sms_codes.h"
#include "devserver/accounts/store.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/tables.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/refusal.h"
#include "devserver/wire/tokens.h"

#include <QScopedValueRollback>

namespace devserver {
namespace {

// The number of starts is mixed in, or a restart with the same seed would hand out the same ids again.
QRandomGenerator generatorFor(quint32 seed, Store& store)
{
    auto& runs = store.edit("runs");
    const int starts = runs["starts"].toInt() + 1;
    runs["starts"] = starts;
    const quint32 seeds[] = {seed, static_cast<quint32>(starts)};
    return QRandomGenerator(seeds);
}

} // namespace

Server::Server(ServerOptions options)
    : m_options(std::move(options))
    , m_store(std::make_unique<Store>(m_options.stateFile))
    , m_random(generatorFor(m_options.seed, *m_store))
    , m_accounts(std::make_unique<Accounts>(*m_store, m_random))
    , m_tokens(std::make_unique<Tokens>(*m_store))
    , m_smsCodes(std::make_unique<SmsCodes>(m_options.console,
                                            [this](std::function<void()> undo) { onUndone(std::move(undo)); }))
    , m_realtime(std::make_unique<Realtime>(*this))
    , m_tables(std::make_unique<Tables>(*this))
{
    if (const auto commit = writeChanges(Store::IfUnwritten::undo); !commit.written)
        throw std::runtime_error(
            ("cannot use the state file " + m_options.stateFile + ": it cannot be written: " + commit.failure)
                .toStdString());
}

Server::~Server()
{
    commit();
}

HttpResponse Server::handle(const HttpRequest& request)
{
    // What waits to be stored is no part of this request, so a failure to store it is not this request's.
    commit();
    // Those of a caller that ended without its commit, as a switch that was refused does, are no part of this one.
    m_undos.clear();
    const QScopedValueRollback answering(m_isAnswering, true);
    auto response = answerRequest(*this, request);
    try {
        commitForCaller();
    } catch (const Refusal& refusal) {
        return refusedAfterRunning(request, refusal);
    }
    return response;
}

QJsonObject Server::control(const QString& name, const Json& arguments)
{
    const bool isRequest = m_isAnswering;
    commit();
    if (!isRequest)
        m_undos.clear();
    const QScopedValueRollback answering(m_isAnswering, true);
    auto reply = Families::flip(*this, name, arguments);
    if (!isRequest)
        commitForCaller();
    return reply;
}

void Server::commit()
{
    // The caller's own commit stores it all, or undoes it all.
    if (!m_isAnswering)
        writeChanges(Store::IfUnwritten::keep);
}

Store::Commit Server::writeChanges(Store::IfUnwritten ifUnwritten)
{
    m_accounts->commit();
    return m_store->commit(ifUnwritten);
}

void Server::onUndone(std::function<void()> undo)
{
    if (m_isAnswering)
        m_undos.push_back(std::move(undo));
}

// A caller that changed nothing is answered even while the file cannot be written: reads go on.
void Server::commitForCaller()
{
    const auto commit = writeChanges(Store::IfUnwritten::undo);
    auto undos = std::exchange(m_undos, {});
    if (commit.written || commit.undone.empty())
        return;
    m_accounts->undo(commit.undone);
    for (const auto& undo : undos)
        undo();
    // What the undoing changed, such as a seat given up, is work of its own, kept for the next commit if need be.
    writeChanges(Store::IfUnwritten::keep);
    throw Refusal{Refusal::internal, "the change could not be stored, so it was not made: try again later"};
}

} // namespace devserver
