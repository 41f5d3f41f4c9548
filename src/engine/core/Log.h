// The engine's log: one line a message, to standard error while it is enabled.
//
// Start-up switches the engine's log off; `--verbose` keeps it on. Errors always reach the
// listeners (the playtest gathers them), whether or not the log is shown.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void write(LogLevel level, std::string_view message);

    template <class... Args>
    static void info(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> f, Args&&... args) {
        write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Whether lines are printed. `force` keeps them printed whatever later calls ask.
    static void setEnabled(bool enabled);
    static void forceEnabled();
    static bool enabled();

    // One listener at a time hears every line, shown or not; returns the previous one.
    static Listener setListener(Listener listener);
};

}  // namespace engine
