/*
 * Formats log lines, filters them by a level mask and hands them to a writer that works on the
 * worker pool. The level functions go through line to Log, which stamps the text;
 * LogWriter::WriteLog then posts a job that writes under _locker to the engine log, the day's file
 * or neither, as its flags say. The first use of Writer also installs a listener that passes
 * engine lines to ProcessLogMessageReceived. g_stateMutex guards the mask, the writer pointer and
 * the hook flag, and must not be held while the engine log is called, since the listener takes it
 * too.
 */
#include "foundation/DebugUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "foundation/WorkerPool.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>

const char* LogLevelName(E_LogLevel level) {
    switch (level) {
        case NONE:
            return "NONE";
        case DEBUG:
            return "DEBUG";
        case INFO:
            return "INFO";
        case WARNING:
            return "WARNING";
        case ERROR:
            return "ERROR";
        case EXCEPTION:
            return "EXCEPTION";
        case CRITICAL:
            return "CRITICAL";
        case ASSERT:
            return "ASSERT";
        case ALL:
            return "ALL";
    }
    // Reached for a value that matches none of the cases.
    return "NONE";
}

namespace {
std::tm localTm(std::time_t t) {
    std::tm tm{};
    // localtime_r fills the caller's struct, so threads logging at once do not share a buffer as
    // they would with localtime.
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

// One mutex for all writers. It guards the stream and the alive flag, and being static it can
// still be locked by a job whose writer is gone.
std::mutex LogWriter::_locker;

LogWriter::LogWriter(const std::filesystem::path& dataFolder) {
    // Without a folder the writer has no file but still serves the engine log.
    if (dataFolder.empty()) return;
    _logPath = dataFolder / "Log";
    std::error_code ec;
    std::filesystem::create_directories(_logPath, ec);
    // The local day is read once, here, so a writer that lives past midnight goes on with the same
    // file.
    const std::tm tm = localTm(engine::Time::WallClock::to_time_t(engine::Time::now()));
    const std::string day = fmt::format("{:04}{:02}{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    _logFilePath = _logPath / fmt::format("Log_{}.txt", day);
    if (ec) {
        engine::Log::error("{}", ec.message());
        return;
    }
    // Append mode lets a second run on the same day continue the file.
    auto file = std::make_unique<std::ofstream>(_logFilePath, std::ios::app);
    if (!*file) {
        engine::Log::error("cannot open {}", _logFilePath.string());
        return;
    }
    _sw = std::move(file);
}

// The order matters: queued lines are finished, then the alive flag is cleared so that a job
// posted later leaves this object alone, then the file is closed. The inner scope ends before
// Release, which locks the same non-recursive mutex.
LogWriter::~LogWriter() {
    Flush();  // lines already handed over are written first
    {
        std::lock_guard lock(_locker);
        *alive_ = false;
    }
    Release();
}

bool LogWriter::HasFile() const {
    std::lock_guard lock(_locker);
    return _sw != nullptr;
}

void LogWriter::WriteLog(std::string msg, E_LogLevel level, bool writeEditorLog, bool writeFile) {
    // The job holds a plain this pointer and shares ownership of the alive flag, so it can test
    // the flag even after the writer is destroyed.
    Foundation::WorkerPool::Post(
        [this, alive = alive_, msg = std::move(msg), level, writeEditorLog, writeFile] {
            std::lock_guard lock(_locker);
            // Tested under the lock the destructor takes to clear the flag, so the writer cannot
            // go away in the middle of Write.
            if (*alive) Write(msg, level, writeEditorLog, writeFile);
        });
}

void LogWriter::Flush() {
    // Must not be called with _locker held, because the queued jobs need it to finish.
    Foundation::WorkerPool::Drain();
}

// Runs under _locker.
void LogWriter::Write(const std::string& msg, E_LogLevel level, bool writeEditorLog, bool writeFile) {
    try {
        // The engine log is called with _locker held, and the listener hears these lines, so
        // nothing on the listener's path may lock _locker directly.
        if (writeEditorLog) {
            switch (level) {
                case DEBUG:
                case INFO:
                    engine::Log::write(engine::LogLevel::Info, msg);
                    break;
                case WARNING:
                    engine::Log::write(engine::LogLevel::Warning, msg);
                    break;
                case ERROR:
                case EXCEPTION:
                case CRITICAL:
                    engine::Log::write(engine::LogLevel::Error, msg);
                    break;
                // NONE, ASSERT and ALL have no engine level; such a line can still go to the file.
                default:
                    break;
            }
        }
        if (_sw && writeFile) {
            *_sw << msg << '\n';
            // Flushing after each line hands it to the system at once, so a later crash of the
            // process does not lose it.
            _sw->flush();
        }
    } catch (const std::exception& e) {
        // A failed write is reported here and does not escape into the worker pool.
        engine::Log::error("{}", e.what());
    }
}

void LogWriter::Release() {
    std::lock_guard lock(_locker);
    if (_sw) _sw->close();
    // With the stream gone, later lines skip the file but may still reach the engine log. A second
    // call finds no stream and does nothing.
    _sw.reset();
}

namespace {
struct DebugState {
    E_LogLevel mask = ALL;
    std::unique_ptr<LogWriter> writer;
    bool hooked = false;
};
std::mutex g_stateMutex;
// Callers hold g_stateMutex for as long as they use the returned reference.
DebugState& debugState() {
    // The engine's log and the pool are made first, so that both outlive the writer that
    // hands lines to them.
    static const bool poolFirst = (engine::Log::enabled(), Foundation::WorkerPool::Drain(), true);
    (void)poolFirst;
    static DebugState s;
    return s;
}
std::filesystem::path dataFolder() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    // An empty path means there is no runtime yet. A writer made at that point stays without a
    // file, as Writer does not make a second one.
    return rt ? rt->app().persistentDataPath : std::filesystem::path{};
}
}  // namespace

bool DebugUtil::IsShowStack = false;

LogWriter& DebugUtil::Writer() {
    bool hook = false;
    LogWriter* w = nullptr;
    {
        std::lock_guard lock(g_stateMutex);
        DebugState& s = debugState();
        if (!s.writer) s.writer = std::make_unique<LogWriter>(dataFolder());
        if (!s.hooked) {
            // The flag is set under the lock so that one thread installs the listener, but the
            // installation waits until the lock is released because the listener itself reads the
            // mask under it.
            s.hooked = true;
            hook = true;
        }
        w = s.writer.get();
    }
    // The former listener is known only once setListener returns, so the lambda shares a holder
    // that is filled afterwards; while the holder is empty, it is skipped.
    if (hook) {
        // Hears every engine line, after whoever listened before.
        auto previous = std::make_shared<engine::Log::Listener>();
        *previous = engine::Log::setListener([previous](engine::LogLevel level, std::string_view message) {
            if (*previous) (*previous)(level, message);
            // Translates the engine level to the numeric types that ProcessLogMessageReceived
            // switches on.
            const int type = level == engine::LogLevel::Error     ? 0
                             : level == engine::LogLevel::Warning ? 2
                                                                  : 3;
            ProcessLogMessageReceived(message, {}, type);
        });
    }
    // The reference stays valid until ResetForTests replaces the writer.
    return *w;
}

void DebugUtil::ResetForTests() {
    LogWriter::Flush();
    // Built before the lock is taken: the constructor may log an error, and the listener would
    // then wait for g_stateMutex.
    auto fresh = std::make_unique<LogWriter>(dataFolder());
    {
        std::lock_guard lock(g_stateMutex);
        DebugState& s = debugState();
        // The hooked flag is deliberately not reset here, since the listener stays installed and a
        // second one would handle each engine line twice.
        s.mask = ALL;
        std::swap(s.writer, fresh);
    }
    fresh.reset();  // the old writer finishes its lines outside the lock that they may need
}

E_LogLevel DebugUtil::CurrentLogLevels() {
    std::lock_guard lock(g_stateMutex);
    return debugState().mask;
}

void DebugUtil::SetLogMask(E_LogLevel level) {
    std::lock_guard lock(g_stateMutex);
    // Narrows the mask by intersection: a level once removed does not come back through this call,
    // and passing ALL changes nothing.
    debugState().mask = static_cast<E_LogLevel>(debugState().mask & level);
}

void DebugUtil::Assert(bool, std::string_view) {}

void DebugUtil::Release() {
    Writer().Release();
}

std::string DebugUtil::GetStackInfo(bool bDetail) {
    void* frames[64];
    // Frame 0 is this function and frame 1 its direct caller, so reports start at frame 2,
    // provided the calls are not inlined. The walk stops at 64 frames.
    const int n = backtrace(frames, 64);
    auto name = [](void* addr) {
        Dl_info info{};
        std::string type = "?";
        std::string method = fmt::format("{}", addr);
        // Without a symbol the result stays "?" for the type and the address for the method.
        if (dladdr(addr, &info) && info.dli_sname) {
            int status = 0;
            char* d = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            // If demangling fails, the raw symbol is used. The demangled buffer comes from malloc,
            // hence free, which accepts null.
            std::string full = status == 0 && d ? d : info.dli_sname;
            std::free(d);
            // The arguments go first because they may contain spaces, which would mislead the
            // search for the return type. "void A::B::Run(int, char)" becomes "A::B::Run", then
            // type "A.B" and method "Run". A name without "::" leaves the type empty.
            if (std::size_t paren = full.find('('); paren != std::string::npos) full.resize(paren);
            if (std::size_t space = full.rfind(' '); space != std::string::npos) full.erase(0, space + 1);
            const std::size_t sep = full.rfind("::");
            method = sep == std::string::npos ? full : full.substr(sep + 2);
            type.clear();
            for (std::size_t i = 0; sep != std::string::npos && i < sep; ++i) {
                if (full[i] == ':' && i + 1 < sep && full[i + 1] == ':') {
                    type += '.';
                    ++i;
                } else {
                    type += full[i];
                }
            }
        }
        return std::pair{type, method};
    };
    if (!bDetail) {
        if (n < 3) return "";
        auto [type, method] = name(frames[2]);
        return fmt::format("{}.{}(): ", type, method);
    }
    std::string out;
    for (int i = 2; i < n; ++i) {
        auto [type, method] = name(frames[i]);
        // Numbering starts again at 0 for the first reported frame.
        out += fmt::format("[{}]: {}.{}\n", i - 2, type, method);
    }
    return out;
}

void DebugUtil::Log(std::string message, E_LogLevel level, bool writeEditorLog, bool writeFile) {
    // The time is taken on the calling thread, so the stamp shows when the line was logged, not
    // when the worker wrote it. The mask is not checked here; that is up to the callers.
    const auto now = engine::Time::now();
    const std::tm tm = localTm(engine::Time::WallClock::to_time_t(now));
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::string stamped =
        fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02},{:03}]", tm.tm_year + 1900, tm.tm_mon + 1,
                    tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms < 0 ? ms + 1000 : ms);
    stamped += message;
    Writer().WriteLog(std::move(stamped), level, writeEditorLog, writeFile);
}

