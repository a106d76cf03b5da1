// The link to a match, as its table shows it.
#pragma once

enum class MatchConnectionStatus { connected, reconnecting, disconnected };
