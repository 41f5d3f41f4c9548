/*
 * Passes the game's requests to the Java SDK and brings the SDK's answers back to the callers.
 * Calls go out through guarded or unguarded, which turn a JavaException into a return value. A
 * show with a callback parks that callback in a static queue, one queue for each kind of
 * advertisement, and gives Java the names of the messages that may answer. Such a message reaches
 * a PlatformCallback method through the names registered in describe, and the oldest callback
 * runs. Until initSDK has created the Java object, shows with a callback are refused at once and
 * queries return their default.
 */
#include "platform/AndroidPlatformWrapper.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using engine::Log;

engine::Ref<AndroidPlatformWrapper> AndroidPlatformWrapper::_instance;
// The queues are static, so callbacks still waiting outlive a destroyed wrapper and can be
// answered through the one Instance makes next.
std::deque<engine::Action<bool>> AndroidPlatformWrapper::rewardCallBack;
std::deque<engine::Action<bool>> AndroidPlatformWrapper::interCallBack;
std::function<void(bool)> AndroidPlatformWrapper::rewardLoadListener;

namespace {
// Each name is used twice, as an argument of a show call and as a message name in describe.
// Sharing the constant keeps the two equal; if they differed, the answer would find no method and
// its callback would stay queued.
const std::string kFinishReward = "PlatformCallback_FinishRewardAd";
const std::string kFailedReward = "PlatformCallback_FailedRewardAd";
const std::string kFinishInter = "PlatformCallback_FinishInterAd";
const std::string kFailedInter = "PlatformCallback_FailedInterAd";

// An empty string becomes a default JavaValue, which the desktop SDK records as "null".
JavaValue orNull(const std::string& s) {
    return s.empty() ? JavaValue() : JavaValue(s);
}
}  // namespace

void AndroidPlatformWrapper::describe(engine::Fields<AndroidPlatformWrapper>& f) {
    f.message(kFinishReward, &AndroidPlatformWrapper::PlatformCallback_FinishRewardAd)
        .message(kFailedReward, &AndroidPlatformWrapper::PlatformCallback_FailedRewardAd)
        .message(kFinishInter, &AndroidPlatformWrapper::PlatformCallback_FinishInterAd)
        .message(kFailedInter, &AndroidPlatformWrapper::PlatformCallback_FailedInterAd)
        .message("OnLoadRewardResult", &AndroidPlatformWrapper::OnLoadRewardResult);
}

AndroidPlatformWrapper& AndroidPlatformWrapper::Instance() {
    // A wrapper already being destroyed can still be reached through the reference, so it is
    // passed over and a new one is made.
    if (AndroidPlatformWrapper* w = _instance.get(); w && !w->destroying()) return *w;
    auto& world = engine::Runtime::get().world();
    engine::GameObject* o = world.create("AndroidPlatformWrapper");
    _instance = o->addComponent<AndroidPlatformWrapper>();
    // The SDK's answers are addressed to this object by name at some later time, so it has to
    // outlive a change of scene.
    world.dontDestroyOnLoad(o);
    return *_instance;
}

bool AndroidPlatformWrapper::guarded(const std::string& method, const std::vector<JavaValue>& args) {
    try {
        // Throwing here sends a missing object down the same path as a Java failure: one log line
        // and false.
        if (!javaBridge().created()) throw JavaException("no Java object");
        javaBridge().call(method, args, JavaResult::Void);
        return true;
    } catch (const JavaException& e) {
        Log::info("call java :{}", e.what());
        return false;
    }
}

JavaValue AndroidPlatformWrapper::unguarded(const std::string& method, const std::vector<JavaValue>& args,
                                            JavaResult result, JavaValue absent) {
    // Without a Java object this returns quietly; only a call that was made and failed is logged.
    if (!javaBridge().created()) return absent;
    try {
        return javaBridge().call(method, args, result);
    } catch (const JavaException& e) {
        Log::error("call java {}: {}", method, e.what());
        return absent;
    }
}

void AndroidPlatformWrapper::initSDK() {
    try {
        // A repeated initSDK keeps the existing object and only calls initKzSDK again.
        if (!javaBridge().created()) javaBridge().create("com.kz.GamePlayer");
        javaBridge().call("initKzSDK", {JavaActivity{}, std::string()}, JavaResult::Void);
    } catch (const JavaException& e) {
        Log::info("call java :{}", e.what());
    }
}

