/*
 * Records haptic requests in one process-wide record guarded by a mutex, so calls may come from
 * different threads. vibrate and play both go through add, which bounds the list, while prepare
 * and release only flip a flag kept beside it. Readers get a copy of the list, taken under the
 * lock.
 */
#include "platform/Haptics.h"

#include <mutex>

namespace {

struct Record {
    std::mutex mutex;
    std::vector<HapticRequest> requests;
    bool prepared = false;
};

Record& record() {
    static Record r;
    return r;
}

// Enough for any run of the game; the oldest half goes when it is full.
constexpr std::size_t kMaxRequests = 4096;

// Takes the lock itself, so a caller must not already hold the record's mutex, which is not
// recursive.
void add(HapticRequest r) {
    Record& rec = record();
    std::lock_guard lock(rec.mutex);
    // At 4096 entries the first 2048 are erased and the new one makes 2049, so the costly shift
    // happens once in 2048 additions.
    if (rec.requests.size() >= kMaxRequests)
        rec.requests.erase(rec.requests.begin(), rec.requests.begin() + kMaxRequests / 2);
    rec.requests.push_back(r);
}

}  // namespace

std::string_view hapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Timed:
            return "timed";
        case HapticKind::Default:
            return "default";
        case HapticKind::Device:
            return "device";
        case HapticKind::Selection:
            return "selection";
        case HapticKind::Success:
            return "success";
        case HapticKind::Warning:
            return "warning";
        case HapticKind::Failure:
            return "failure";
        case HapticKind::LightImpact:
            return "lightImpact";
        case HapticKind::MediumImpact:
            return "mediumImpact";
        case HapticKind::HeavyImpact:
            return "heavyImpact";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

void Haptics::vibrate(std::int64_t milliseconds, int amplitude) {
    add({HapticKind::Timed, milliseconds, amplitude});
}

void Haptics::play(HapticKind pattern) {
    add({pattern, 0, 0});
}

void Haptics::prepare() {
    std::lock_guard lock(record().mutex);
    record().prepared = true;
}

// A flag, not a count: one release undoes any number of prepare calls.
void Haptics::release() {
    std::lock_guard lock(record().mutex);
    record().prepared = false;
}

bool Haptics::prepared() {
    std::lock_guard lock(record().mutex);
    return record().prepared;
}

std::vector<HapticRequest> Haptics::requests() {
    std::lock_guard lock(record().mutex);
    return record().requests;
}

// Leaves the prepared flag as it was.
void Haptics::clearRequests() {
    std::lock_guard lock(record().mutex);
    record().requests.clear();
}
