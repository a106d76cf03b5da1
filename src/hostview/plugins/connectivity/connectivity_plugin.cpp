/*
 * Answers, through Qt's network classes, whether the machine is offline, whether a VPN seems to be
 * up and what its running interfaces are called. The offline state comes from Qt's one shared
 * reachability monitor, whose changes also drive the listener, while the interface questions take
 * a fresh listing on each call.
 */
#include "core/platform/connectivity.h"
#include "hostview/registrar.h"

#include <QNetworkInformation>
#include <QNetworkInterface>

namespace {

QList<QNetworkInterface> interfacesThatAreUp()
{
    auto interfaces = QNetworkInterface::allInterfaces();
    interfaces.removeIf([](const auto& one) { return !one.flags().testFlag(QNetworkInterface::IsRunning); });
    return interfaces;
}

class SystemConnectivity final : public Connectivity {
public:
    SystemConnectivity()
    {
        // Without a network manager to ask there is no monitor, and the machine counts as online.
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return;
        // The connection hangs on m_receiver, which is declared after m_listener and so destroyed
        // first: no change can reach a listener that is already gone.
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, &m_receiver,
                         [this] { m_listener(); });
    }

    bool isOffline() const override
    {
        const auto* monitor = QNetworkInformation::instance();
        // Unknown, Local and Site still count as online.
        return monitor && monitor->reachability() == QNetworkInformation::Reachability::Disconnected;
    }

    void setListener(std::function<void()> listener) override { m_listener = std::move(listener); }

    bool hasVpnConnection() const override
    {
        return std::ranges::any_of(interfacesThatAreUp(), [](const QNetworkInterface& one) {
            // Both conditions must hold, so a virtual interface that is not point-to-point does
            // not count.
            return one.type() == QNetworkInterface::Virtual && one.flags().testFlag(QNetworkInterface::IsPointToPoint);
        });
    }

    QStringList interfaceNames() const override
    {
        QStringList names;
        for (const auto& one : interfacesThatAreUp())
            names << one.humanReadableName();
        return names;
    }

private:
    // Does nothing by default, since the signal handler calls it without a check.
    std::function<void()> m_listener = [] {};
    QObject m_receiver;
};

} // namespace

void hostview_connectivity_register(HostviewRegistrar* registrar)
{
    registrar->channels.provide<Connectivity>([] { return std::make_unique<SystemConnectivity>(); });
}
