// A game's state as it goes over the wire.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

namespace devserver {

struct GameState;

// What every seat may see. It names no card that is still held.
QJsonObject publicStateOf(const GameState& game);
QJsonArray cardsOfSeat(const GameState& game, int seat);

} // namespace devserver
