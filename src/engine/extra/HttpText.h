// A blocking download of a web page as text, for the few helpers that ask a web service once.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The body of a successful (2xx) answer; nothing on a failure, whose reason goes to `error`.
std::optional<std::string> httpGetText(const std::string& url, double timeoutSeconds,
                                       std::string* error = nullptr);

}  // namespace engine
