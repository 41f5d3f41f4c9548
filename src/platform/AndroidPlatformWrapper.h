// Owns the SDK's Java object, calls its methods by name, and takes its answers as messages
// sent by name to its scene object "AndroidPlatformWrapper".
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"
#include "platform/JavaBridge.h"

#include <deque>
#include <functional>
#include <string>

class AndroidPlatformWrapper : public engine::Component {
    RF_COMPONENT(AndroidPlatformWrapper, engine::Component)
public:
    static void describe(engine::Fields<AndroidPlatformWrapper>& f);

    // The wrapper, made with its object on first use (and again after it was destroyed).
    static AndroidPlatformWrapper& Instance();

    void initSDK();
    bool isRewardLoaded();
    void showRewardedVideo(const std::string& tag);
    void showRewardedVideo(const std::string& tag, engine::Action<bool> callback);
    bool isInterLoaded();
    void showInterAd();
    void showInterAd(engine::Action<bool> callback);
    void showBanner();
    void hideBanner();
    void showComment();
    void GameQuit();
    bool GameABTest();
    void TAEventPropertie(const std::string& key, const std::string& jsonStr);
    void AdjustEvent(const std::string& token, bool isSetOrderId);
    void AboutFirebase(const std::string& category, const std::string& action, const std::string& label);

    // Answers of the SDK.
    void PlatformCallback_FinishRewardAd(const std::string& arg);
    void PlatformCallback_FailedRewardAd(const std::string& arg);
    void PlatformCallback_FinishInterAd(const std::string& arg);
    void PlatformCallback_FailedInterAd(const std::string& arg);
    void OnLoadRewardResult(const std::string& arg);

    // Told whether a rewarded advertisement is loaded; the application wires the
    // advertisement gate to it.
    static std::function<void(bool)> rewardLoadListener;

    // The callbacks of the requests still to be answered, oldest first. The SDK answers every
    // show once and in order, so each answer goes to the oldest, and one with none waiting is
    // only logged: a second ask before the first answer neither takes the first's answer nor
    // hears two.
    static std::deque<engine::Action<bool>> rewardCallBack;
    static std::deque<engine::Action<bool>> interCallBack;

private:
    // Asks Java to show and keeps `callback` for the answer; a request that cannot reach Java
    // is answered at once with a failure, so the caller is not left waiting.
    void show(const std::string& method, const std::vector<JavaValue>& args,
              std::deque<engine::Action<bool>>& pending, engine::Action<bool> callback);
    // Runs the oldest waiting callback with `success`.
    static void answer(std::deque<engine::Action<bool>>& pending, bool success);
    // A call whose failure is caught and logged; false when it failed.
    bool guarded(const std::string& method, const std::vector<JavaValue>& args);
    // A call made without a guard: a Java failure is logged and gives `absent`.
    JavaValue unguarded(const std::string& method, const std::vector<JavaValue>& args, JavaResult result,
                        JavaValue absent);

    static engine::Ref<AndroidPlatformWrapper> _instance;
};
