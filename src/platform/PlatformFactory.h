// The one facade through which the game reaches the SDK: advertisements, the rating prompt,
// quitting, the A/B flag and analytics. The base does nothing; AndroidPlatform forwards to
// the SDK through AndroidPlatformWrapper; EditorPlatform answers for runs without an SDK.
#pragma once

#include "engine/core/Delegate.h"
#include "platform/PlexonAPI.h"

#include <memory>
#include <string>

// Each operation has a body here that does nothing or answers false, so a platform overrides just
// what it supports. A new operation added the same way leaves the existing platforms compiling,
// but stays silent on them until they override it.
class PlatformFactory {
public:
    // Needed because the instance is held and destroyed through a pointer to this base.
    virtual ~PlatformFactory() = default;
    // The facade in use: an AndroidPlatform, made on first read.
    static PlatformFactory& Instance();

    virtual void initSDK() {}
    // Neither platform below overrides this, loadInterAd or loadRewardedVideo, so calling them has
    // no effect on either.
    virtual void ToAskIDFACustomAlertView() {}
    virtual void loadInterAd() {}
    virtual void showInterAd() {}
    // The base drops the callback without running it; a caller that waits for the result would
    // wait for ever on a platform that lacks an override.
    virtual void showInterAd(engine::Action<bool> callback) { (void)callback; }
    virtual bool isInterLoaded() { return false; }
    virtual void loadRewardedVideo() {}
    virtual void showRewardedVideo(const std::string& tag) { (void)tag; }
    virtual void showRewardedVideo(const std::string& tag, engine::Action<bool> callback) {
        (void)tag, (void)callback;
    }
    virtual bool isRewardLoaded() { return false; }
    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual void showComment() {}
    virtual void GameQuit() {}
    virtual bool GameABTest() { return false; }
    virtual void TAEventPropertie(const std::string& key, const std::string& jsonStr) {
        (void)key, (void)jsonStr;
    }
    // Overriding one overload hides the other when calls are made through the derived type, so a
    // platform should override both forms together, as the two below do.
    virtual void TAEventPropertie(const std::string& key, const Properties& dic) { (void)key, (void)dic; }
    virtual void AdjustEvent(const std::string& token, bool isSetOrderId) { (void)token, (void)isSetOrderId; }
    virtual void AboutFirebase(const std::string& category, const std::string& action,
                               const std::string& label) {
        (void)category, (void)action, (void)label;
    }

private:
    // Owns the facade; null until Instance() is first called.
    static std::unique_ptr<PlatformFactory> _Instance;
};

// Keeps no state of its own; what an SDK call does or answers is decided behind the wrapper.
class AndroidPlatform final : public PlatformFactory {
public:
    void initSDK() override;
    void showInterAd() override;
    void showInterAd(engine::Action<bool> callback) override;
    bool isInterLoaded() override;
    void showRewardedVideo(const std::string& tag) override;
    void showRewardedVideo(const std::string& tag, engine::Action<bool> callback) override;
    bool isRewardLoaded() override;
    void showBanner() override;
    void hideBanner() override;
    void showComment() override;
    void GameQuit() override;
    bool GameABTest() override;
    void TAEventPropertie(const std::string& key, const std::string& jsonStr) override;
    void TAEventPropertie(const std::string& key, const Properties& dic) override;
    void AdjustEvent(const std::string& token, bool isSetOrderId) override;
    void AboutFirebase(const std::string& category, const std::string& action,
                       const std::string& label) override;
};

// Banners, the rating prompt, AdjustEvent and AboutFirebase are not overridden, so here they fall
// to the base and do nothing, not even log.
class EditorPlatform final : public PlatformFactory {
public:
    void initSDK() override;
    void showInterAd() override;
    void showInterAd(engine::Action<bool> callback) override;
    bool isInterLoaded() override;
    void showRewardedVideo(const std::string& tag) override;
    void showRewardedVideo(const std::string& tag, engine::Action<bool> callback) override;
    bool isRewardLoaded() override;
    void GameQuit() override;
    bool GameABTest() override;
    void TAEventPropertie(const std::string& key, const std::string& jsonStr) override;
    void TAEventPropertie(const std::string& key, const Properties& dic) override;
};