void DebugUtil::line(E_LogLevel level, const char* prefix, std::string_view message, bool isShowStack) {
    // Checked before any formatting, so a masked line costs no text building or stack walk.
    if ((CurrentLogLevels() & level) == 0) return;
    std::string text = fmt::format("{}{}\n", prefix, message);
    if (isShowStack) text += GetStackInfo(true);
    Log(std::move(text), level, true, false);
}

void DebugUtil::Debug(std::string_view message, bool isShowStack) {
    line(DEBUG, "<color=blue>[DEBUG]</color>: ", message, isShowStack);
}
void DebugUtil::Info(std::string_view message, bool isShowStack) {
    line(INFO, "<color=green>[INFO]</color>: ", message, isShowStack);
}
void DebugUtil::Warning(std::string_view message, bool isShowStack) {
    line(WARNING, "<color=yellow>[WARNING]</color>: ", message, isShowStack);
}
void DebugUtil::Error(std::string_view message, bool isShowStack) {
    line(ERROR, "<color=red>[ERROR]</color>: ", message, isShowStack);
}
void DebugUtil::Critical(std::string_view message, bool isShowStack) {
    line(CRITICAL, "<color=red>[CRITICAL]</color>: ", message, isShowStack);
}

namespace {
// The message of the innermost failure of a nested chain.
std::string innermost(const std::exception& ex) {
    // std::throw_with_nested makes a type derived from both the failure and std::nested_exception,
    // which this cross-cast finds. A null nested pointer must be ruled out, as rethrowing it is
    // undefined.
    if (const auto* nested = dynamic_cast<const std::nested_exception*>(&ex);
        nested && nested->nested_ptr()) {
        try {
            // A stored exception can be inspected only by throwing it again. With "load" around
            // "parse" around "bad digit", the recursion returns "bad digit". A nested failure that
            // is not a std::exception ends the descent at the current message.
            std::rethrow_exception(nested->nested_ptr());
        } catch (const std::exception& e) {
            return innermost(e);
        } catch (...) {
        }
    }
    return ex.what();
}
}  // namespace

