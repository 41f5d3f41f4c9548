#include "platform/DesktopSdk.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <utility>

DesktopSdk::Ads DesktopSdk::ads_ = DesktopSdk::Ads::Succeed;
bool DesktopSdk::held_ = false;
bool DesktopSdk::releaseOne_ = false;
std::vector<DesktopSdk::Call> DesktopSdk::calls_;
std::vector<DesktopSdk::Answer> DesktopSdk::answers_;

namespace {
std::string text(const JavaValue& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (std::holds_alternative<JavaActivity>(v)) return "<activity>";
    return "null";
}
}  // namespace

void DesktopSdk::setAds(Ads ads) {
    const bool wasLoaded = ads_ != Ads::None;
    ads_ = ads;
    const bool loaded = ads != Ads::None;
    if (loaded != wasLoaded && javaBridge().created())
        deliverJavaMessage("AndroidPlatformWrapper", "OnLoadRewardResult", loaded ? "true" : "false");
}

void DesktopSdk::create(const std::string& className) {
    if (className != "com.kz.GamePlayer")
        throw JavaException("java.lang.ClassNotFoundException: " + className);
    created_ = true;
}

JavaValue DesktopSdk::call(const std::string& method, const std::vector<JavaValue>& args, JavaResult result) {
    if (!created_) throw JavaException("java.lang.NullPointerException");
    if (method == "isKzRewardLoaded" || method == "isKzInterLoaded") return ads_ != Ads::None;
    Call c{method, {}};
    for (const auto& a : args) c.args.push_back(text(a));
    calls_.push_back(c);
    if ((method == "showKzRewardAd" || method == "showKzInterAd") && args.size() == 3) {
        // Asked to show with nothing loaded, an SDK reports the failure rather than staying silent.
        answer(text(args[ads_ == Ads::Succeed ? 1 : 2]), ads_ != Ads::None);
    }
    if (method == "KzABTest") return true;
    if (result == JavaResult::Boolean) return false;
    if (result == JavaResult::String) return std::string();
    return {};
}

void DesktopSdk::answer(const std::string& method, bool covers) {
    const double now = engine::Time::realtimeSeconds();
    answers_.push_back({now + kAnswerDelay, method, covers});
    cover(now);
}

// The game's input is covered while any advertisement that plays has its half second to run; a
// held answer past it no longer covers.
void DesktopSdk::cover(double now) {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt) return;
    const bool covered = std::any_of(answers_.begin(), answers_.end(),
                                     [now](const Answer& a) { return a.covers && a.due > now; });
    if (covered != rt->input().covered()) rt->input().setCovered(covered);
}

std::vector<DesktopSdk::Call> DesktopSdk::takeCalls() {
    return std::exchange(calls_, {});
}

void DesktopSdk::Pump::update() {
    // Within a microsecond counts as due, so that the delay is a whole number of frames at 30 a
    // second whatever the rounding of the clock's sums. Answers due together go out in the order
    // they were asked for.
    const double now = engine::Time::realtimeSeconds() + 1e-6;
    auto due = std::stable_partition(answers_.begin(), answers_.end(),
                                     [now](const Answer& a) { return a.due > now; });
    std::vector<Answer> ready;
    if (!held_) {
        ready.assign(due, answers_.end());
        answers_.erase(due, answers_.end());
    } else if (std::exchange(releaseOne_, false) && due != answers_.end()) {
        ready.push_back(*due);
        answers_.erase(due);
    }
    if (held_ || !ready.empty()) cover(now);
    for (const auto& a : ready) deliverJavaMessage("AndroidPlatformWrapper", a.method, "");
}
