// The Java boundary over JNI: a Java VM in this process, the SDK's object made by class
// name, methods called by name with signatures taken from the arguments, and the static
// native `com.ruinfield.platform.EngineMessages.send(object, method, argument)` for answers.
#pragma once

#include "platform/JavaBridge.h"

#include <string>

// Whether this build has a JDK to talk to.
bool jniAvailable();

class JniBridge final : public JavaBridge {
public:
    // Starts (once per process) a VM with this class path.
    explicit JniBridge(std::string classPath);
    ~JniBridge() override;
    void create(const std::string& className) override;
    bool created() const override { return object_ != nullptr; }
    JavaValue call(const std::string& method, const std::vector<JavaValue>& args, JavaResult result) override;

private:
    std::string classPath_;
    void* object_ = nullptr;  // a global reference
};
