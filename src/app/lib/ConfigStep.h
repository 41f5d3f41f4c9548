// The configuration step of start-up: every manager reads its table, in the order that the
// player record's repair needs, and then the player record is opened.
#pragma once

#include <optional>
#include <string>

namespace ruinfield {

// A required table, or a screen that the start cannot do without, that cannot be read.
struct ConfigError {
    std::string table;  // its resource path
    std::string why;
    std::string kind = "table";  // what it is, as the message names it
};

// Calls Init on each manager in order. A required table that is missing or unreadable stops
// the step there, before the save file is opened, and is returned; guarded tables log their
// failure and the step goes on.
std::optional<ConfigError> runConfigStep();

}  // namespace ruinfield
