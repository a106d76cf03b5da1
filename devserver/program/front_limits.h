// Every budget that the front holds a peer to, in bytes, time, connections, sockets and messages, each with its
// reason. The defaults are the game server's own where it has one; a test gives smaller ones, never another path.
#pragma once

#include "core/async/clock.h"
#include "devserver/wire/bucket.h"
#include "devserver/wire/http_api.h"
#include "devserver/wire/realtime.h"
#include "devserver/wire/request_framing.h"

namespace devserver {

struct FrontLimits {
    // Requests.

    // Far above any token or key that a client sends; 431 past it.
    qsizetype largestHead = devserver::largestHead;
    // The game server's default, and what keeps one request from filling the memory; 400 past it.
    qsizetype largestBody = devserver::largestBody;
    // From a connection's start to its first head's end, and from the first byte of a later head, within the idle time
    // left, to its end: a peer that sends a byte now and then holds a descriptor for nothing, and a byte after a
    // silence does not start the time again.
    Milliseconds headDeadline = 10s;
    // From a head's end to its body's: the game server's read time-out.
    Milliseconds bodyDeadline = 10s;
    // Between the end of a reply and the next request on a kept-alive connection.
    Milliseconds idleTimeout = 60s;
    // From a reply's first byte to its last, with the replies queued behind it: the game server's write time-out, as a
    // deadline for the whole, since a peer that takes a few bytes now and then would hold the connection for ever if
    // each restarted it. Past it the connection is cut.
    Milliseconds replyDeadline = 10s;
    // Replies unsent past this stop the connection being read, so that requests wait in the peer's own buffers and
    // not in the server's memory; a streamed file goes a piece at a time as the peer takes it.
    qint64 mostUnsentBytes = 64 * 1024;
    // What one read takes off a connection; the rest waits in the system's buffers.
    qint64 readPiece = 64 * 1024;

    // Connections.

    // HTTP connections: a client keeps a few and a socket; a machine that runs several, as the watch does, stays far
    // below. A peer at the cap makes room by its own connection heard from longest ago, mid-body or slow to read as
    // much as silent, so that one that holds many half-sent bodies does not lock out a newcomer. Sockets are held to
    // their own caps instead.
    int connectionsPerAddress = 256;
    // Descriptors left over at the process's limit, beyond the one count of the peers' connections and the files that
    // their replies stream, for the listener, the state file, the process's own few and the newcomers told 503 when no
    // connection may make room, so that a crowd makes room for a newcomer, or tells it so, rather than stop the server
    // accepting. The newcomer, or the file, that finds no room is answered 503 in the routes' refusal shape and closed
    // after a refusal's linger: never reset, never a 404.
    int descriptorReserve = 64;
    // A connection whose first request has begun to come and is yet to be read is shed after any other for this long
    // from its start: a crowd that takes its replies is heard from more lately than a newcomer whose request is on its
    // way, and would push it out. One that has sent nothing is shed as any other, by when it came, so that a crowd of
    // silent connections makes room among itself.
    Milliseconds newcomerGrace = 1s;
    // When the system has no descriptor for a newcomer all the same (a flood of refusals has spent the reserve, or
    // something beside the peers holds them), the listener stops, and starts again after this.
    Milliseconds acceptRetry = 1s;
    // Connections taken off the system's backlog in one turn of the event loop. Taking one costs a few microseconds
    // (it is counted, ranked and left waiting to be set up, or shed unread), so that a crowd that connects at once is
    // taken as fast as it comes and a bystander behind it does not wait in the backlog; the rest wait there, holding no
    // descriptor of the process's, until the next turn.
    int acceptsPerTurn = 256;
    // Connections of those waiting set up to be read in one turn, one address after another, so that a crowd from one
    // address does not keep a bystander from another waiting behind it, and the connections held are served between.
    int setUpsPerTurn = 32;
    // Connections whose bytes are read in one turn, one address after another, so that a crowd whose requests come
    // at once is answered a few dozen at a time, with a bystander's among the first.
    int readsPerTurn = 32;
    // Socket handshakes read in one turn, in the order they came: each costs the server a good deal more than a
    // request, and a crowd of them read at once would keep a bystander waiting behind them all.
    int handshakesPerTurn = 16;
    // Each turn also looks at every connection held, so beside many of them one in this many may be accepted, and as
    // many set up and read, in a turn: an accept's share of that look stays the same however many are held.
    int heldPerAccept = 16;

    // Sockets.

    // Past this, a new socket of an account closes that account's oldest one: a client keeps one, and two while it
    // finds a lost link again.
    int socketsPerAccount = 8;
    // The game server's message limit, checked as each frame arrives: 1009 once a frame's header or a message's
    // fragments pass it, before the rest is read.
    qsizetype longestMessage = devserver::longestMessage;
    // A client sends a few messages a second at most (chat, view requests, cards, pings); a socket that sends more
    // than a burst of 100 at once, and then one each 50 ms, is closed. Every frame spends one, of whatever kind, empty
    // or not: pings and empty fragments cost the server as much as a message does. They are counted in the bytes as
    // they come, since Qt answers pings and takes fragments without telling the front.
    Budget messages{100, 50ms};
    // Messages to a socket that are not yet sent past this close it, as the game server's outgoing queue does.
    int mostUnsentMessages = 64;
    // Bytes waiting to go on a socket's connection, its messages and what Qt answers on its own (pongs, closes), past
    // which it is closed: the outgoing queue's worth of the longest messages, so that a peer that sends pings and reads
    // nothing does not fill the memory with their pongs.
    qint64 mostUnsentSocketBytes = 64 * 4096;
    // A message that waits to go for this long closes its socket: its peer reads nothing.
    Milliseconds writeWait = 5s;
    // The game server's keep-alive: an empty ping every period, and a close once no pong has come for longest silence.
    Milliseconds pingPeriod = 15s;
    Milliseconds longestSilence = 25s;
    // A close frame that its peer does not take in this time ends the connection without it.
    Milliseconds longestClosing = 5s;
    // After a refused request, what the peer still sends is dropped for this long before the connection closes, since
    // a connection closed with unread bytes is reset, and a reset can take the refusal with it.
    Milliseconds lingerAfterRefusal = 1s;
};

} // namespace devserver
