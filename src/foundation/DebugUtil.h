// The level-masked logger of the UI framework, and the writer behind it.
//
// Each line gets a level prefix and a time stamp and is handed to LogWriter, which writes it
// on a pool thread under one lock, to the engine's console and, when asked, to the day's log
// file "Log_yyyyMMdd.txt" in the folder Log/ of the player's data folder. A folder or file
// that cannot be made leaves the writer without a file; logging goes on.
#pragma once

#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

enum E_LogLevel : int {
    NONE = 0,
    DEBUG = 1,
    INFO = 2,
    WARNING = 4,
    ERROR = 8,
    EXCEPTION = 16,
    CRITICAL = 32,
    ASSERT = 64,
    ALL = 255,
};

const char* LogLevelName(E_LogLevel level);

class LogWriter {
public:
    // The folder is the player's data folder; empty gives a writer without a file.
    explicit LogWriter(const std::filesystem::path& dataFolder);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Hands the line to a pool thread and returns at once.
    void WriteLog(std::string msg, E_LogLevel level, bool writeEditorLog, bool writeFile);
    void Release();

    const std::filesystem::path& FilePath() const { return _logFilePath; }
    bool HasFile() const;
    // Waits until every line handed over has been written.
    static void Flush();

private:
    void Write(const std::string& msg, E_LogLevel level, bool writeEditorLog, bool writeFile);

    std::filesystem::path _logPath;
    std::string _logFileName = "Log_{0}.txt";
    std::filesystem::path _logFilePath;
    std::unique_ptr<std::ofstream> _sw;
    static std::mutex _locker;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class DebugUtil {
public:
    static E_LogLevel CurrentLogLevels();
    static bool IsShowStack;

    static void Debug(std::string_view message, bool isShowStack = true);
    static void Info(std::string_view message, bool isShowStack = true);
    static void Warning(std::string_view message, bool isShowStack = true);
    static void Error(std::string_view message, bool isShowStack = true);
    static void Critical(std::string_view message, bool isShowStack = true);
    static void Except(const std::exception& ex, std::string_view message = {});
    // Narrows the mask: it becomes the mask AND `level`.
    static void SetLogMask(E_LogLevel level);
    static void Assert(bool condition, std::string_view msg);
    static void Release();

    // The writer, made on first use. Tests read its file path.
    static LogWriter& Writer();
    // The stack as "[n]: Type.Method" lines, or "Type.Method(): " for the caller alone.
    static std::string GetStackInfo(bool bDetail);

    // Starts afresh: mask ALL and a new writer for the current data folder. For tests.
    static void ResetForTests();

private:
    static void line(E_LogLevel level, const char* prefix, std::string_view message, bool isShowStack);
    static void Log(std::string message, E_LogLevel level, bool writeEditorLog, bool writeFile);
    static void ProcessLogMessageReceived(std::string_view message, std::string_view stackTrace, int logType);
};
