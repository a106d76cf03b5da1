// What every fuzz target runs in: a Qt application without a display, the virtual clock, the built asset folder and
// an empty preferences store.
#pragma once

#include "core/data/json.h"

#include <QByteArray>

#include <cstdint>

// Each target's input as bytes, and as the JSON that most of them read.
QByteArray bytesOf(const std::uint8_t* data, std::size_t size);
std::optional<Json> jsonOf(const std::uint8_t* data, std::size_t size);

// Runs whatever the input left waiting on the clock, so that a hang shows as a time-out of the fuzzer.
void settle();
