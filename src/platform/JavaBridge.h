// The boundary to the Java side: one object, methods called by name, and messages that come
// back by name to a scene object, always on the main thread.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// An argument or result: nothing (a Java null), a boolean, a text, or the host's activity.
struct JavaActivity {};
using JavaValue = std::variant<std::monostate, bool, std::string, JavaActivity>;

enum class JavaResult { Void, Boolean, String };

// The Java side threw; the message is Java's.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // Creates the one object of `className` with no arguments; throws JavaException when it cannot.
    virtual void create(const std::string& className) = 0;
    virtual bool created() const = 0;
    // Calls a method of the object by name; throws JavaException when Java throws or the
    // method does not exist.
    virtual JavaValue call(const std::string& method, const std::vector<JavaValue>& args,
                           JavaResult result) = 0;
};

// Delivers a message from the Java side to the scene object of that name, on the main thread.
// Safe to call from any thread.
void deliverJavaMessage(std::string objectName, std::string method, std::string argument);

// The bridge in use, made on first use by the factory the application sets.
JavaBridge& javaBridge();
void setJavaBridgeFactory(std::unique_ptr<JavaBridge> (*factory)());
