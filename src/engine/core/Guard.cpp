/*
 * Turns an exception caught by guardedCall into one error line, made from the callee's name, the
 * readable type of the exception and its text.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
std::string typeOf(const std::exception& e) {
    int status = 0;
    // __cxa_demangle hands back a malloc'ed buffer, hence std::free as the deleter; when it fails,
    // the mangled name is logged instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(e).name();
}
}  // namespace

void logFailedCall(const Trackable* who, std::string_view what, const std::exception* why) noexcept {
    // Building the strings and running the log's listener may both throw, and an exception leaving
    // a noexcept function would end the program.
    try {
        const std::string name = who ? who->calleeName() : std::string("a callback with no owner");
        const std::string cause =
            why ? typeOf(*why) + ": " + why->what() : std::string("an exception of no known type");
        Log::error("{} failed in {}: {}; the call was skipped", what, name, cause);
    } catch (...) {
        // Nothing more can be said without memory.
    }
}

}  // namespace engine
