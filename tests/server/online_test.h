// For tests of the real client against the server in its own process.
#pragma once

#include "server/test_server.h"
#include "support/test_environment.h"

// Signs the client in as a new guest and synchronises it.
void signInAsNewGuest();

// The JSON object of that text.
QJsonObject jsonOf(const QByteArray& text);

class OnlineTest : public testing::Test {
protected:
    TestServer server;
};

class SignedInTest : public OnlineTest {
protected:
    // Past the guided first match, which is played for nothing.
    void SetUp() override
    {
        signInAsNewGuest();
        server.control("skip_tutorial");
    }
};
