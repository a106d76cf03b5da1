#include "devserver/server.h"

#include "devserver/accounts/accounts.h"
#include "devserver/accounts/sms_codes.h"
#include "devserver/accounts/store.h"
#include "devserver/procedures/family.h"
#include "devserver/tables/tables.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/tokens.h"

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
    , m_smsCodes(std::make_unique<SmsCodes>(m_options.console))
    , m_realtime(std::make_unique<Realtime>(*this))
    , m_tables(std::make_unique<Tables>(*this))
{
    commit();
}

Server::~Server()
{
    commit();
}

HttpResponse Server::handle(const HttpRequest& request)
{
    auto response = answerRequest(*this, request);
    commit();
    return response;
}

QJsonObject Server::control(const QString& name, const Json& arguments)
{
    auto reply = Families::flip(*this, name, arguments);
    commit();
    return reply;
}

void Server::commit()
{
    m_accounts->commit();
    m_store->commit();
}

} // namespace devserver
