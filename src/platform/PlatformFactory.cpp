/*
 * Routes the game's SDK calls to one of two ends. AndroidPlatform logs most calls and passes them
 * to the AndroidPlatformWrapper singleton, whose answers it returns unchanged. EditorPlatform
 * answers on the spot: advertisements count as loaded, and callbacks get true before the call
 * returns. In both classes the property-list form of TAEventPropertie turns the list into JSON and
 * hands it to the text form, so logging and sending stay in one place.
 */
#include "platform/PlatformFactory.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "platform/AndroidPlatformWrapper.h"

using engine::Log;

std::unique_ptr<PlatformFactory> PlatformFactory::_Instance;

// The object is built on the first call and kept from then on, so the returned reference stays
// good between calls.
PlatformFactory& PlatformFactory::Instance() {
    if (!_Instance) _Instance = std::make_unique<AndroidPlatform>();
    return *_Instance;
}

namespace {
AndroidPlatformWrapper& wrapper() {
    return AndroidPlatformWrapper::Instance();
}
}  // namespace

void AndroidPlatform::initSDK() {
    wrapper().initSDK();
}

bool AndroidPlatform::isRewardLoaded() {
    Log::info("AndroidPlatform isRewardLoaded");
    return wrapper().isRewardLoaded();
}

void AndroidPlatform::showRewardedVideo(const std::string& tag) {
    Log::info("AndroidPlatform showRewardedVideo");
    wrapper().showRewardedVideo(tag);
}

// The callback is moved on to the wrapper and must not be used here afterwards.
void AndroidPlatform::showRewardedVideo(const std::string& tag, engine::Action<bool> callback) {
    Log::info("AndroidPlatform showRewardedVideo Action");
    wrapper().showRewardedVideo(tag, std::move(callback));
}

bool AndroidPlatform::isInterLoaded() {
    Log::info("AndroidPlatform isInterLoaded");
    return wrapper().isInterLoaded();
}

void AndroidPlatform::showInterAd() {
    Log::info("AndroidPlatform showInterAd");
    wrapper().showInterAd();
}

void AndroidPlatform::showInterAd(engine::Action<bool> callback) {
    Log::info("AndroidPlatform showInterAd Action");
    wrapper().showInterAd(std::move(callback));
}

void AndroidPlatform::showBanner() {
    Log::info("AndroidPlatform showBanner");
    wrapper().showBanner();
}

void AndroidPlatform::hideBanner() {
    Log::info("AndroidPlatform hideBanner");
    wrapper().hideBanner();
}

void AndroidPlatform::showComment() {
    Log::info("AndroidPlatform showComment");
    wrapper().showComment();
}

void AndroidPlatform::GameQuit() {
    wrapper().GameQuit();
}

bool AndroidPlatform::GameABTest() {
    Log::info("AndroidPlatform GameABTest");
    return wrapper().GameABTest();
}

void AndroidPlatform::TAEventPropertie(const std::string& key, const std::string& jsonStr) {
    Log::info("AndroidPlatform EventPropertie:{}", jsonStr);
    wrapper().TAEventPropertie(key, jsonStr);
}

// Compact and unenciphered: the two false arguments turn off indenting and the cipher. The text
// form then writes the one log line for the event.
void AndroidPlatform::TAEventPropertie(const std::string& key, const Properties& dic) {
    TAEventPropertie(key, PlexonAPI::Serialize(dic, false, false));
}

void AndroidPlatform::AdjustEvent(const std::string& token, bool isSetOrderId) {
    Log::info("AndroidPlatform AdjustEvent:{}", token);
    wrapper().AdjustEvent(token, isSetOrderId);
}

void AndroidPlatform::AboutFirebase(const std::string& category, const std::string& action,
                                    const std::string& label) {
    Log::info("AndroidPlatform AboutFirebase:{}", category);
    wrapper().AboutFirebase(category, action, label);
}

void EditorPlatform::initSDK() {
    Log::info("EditorPlatform initSDK");
}

// True lets a caller that checks first go on to show the video, where the callback overload
// reports success.
bool EditorPlatform::isRewardLoaded() {
    Log::info("EditorPlatform isRewardLoaded");
    return true;
}

bool EditorPlatform::isInterLoaded() {
    Log::info("EditorPlatform isInterLoaded");
    return true;
}

// Nothing is reported back in this form; only the overload with a callback gives a result.
void EditorPlatform::showRewardedVideo(const std::string&) {
    Log::info("EditorPlatform showRewardedVideo");
}

// The callback runs inside this call, so whatever it touches must be ready before the caller asks
// for the video.
void EditorPlatform::showRewardedVideo(const std::string&, engine::Action<bool> callback) {
    Log::info("EditorPlatform showRewardedVideo Action");
    callback(true);
}

void EditorPlatform::showInterAd() {
    Log::info("EditorPlatform showInterAd");
}

void EditorPlatform::showInterAd(engine::Action<bool> callback) {
    Log::info("EditorPlatform showInterAd action");
    callback(true);
}

// Ends the application through the engine's runtime, with no SDK involved.
void EditorPlatform::GameQuit() {
    engine::Runtime::get().app().quit();
}

// Differs from the base, which answers false, so editor runs take the flag's true side.
bool EditorPlatform::GameABTest() {
    return true;
}

void EditorPlatform::TAEventPropertie(const std::string&, const std::string& jsonStr) {
    Log::info("EditorPlatform EventPropertie:{}", jsonStr);
}

void EditorPlatform::TAEventPropertie(const std::string& key, const Properties& dic) {
    TAEventPropertie(key, PlexonAPI::Serialize(dic, false, false));
}
