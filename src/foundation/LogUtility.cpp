/*
 * Builds tagged, coloured console lines and hands them to the engine log along two separate paths.
 * LogUtility compares each message with one static threshold, adds the caller's file, method and
 * line, and writes through a single private function. MyDebug keeps one logger per module name in
 * a shared map, and each logger is silenced by its own DebugOut flag, not by the threshold. On
 * both paths a composite format that throws ends as an error line and does not reach the caller.
 */
#include "foundation/LogUtility.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/CompositeFormat.h"
#include "foundation/Singleton.h"

#include <fmt/format.h>

#include <ctime>
#include <typeinfo>

namespace Foundation {
namespace {
// The local time in its short form, "HH:mm".
std::string shortTime() {
    const std::time_t t = engine::Time::WallClock::to_time_t(engine::Time::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    return fmt::format("{:02}:{:02}", tm.tm_hour, tm.tm_min);
}
// "void ns::Type::method(int)" gives "method".
std::string methodName(const char* signature) {
    // The parameter list goes first, so that scopes and spaces inside it cannot be matched. The
    // space is cut last for names whose final "::" belongs to the return type: "std::string
    // f(int)" becomes "std::string f", then "string f", then "f".
    std::string s = signature;
    if (std::size_t paren = s.find('('); paren != std::string::npos) s.resize(paren);
    if (std::size_t sep = s.rfind("::"); sep != std::string::npos) s.erase(0, sep + 2);
    if (std::size_t space = s.rfind(' '); space != std::string::npos) s.erase(0, space + 1);
    return s;
}
std::string exceptionText(const std::exception& e) {
    // typeid on a reference to a polymorphic type gives the dynamic type, so a derived exception
    // passed as std::exception still shows its own type.
    return singleton_detail::fullName(typeid(e).name()) + ": " + e.what();
}
}  // namespace

// A message passes when its level is not above this one: at Warning (3), exceptions, errors and
// warnings are written and Info (4) is dropped; at None nothing passes.
LogUtility::LogLevel LogUtility::logLevel = LogUtility::LogLevel::Info;
std::string LogUtility::infoColor = "#909090";
std::string LogUtility::warningColor = "orange";
std::string LogUtility::errorColor = "red";

std::string LogUtility::LogLevelFormat(LogLevel level, std::string_view message,
                                       const SourceLocation& where) {
    const char* name = "INFO";
    switch (level) {
        case LogLevel::Exception:
            name = "EXCEPTION";
            break;
        case LogLevel::Error:
            name = "ERROR";
            break;
        case LogLevel::Warning:
            name = "WARNING";
            break;
        case LogLevel::Info:
        case LogLevel::None:
            name = level == LogLevel::None ? "NONE" : "INFO";
            break;
    }
    std::string file = where.file_name();
    if (std::size_t slash = file.find_last_of("/\\"); slash != std::string::npos) file.erase(0, slash + 1);
    const std::string location =
        fmt::format("{}:{}():at line {}", file, methodName(where.function_name()), where.line());
    const std::string time = "Frame:" + shortTime();
    const std::string& colour = level == LogLevel::Error     ? errorColor
                                : level == LogLevel::Warning ? warningColor
                                                             : infoColor;
    // The indices do not follow the order of the fields: 3 is the colour and 4 the place. The
    // message is an argument, so braces in it are printed as they are.
    return fmt::format("<color={3}>[{0}][{4}][{1}]</color><color=#008080ff>{2}</color>", name, time, message,
                       colour, location);
}

void LogUtility::write(LogLevel level, std::string_view message, const SourceLocation& where) {
    try {
        // The engine level is Info whatever level was given; that level shows only in the tag and
        // the colour.
        engine::Log::write(engine::LogLevel::Info, LogLevelFormat(level, message, where));
    } catch (const std::exception& e) {
        engine::Log::write(engine::LogLevel::Error, fmt::format("[LogUtility]---error->{}", e.what()));
    }
}

void LogUtility::LogInfo(std::string_view message, const void*, SourceLocation where) {
    if (logLevel >= LogLevel::Info) write(LogLevel::Info, message, where);
}
void LogUtility::LogFormat(std::string_view format, const void*, const std::vector<std::any>& message,
                           SourceLocation where) {
    // Checked before formatting, so that a suppressed line costs no formatting and a bad format in
    // it raises no error line.
    if (logLevel < LogLevel::Info) return;
    std::string text;
    try {
        text = FormatComposite(format, message);
    } catch (const std::exception& e) {
        engine::Log::write(engine::LogLevel::Error, fmt::format("[LogUtility]---error->{}", e.what()));
        return;
    }
    write(LogLevel::Info, text, where);
}
void LogUtility::LogFormat(std::string_view format, const std::vector<std::any>& message,
                           SourceLocation where) {
    // The place is handed on because the default argument would otherwise record this call instead
    // of the caller's.
    LogFormat(format, nullptr, message, where);
}
void LogUtility::LogWarning(std::string_view message, const void*, SourceLocation where) {
    if (logLevel >= LogLevel::Warning) write(LogLevel::Warning, message, where);
}
void LogUtility::LogError(std::string_view message, const void*, SourceLocation where) {
    if (logLevel >= LogLevel::Error) write(LogLevel::Error, message, where);
}
void LogUtility::LogException(const std::exception& exption, const void*, SourceLocation where) {
    if (logLevel >= LogLevel::Exception) write(LogLevel::Exception, exceptionText(exption), where);
}
void LogUtility::LogBreak(std::string_view message, const void* sender, SourceLocation where) {
    LogInfo(message, sender, where);
}

std::map<std::string, std::unique_ptr<MyDebug>>& MyDebug::MyDebugs() {
    static std::map<std::string, std::unique_ptr<MyDebug>> loggers;
    return loggers;
}

void MyDebug::predefined() {
    // The initialiser of a function-level static runs once, so the four modules are entered on the
    // first call only. Sys, Res, Net and UI read the map with at(), which throws when the key is
    // absent, and so call this first.
    static const bool made = [] {
        auto& m = MyDebugs();
        for (auto [module, colour] : {std::pair{"SYS", "#000000ff"}, std::pair{"RES", "#008000ff"},
                                      std::pair{"NET", "#add8e6ff"}, std::pair{"UI", "#008080ff"}})
            m.emplace(module, std::make_unique<MyDebug>(module, colour));
        return true;
    }();
    (void)made;
}

// An existing logger wins and the colour passed in is ignored: Create("NET", "red") returns the
// built-in logger with #add8e6ff. The map owns the loggers and no entry is removed, so callers may
// keep the pointer but must not delete it.
MyDebug* MyDebug::Create(const std::string& module, const std::string& color) {
    predefined();
    auto& m = MyDebugs();
    auto it = m.find(module);
    if (it != m.end()) return it->second.get();
    return m.emplace(module, std::make_unique<MyDebug>(module, color)).first->second.get();
}
MyDebug* MyDebug::Sys() {
    predefined();
    return MyDebugs().at("SYS").get();
}
MyDebug* MyDebug::Res() {
    predefined();
    return MyDebugs().at("RES").get();
}
MyDebug* MyDebug::Net() {
    predefined();
    return MyDebugs().at("NET").get();
}
MyDebug* MyDebug::UI() {
    predefined();
    return MyDebugs().at("UI").get();
}

void MyDebug::Log(std::string_view message) const {
    if (!DebugOut) return;
    engine::Log::write(engine::LogLevel::Info, fmt::format("{} |{}|<b><color={}> {}|      {}</color></b>",
                                                           shortTime(), "INFO", color, module, message));
}
void MyDebug::LogError(std::string_view message) const {
    if (!DebugOut) return;
    engine::Log::write(engine::LogLevel::Error, fmt::format("{} |{}|<color=red>{}|   {}</color>", shortTime(),
                                                            "ERROR", module, message));
}
void MyDebug::LogWarning(std::string_view message) const {
    if (!DebugOut) return;
    engine::Log::write(engine::LogLevel::Warning, fmt::format("{} |{}|<color=yellow><b>{}|    {}</b></color>",
                                                              shortTime(), "WARNING", module, message));
}
void MyDebug::LogException(const std::exception& exception) const {
    if (!DebugOut) return;
    engine::Log::write(engine::LogLevel::Error, exceptionText(exception));
}

namespace {
// The logger's own frame becomes the format of the line; a bad format is shown as it stands.
void formatted(engine::LogLevel level, const std::string& frame, const std::vector<std::any>& args) {
    // This is the second of two passes: the caller's text was already set into the frame as an fmt
    // argument, so its own placeholders survived and are filled only here.
    try {
        engine::Log::write(level, FormatComposite(frame, args));
    } catch (const std::exception& e) {
        engine::Log::write(engine::LogLevel::Error, fmt::format("{} ({})", frame, e.what()));
    }
}
}  // namespace

void MyDebug::LogFormat(std::string_view format, const std::vector<std::any>& args) const {
    if (!DebugOut) return;
    formatted(engine::LogLevel::Info,
              fmt::format("{} |{}<b><color=yellow>{}|   {}</color></b>", shortTime(), "INFO", module, format),
              args);
}
void MyDebug::LogErrorFormat(std::string_view format, const std::vector<std::any>& args) const {
    if (!DebugOut) return;
    formatted(engine::LogLevel::Error,
              fmt::format("{} |{}|<color=red>{}|    {}</color>", shortTime(), "ERROR", module, format), args);
}
void MyDebug::LogWarningFormat(std::string_view format, const std::vector<std::any>& args) const {
    if (!DebugOut) return;
    formatted(
        engine::LogLevel::Warning,
        fmt::format("{} |{}|<b><color=yellow>{}|    {}</color></b>", shortTime(), "WARNING", module, format),
        args);
}

}  // namespace Foundation