bool AndroidPlatformWrapper::isRewardLoaded() {
    const JavaValue v = unguarded("isKzRewardLoaded", {}, JavaResult::Boolean, false);
    // The type is tested first because std::get throws on a variant holding something else; such a
    // result counts as not loaded.
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

bool AndroidPlatformWrapper::isInterLoaded() {
    const JavaValue v = unguarded("isKzInterLoaded", {}, JavaResult::Boolean, false);
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

void AndroidPlatformWrapper::showRewardedVideo(const std::string& tag) {
    Log::info("AndroidPlatformWrapper showRewardedVideo");
    guarded("showKzRewardAd", {tag, kFinishReward, kFailedReward});
}

void AndroidPlatformWrapper::showRewardedVideo(const std::string& tag, engine::Action<bool> callback) {
    Log::info("AndroidPlatformWrapper showRewardedVideo Action");
    Log::info("AndroidPlatformWrapper showRewardedVideo");
    // The order of the arguments matters: tag, success message, failure message. The desktop SDK,
    // for one, picks its answer from index 1 or 2.
    show("showKzRewardAd", {tag, kFinishReward, kFailedReward}, rewardCallBack, std::move(callback));
}

void AndroidPlatformWrapper::showInterAd() {
    Log::info("AndroidPlatformWrapper showInterAd");
    guarded("showKzInterAd", {std::string("showInterAd"), kFinishInter, kFailedInter});
}

void AndroidPlatformWrapper::showInterAd(engine::Action<bool> callback) {
    Log::info("AndroidPlatformWrapper showInterAd");
    Log::info("AndroidPlatformWrapper showInterAd");
    show("showKzInterAd", {std::string("showInterAd"), kFinishInter, kFailedInter}, interCallBack,
         std::move(callback));
}

void AndroidPlatformWrapper::show(const std::string& method, const std::vector<JavaValue>& args,
                                  std::deque<engine::Action<bool>>& pending, engine::Action<bool> callback) {
    // Queued before the call, so that an answer arriving while the call still runs finds its
    // callback.
    pending.push_back(std::move(callback));
    if (guarded(method, args)) return;
    // Not asked, so never answered: this request leaves the queue.
    engine::Action<bool> refused = std::move(pending.back());
    // The refused request is the newest, hence the back: with A waiting and B refused, B leaves
    // and A keeps its place. It is removed before it runs, so a callback that asks again meets a
    // queue without it.
    pending.pop_back();
    refused(false);
}

void AndroidPlatformWrapper::answer(std::deque<engine::Action<bool>>& pending, bool success) {
    if (pending.empty()) return;
    // Taken out before it runs, because the callback may ask for another advertisement and so
    // change this queue. With A and B waiting, the first answer runs A and the second runs B.
    engine::Action<bool> callback = std::move(pending.front());
    pending.pop_front();
    callback(success);
}

void AndroidPlatformWrapper::showBanner() {
    Log::info("AndroidPlatformWrapper showBanner");
    guarded("showKzBannerAd", {});
}

void AndroidPlatformWrapper::hideBanner() {
    Log::info("AndroidPlatformWrapper hideBanner");
    guarded("hideKzBannerAd", {});
}

void AndroidPlatformWrapper::showComment() {
    Log::info("AndroidPlatformWrapper showComment");
    guarded("showComment", {});
}

void AndroidPlatformWrapper::GameQuit() {
    guarded("GameQuit", {});
}

bool AndroidPlatformWrapper::GameABTest() {
    const JavaValue v = unguarded("KzABTest", {}, JavaResult::Boolean, true);
    // Only an explicit false gives false. A missing Java object, a failed call or a result of
    // another type all count as true, the reverse of the isRewardLoaded default.
    return !std::holds_alternative<bool>(v) || std::get<bool>(v);
}

void AndroidPlatformWrapper::TAEventPropertie(const std::string& key, const std::string& jsonStr) {
    Log::info("AndroidPlatformWrapper EventPropertie:{}", jsonStr);
    unguarded("TAEventPropertie", {key, jsonStr}, JavaResult::Void, {});
}

void AndroidPlatformWrapper::AdjustEvent(const std::string& token, bool isSetOrderId) {
    Log::info("AndroidPlatformWrapper AdjustEvent:{}", token);
    unguarded("KzAdjustEvent", {token, isSetOrderId}, JavaResult::Void, {});
}

void AndroidPlatformWrapper::AboutFirebase(const std::string& category, const std::string& action,
                                           const std::string& label) {
    Log::info("AndroidPlatformWrapper AboutFirebase:{}", category);
    unguarded("KzAboutFirebase", {orNull(category), orNull(action), orNull(label)}, JavaResult::Void, {});
}

// In the four PlatformCallback methods the argument is only logged; which message arrived decides
// between success and failure.
void AndroidPlatformWrapper::PlatformCallback_FinishRewardAd(const std::string& arg) {
    Log::info("AndroidPlatformWrapper {}:{}", kFinishReward, arg);
    answer(rewardCallBack, true);
}

void AndroidPlatformWrapper::PlatformCallback_FailedRewardAd(const std::string& arg) {
    Log::info("AndroidPlatformWrapper {}:{}", kFailedReward, arg);
    answer(rewardCallBack, false);
}

void AndroidPlatformWrapper::PlatformCallback_FinishInterAd(const std::string& arg) {
    Log::info("AndroidPlatformWrapper {}:{}", kFinishInter, arg);
    answer(interCallBack, true);
}

void AndroidPlatformWrapper::PlatformCallback_FailedInterAd(const std::string& arg) {
    Log::info("AndroidPlatformWrapper {}:{}", kFailedInter, arg);
    answer(interCallBack, false);
}

void AndroidPlatformWrapper::OnLoadRewardResult(const std::string& arg) {
    Log::info("AndroidPlatformWrapper OnLoadRewardResult Action:{}", arg);
    // Only the exact text "true" means loaded; "True" or "1" would be reported as false. With no
    // listener set, the message is just logged.
    if (rewardLoadListener) rewardLoadListener(arg == "true");
}
