// Console loggers of the game's helpers: LogUtility with a level threshold and the caller's
// place, and MyDebug with one logger per module.
#pragma once

#include "foundation/SourceLocation.h"

#include <any>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Foundation {

class LogUtility {
public:
    enum class LogLevel : unsigned char { None = 0, Exception = 1, Error = 2, Warning = 3, Info = 4 };

    static LogLevel logLevel;
    static std::string infoColor;
    static std::string warningColor;
    static std::string errorColor;

    // `sender` is the context object; the console shows no context, so it is only carried.
    static void LogInfo(std::string_view message, const void* sender = nullptr,
                        SourceLocation where = SourceLocation::current());
    static void LogFormat(std::string_view format, const void* sender, const std::vector<std::any>& message,
                          SourceLocation where = SourceLocation::current());
    static void LogFormat(std::string_view format, const std::vector<std::any>& message,
                          SourceLocation where = SourceLocation::current());
    static void LogWarning(std::string_view message, const void* sender = nullptr,
                           SourceLocation where = SourceLocation::current());
    static void LogError(std::string_view message, const void* sender = nullptr,
                         SourceLocation where = SourceLocation::current());
    static void LogException(const std::exception& exption, const void* sender = nullptr,
                             SourceLocation where = SourceLocation::current());
    // As LogInfo; the engine has no debugger pause to ask for, so nothing else happens.
    static void LogBreak(std::string_view message, const void* sender = nullptr,
                         SourceLocation where = SourceLocation::current());

    // The line as it is written, for a level, message and place.
    static std::string LogLevelFormat(LogLevel level, std::string_view message, const SourceLocation& where);

private:
    static void write(LogLevel level, std::string_view message, const SourceLocation& where);
};

class MyDebug {
public:
    static MyDebug* Create(const std::string& module, const std::string& color);
    static MyDebug* Sys();
    static MyDebug* Res();
    static MyDebug* Net();
    static MyDebug* UI();

    bool DebugOut = true;
    const std::string& Module() const { return module; }
    const std::string& Color() const { return color; }

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogException(const std::exception& exception) const;
    void LogFormat(std::string_view format, const std::vector<std::any>& args) const;
    void LogErrorFormat(std::string_view format, const std::vector<std::any>& args) const;
    void LogWarningFormat(std::string_view format, const std::vector<std::any>& args) const;

    MyDebug(std::string module, std::string color) : module(std::move(module)), color(std::move(color)) {}

private:
    static std::map<std::string, std::unique_ptr<MyDebug>>& MyDebugs();
    static void predefined();
    std::string module;
    std::string color;
};

}  // namespace Foundation
