/*
 * Feeds raw bytes to RequestFraming, which finds where requests begin and end, and checks what it
 * refuses, how early it does so, when it hands the stream over to a socket and what body it
 * delivers. Tables of cases give each input a fresh object, because framing keeps its state from
 * one read to the next. Large inputs go in small pieces, so that a refusal that comes late can be
 * told from one that comes in time.
 */
#include "core/data/json.h"
#include "devserver/wire/request_framing.h"

#include <gtest/gtest.h>

namespace {

using devserver::RequestFraming;

// Ends with the blank line that closes the head, so whatever a test appends is read as the chunked
// body.
const QByteArray chunkedHead =
    "POST /v2/account/authenticate/device HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n";

// The size is written in hexadecimal: "{}" becomes "2", its line end, the two bytes and a line
// end. Empty data would give the chunk that ends a body.
QByteArray chunk(const QByteArray& data)
{
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

// A status of 0 means that all the input was taken without a refusal.
struct Verdict {
    int status = 0;
    QString message;
    // How much of the input had been given when the refusal came.
    qsizetype readBeforeRefusal = 0;
};

// Gives the bytes a few at a time, as they arrive over a slow connection.
Verdict framingOf(const QByteArray& bytes, qsizetype piece = 7)
{
    RequestFraming framing;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        // The last piece is cut to what is left, but the count adds a full piece. With 20 bytes, a
        // refusal in the third piece gives 21, so the limits in the cases must leave room for up
        // to one piece.
        if (const auto refusal = framing.read(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at))))
            return {refusal->status, Json::parse(refusal->body).value()["message"].text(), at + piece};
    }
    return {};
}

