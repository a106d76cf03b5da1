// How the client reaches the operating system: through interfaces that plug-ins register under a channel name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

// An interface derives from this and names its channel: `static constexpr auto channel = "hokm/audio";`.
class PlatformService {
public:
    virtual ~PlatformService() = default;
};

// Wholly inline, because the engine and the client are separate libraries that both use it.
class PlatformChannels {
public:
    // The implementation is made when it is first asked for, so an unused plug-in costs nothing.
    template <class Interface>
    void provide(std::function<std::unique_ptr<Interface>()> make)
    {
        m_channels[Interface::channel] = {.make = std::move(make)};
    }

    template <class Interface>
    Interface* find()
    {
        const auto found = m_channels.find(Interface::channel);
        if (found == m_channels.end())
            return nullptr;
        auto& channel = found->second;
        if (channel.make)
            channel.service = std::exchange(channel.make, nullptr)();
        return static_cast<Interface*>(channel.service.get());
    }

private:
    struct Channel {
        std::function<std::unique_ptr<PlatformService>()> make;
        std::unique_ptr<PlatformService> service;
    };

    std::map<std::string, Channel> m_channels;
};

namespace Platform {

void attach(PlatformChannels& channels);
PlatformChannels& channels();

// Null when no plug-in serves the interface.
template <class Interface>
Interface* find()
{
    return channels().find<Interface>();
}

} // namespace Platform
