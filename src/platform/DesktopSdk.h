// The desktop's stand-in for the Java SDK: an advertisement is always loaded (unless told
// otherwise, which it reports as an SDK reports a load or its loss), every show is answered after
// half a second of real time (a failure when nothing is loaded), and nothing is sent anywhere.
// Calls are kept so that tools can see them. While a loaded advertisement plays it covers the
// game, as on a phone: touches and keys do not reach the game.
// The half second runs on while the game is in the background, as an advertisement's own screen
// would: an answer due meanwhile comes with the first frame back. Tools may hold the answers
// back: the advertisement still plays its half second, and its answer comes when released, as a
// slow network's reward report would.
#pragma once

#include "engine/scene/System.h"
#include "platform/JavaBridge.h"

#include <string>
#include <vector>

class DesktopSdk final : public JavaBridge {
public:
    enum class Ads { Succeed, Fail, None };

    void create(const std::string& className) override;
    bool created() const override { return created_; }
    JavaValue call(const std::string& method, const std::vector<JavaValue>& args, JavaResult result) override;

    // Once the SDK is up, a change between loaded and not loaded is reported to the game.
    static void setAds(Ads ads);
    static Ads ads() { return ads_; }
    // While held, answers that are due wait; on release they go out with the next frame.
    static void holdAnswers(bool hold) { held_ = hold; }
    static bool answersHeld() { return held_; }
    // Sends the oldest held answer with the next frame, the rest still held.
    static void releaseOne() { releaseOne_ = true; }
    // The calls that reached the SDK, less the availability queries, since the last take.
    struct Call {
        std::string method;
        std::vector<std::string> args;
    };
    static std::vector<Call> takeCalls();

    static constexpr float kAnswerDelay = 0.5f;  // seconds of real time

    // Sends the answers that are due; the runtime drives it each frame.
    class Pump final : public engine::System {
    public:
        void update() override;
    };

private:
    struct Answer {
        double due;  // real seconds since the start
        std::string method;
        bool covers;  // a loaded advertisement plays until the answer
    };
    void answer(const std::string& method, bool covers);
    static void cover(double now);
    bool created_ = false;
    static Ads ads_;
    static bool held_;
    static bool releaseOne_;  // the oldest held answer goes with the next frame
    static std::vector<Call> calls_;
    static std::vector<Answer> answers_;
};
