#include "foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace singleton_detail {
// A run is marked by a token that a listener of the runtime's application holds: it dies
// with the runtime, and nothing is added to the runtime's own lists while they may be walked.
engine::LifeToken currentRun() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt) return {};
    static engine::Runtime* marked = nullptr;
    static engine::LifeToken token;
    if (rt != marked || token.expired()) {
        auto marker = std::make_shared<char>(0);
        rt->app().onQuit.add(engine::Action<>([marker] {}));
        token = marker;
        marked = rt;
    }
    return token;
}

bool sameRun(const engine::LifeToken& a, const engine::LifeToken& b) {
    if (a.expired() || b.expired()) return false;
    return !a.owner_before(b) && !b.owner_before(a);
}

std::string fullName(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string s = status == 0 && d ? d : mangled;
    std::free(d);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string simpleName(const char* mangled) {
    std::string full = fullName(mangled);
    std::size_t angle = full.find('<');
    std::size_t dot = full.rfind('.', angle == std::string::npos ? std::string::npos : angle);
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
}  // namespace singleton_detail