TEST(RequestFraming, RefusesBrokenOrOversizedRequestsAsSoonAsTheirBytesShowIt)
{
    // A mebibyte of each, far more than any limit on reading in the cases: a reader that waited
    // for the end of the input would exceed them.
    const QByteArray junk(1024 * 1024, 'x'), hexJunk(1024 * 1024, 'a');
    // 204,800 bytes fit in a body, but the next chunk announces hexadecimal 10000, or 65,536 more.
    // The sum of 270,336 must be refused at the size line, before the data of that chunk is read.
    const QByteArray nearlyTooBig(200 * 1024, 'b');
    // The body is the four characters of a quoted "{}", which the Content-Length has to match for
    // a second request to be found right behind it.
    const QByteArray plain = "POST /v2/rpc/ping HTTP/1.1\r\nHost: h\r\nContent-Length: 4\r\n\r\n\"{}\"";
    // The last field is the most input that may be given before the refusal; 0 leaves it
    // unchecked.
    struct Case {
        const char* what;
        QByteArray bytes;
        int status;
        QString message;
        qsizetype mostRead;
    };
    // Limits are the place where the fault shows plus some room for the pieces. Endless
    // hexadecimal digits, for example, may run to 16 after the head, and one piece of 7 is added.
    // The three upgrade cases expect the refusal of a chunked body: an upgrade with a body,
    // without the Connection token or to another protocol does not stop the framing.
    for (const auto& [what, bytes, status, message, mostRead] : std::vector<Case>{
             {"requests one after the other", plain + "\r\n" + plain + chunkedHead + chunk("{}") + "0\r\n\r\n" + plain,
              0, "", 0},
             {"a chunked body with extensions and trailers",
              chunkedHead + "2;name=value\r\n{}\r\n0\r\nX-Trailer: t\r\n\r\n" + plain, 0, "", 0},
             {"plain bytes after a chunked head", chunkedHead + junk, 400, "http: malformed chunked body",
              chunkedHead.size() + 7},
             {"hexadecimal digits without end", chunkedHead + hexJunk, 400, "http: malformed chunked body",
              chunkedHead.size() + 16 + 7},
             {"a chunk without its line end", chunkedHead + "2\r\n{}xx" + junk, 400, "http: malformed chunked body",
              chunkedHead.size() + 14},
             {"chunks that add up beyond the limit", chunkedHead + chunk(nearlyTooBig) + "10000\r\n" + junk, 400,
              "http: request body too large", nearlyTooBig.size() + 300},
             {"a length beyond the limit",
              "PUT /v2/account HTTP/1.1\r\nHost: h\r\nContent-Length: 300000\r\n\r\n" + junk, 400,
              "http: request body too large", 100},
             {"a huge Authorization header", "GET /v2/account HTTP/1.1\r\nAuthorization: Bearer " + junk + "\r\n\r\n",
              431, "http: request header fields too large", devserver::largestHead + 10},
             {"both framings", "POST / HTTP/1.1\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n", 400,
              "http: malformed request head", 0},
             {"two lengths", "POST / HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n", 400,
              "http: malformed request head", 0},
             {"a line that continues the last", "POST / HTTP/1.1\r\nContent-Length: 2\r\n 3\r\n\r\n", 400,
              "http: malformed request head", 0},
             {"an upgrade that brings a chunked body",
              "POST / HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nTransfer-Encoding: "
              "chunked\r\n\r\n"
                  + junk,
              400, "http: malformed chunked body", 100},
             {"an upgrade that the connection does not ask for",
              "GET / HTTP/1.1\r\nHost: h\r\nUpgrade: x\r\n\r\n" + chunkedHead + junk, 400,
              "http: malformed chunked body", 200},
             {"an upgrade to another protocol than a socket's",
              "GET / HTTP/1.1\r\nHost: h\r\nUpgrade: h2c\r\nConnection: Upgrade, HTTP2-Settings\r\n\r\n" + chunkedHead
                  + junk,
              400, "http: malformed chunked body", 300},
             {"a request line without its version", "GET /healthcheck\r\nHost: h\r\n\r\n", 400,
              "http: malformed request head", 0},
             {"a coding other than chunked", "POST / HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501,
              "http: unsupported transfer coding", 0},
             {"a request without a Host", "GET /healthcheck HTTP/1.1\r\n\r\n", 400,
              "http: missing required Host header", 0},
             {"a request with two", "GET /healthcheck HTTP/1.1\r\nHost: h\r\nhost: h\r\n\r\n", 400,
              "http: too many Host headers", 0},
             {"two in a request of the older version", "GET /healthcheck HTTP/1.0\r\nHost: h\r\nHost: i\r\n\r\n", 400,
              "http: too many Host headers", 0},
             {"a Host that names no host", "GET /healthcheck HTTP/1.1\r\nHost: h h\r\n\r\n", 400,
              "http: malformed Host header", 0},
             {"the older version, which may leave the Host out, and hosts of every form",
              "GET /healthcheck HTTP/1.0\r\n\r\nGET / HTTP/1.1\r\nHost: 127.0.0.1:7350\r\n\r\nGET / HTTP/1.1\r\nHost: "
              "[::1]:80\r\n\r\nGET / HTTP/1.1\r\nHost:\r\n\r\n"
                  + plain,
              0, "", 0},
         }) {
        SCOPED_TRACE(what);
        const auto verdict = framingOf(bytes);
        EXPECT_EQ(verdict.status, status);
        EXPECT_EQ(verdict.message, message);
        if (mostRead > 0)
            EXPECT_LE(verdict.readBeforeRefusal, mostRead);
    }
}

