/*
 * Checks how the server address is built from a configuration file, including files with missing
 * or wrongly typed values, and where the client key is read from.
 */
#include "services/backend/backend_config.h"
#include "support/test_environment.h"

TEST(BackendConfig, ChoosesTheEndpointOrFallsBackToTheDefault)
{
    // A port of 9.9 is cut to 9, and the usual ports 80 and 443 are left out of the address. TLS
    // as text does not count as true, and an empty host falls back to loopback while its port is
    // kept.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "http://127.0.0.1:7350"},
        {R"({"profile": "auto", "nakamaPort": 9.9, "profiles": {"lan": {"nakamaHost": "a"}}})", "http://a:9"},
        {R"({"profiles": {"simulator": {"nakamaHost": "a", "nakamaPort": 443, "useTls": true}}})", "https://a"},
        {R"({"profiles": {"simulator": {"nakamaHost": "", "nakamaPort": 443, "useTls": "true"}}})",
         "http://127.0.0.1:443"},
        {R"({"nakamaPort": 80, "hosts": {"simulator": {"nakamaHost": "old", "nakamaPort": "1"}}})", "http://old"},
        {R"({"nakamaPort": 81, "apiPort": "x", "profiles": {"simulator": {"nakamaHost": "a"}}})",
         "http://127.0.0.1:81"},
        {R"({"profiles": {"simulator": {"nakamaHost": "a"}}, "hosts": {"b": {"port": 1}}})", "http://127.0.0.1:7350"},
    };
    for (const auto& [file, url] : cases)
        EXPECT_EQ(BackendConfig::fromJson(Json::parse(file).value()).nakamaBaseUrl(), url) << file;
}

TEST(BackendConfig, TheClientKeyComesFromTheFileAlone)
{
    EXPECT_EQ(BackendConfig::fromJson({}).nakamaServerKey, "");
    EXPECT_EQ(BackendConfig::current().nakamaServerKey, "quopstiran");
}