void DebugUtil::Except(const std::exception& ex, std::string_view message) {
    // The EXCEPTION bit decides whether the line appears, although it is then logged as CRITICAL;
    // Write sends both to the engine's error level.
    if ((CurrentLogLevels() & EXCEPTION) == 0) return;
    std::string text = fmt::format("<color=red>[EXCEPTION]</color>: {}\n{}", message, ex.what());
    // The inner message is added only when it differs, so an exception without nesting is not
    // printed twice.
    if (std::string inner = innermost(ex); inner != ex.what()) text += "\n" + inner;
    text += '\n';
    Log(std::move(text), CRITICAL, true, false);
}

void DebugUtil::ProcessLogMessageReceived(std::string_view message, std::string_view stackTrace,
                                          int logType) {
    // Engine log types: 0 error, 1 assert, 2 warning, 3 log, 4 exception.
    E_LogLevel level = DEBUG;
    switch (logType) {
        case 0:
            level = ERROR;
            break;
        case 1:
            level = DEBUG;
            break;
        case 2:
            level = WARNING;
            break;
        case 3:
            level = DEBUG;
            break;
        case 4:
            level = EXCEPTION;
            break;
        default:
            level = DEBUG;
            break;
    }
    if ((CurrentLogLevels() & level) != level) return;
    // The editor flag must stay false: the line came from the engine log, and writing it back
    // would wake the listener again without end.
    Log(fmt::format(" [SYS_{}]: {}\n{}", LogLevelName(level), message, stackTrace), level, false, false);
}