TEST(RequestFraming, LeavesWhatFollowsAnUpgradeToTheSocket)
{
    RequestFraming framing;
    EXPECT_FALSE(
        framing.read("GET /ws?token=t HTTP/1.1\r\nHost: h\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"));
    EXPECT_TRUE(framing.isUpgraded());
    // These bytes are no request. They pass because framing stops judging the stream once it is
    // upgraded.
    EXPECT_FALSE(framing.read(QByteArray(100'000, '\x81')));
}

TEST(RequestFraming, TellsAnUpgradeByTheTokensOfItsHeaders)
{
    const QByteArray request = "GET /ws HTTP/1.1\r\nHost: h\r\n";
    // Tokens are compared whole and without regard to case: "WebSocket" in a list counts, while
    // "upgraded" and "websockets" do not, though they contain the right word.
    for (const auto& [what, bytes, isUpgrade] : std::vector<std::tuple<std::string, QByteArray, bool>>{
             {"both tokens among others",
              request + "Upgrade: h2c, WebSocket\r\nConnection: keep-alive, Upgrade\r\n\r\n", true},
             {"a word that holds the token", request + "Upgrade: websocket\r\nConnection: upgraded\r\n\r\n", false},
             {"another protocol whose name holds it", request + "Upgrade: websockets\r\nConnection: Upgrade\r\n\r\n",
              false},
             {"the older version, whose Upgrade is passed over",
              "GET /ws HTTP/1.0\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n", false},
         }) {
        SCOPED_TRACE(what);
        RequestFraming framing;
        // An upgrade that is passed over is no error: the request is still accepted as a plain
        // one.
        EXPECT_FALSE(framing.read(bytes));
        EXPECT_EQ(framing.isUpgraded(), isUpgrade);
    }
}

TEST(RequestFraming, AsksForTheBodyOnlyWhileItIsStillToCome)
{
    const QByteArray expecting = "POST /v2/rpc/ping HTTP/1.1\r\nHost: h\r\nExpect: 100-continue\r\n";
    // The question makes sense only if a body is announced, none of it has come, the client speaks
    // HTTP/1.1 and the request is not already refused. Each false case breaks one of these.
    for (const auto& [what, bytes, asks] : std::vector<std::tuple<std::string, QByteArray, bool>>{
             {"a length", expecting + "Content-Length: 4\r\n\r\n", true},
             {"a chunked body", expecting + "Transfer-Encoding: chunked\r\n\r\n", true},
             {"the expectation in capitals",
              "POST / HTTP/1.1\r\nHost: h\r\nExpect: 100-Continue\r\nContent-Length: 4\r\n\r\n", true},
             {"the body behind the head", expecting + "Content-Length: 4\r\n\r\n\"{}\"", false},
             {"no body", expecting + "\r\n", false},
             {"the older version, which knows no interim reply",
              "POST / HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n", false},
             {"a body refused by its length", expecting + "Content-Length: 300000\r\n\r\n", false},
         }) {
        SCOPED_TRACE(what);
        RequestFraming framing;
        // The result is not checked, because the last case is refused here by its length, and what
        // counts is that the client is not asked for that body.
        framing.read(bytes);
        // Taking the answer clears it, so a caller that looks after every read sends one interim
        // reply for each request.
        EXPECT_EQ(framing.takeExpectsContinue(), asks);
        EXPECT_FALSE(framing.takeExpectsContinue()) << "asked once";
    }
}

TEST(RequestFraming, HandsOnTheBodyItRead)
{
    RequestFraming framing;
    // The body is split inside the JSON, into chunks of 6 and 19 bytes, the second announced as
    // "13".
    const auto bytes = chunkedHead + chunk("{\"id\":") + chunk("\"device-aaaa-0001\"}") + "0\r\n\r\n";
    std::optional<devserver::FramedRequest> framed;
    // Single bytes put a cut at every place, also within a size line and between the two
    // characters of a line end.
    for (const char one : bytes) {
        ASSERT_EQ(framing.take(QByteArrayView(&one, 1)), 1);
        ASSERT_FALSE(framing.refusal());
        // Checked before the next take, so a request that came out before its last byte would fail
        // in the following round.
        ASSERT_FALSE(framed);
        framed = framing.takeRequest();
    }
    ASSERT_TRUE(framed);
    // The two chunks are joined, and nothing of their sizes and line ends is left in the body.
    EXPECT_EQ(framed->request.body, R"({"id":"device-aaaa-0001"})");
    EXPECT_EQ(framed->request.url.path(), "/v2/account/authenticate/device");
}

} // namespace
