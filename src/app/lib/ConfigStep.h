// The configuration step of start-up: every manager reads its table, in the order that the
// player record's repair needs, and then the player record is opened.
#pragma once

#include <optional>
#include <string>

namespace ruinfield {

// A required table that cannot be read.
struct ConfigError {
    std::string table;  // its resource path
    std::string why;
};

// Calls Init on each manager in order. A required table that is missing or unreadable stops
// the step there, before the save file is opened, and is returned; guarded tables log their
// failure and the step goes on.
std::optional<ConfigError> runConfigStep();

}  // namespace ruinfield
