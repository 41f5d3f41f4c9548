// The SDK boundary over a real Java VM, against a stand-in SDK class of the tests.
#include "../../engine/Fixture.h"

#include "engine/core/Log.h"
#include "platform/AndroidPlatformWrapper.h"
#include "platform/PlatformFactory.h"
#include "platform/jni/JniBridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Borrowed from the unique_ptr that the factory hands over, so that a test can ask the Java side
// directly. It is set when the factory runs and owns nothing.
JniBridge* g_jni = nullptr;

class JavaBridgeTest : public ::testing::Test, public engine::test::RuntimeFixture {
protected:
    // The factory and the listener are set before initSDK, so the bridge is the one over Java and
    // log lines from the start-up are collected too.
    JavaBridgeTest() {
        setJavaBridgeFactory([] {
            auto b = std::make_unique<JniBridge>(RUINFIELD_JAVA_CLASSPATH);
            g_jni = b.get();
            return std::unique_ptr<JavaBridge>(std::move(b));
        });
        previous_ = engine::Log::setListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        PlatformFactory::Instance().initSDK();
    }
    // The listener writes into this object's log, so it is replaced before the members are
    // destroyed.
    ~JavaBridgeTest() override { engine::Log::setListener(previous_); }

    // Taking the calls also empties the Java side's list, so each result holds just what was
    // called since the last one.
    std::string calls() {
        auto v = g_jni->call("takeCalls", {}, JavaResult::String);
        return std::get<std::string>(v);
    }
    // Runs frames until `done` or a second of real time has gone.
    template <class F>
    void frameUntil(F done) {
        // 200 rounds of 5 ms make the one second. The sleep gives the Java thread time to answer
        // and the frame delivers the answer here. Running out of time is silent, so callers check
        // the outcome themselves.
        for (int i = 0; i < 200 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            frame();
        }
    }
    bool logged(const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> log;

private:
    engine::Log::Listener previous_;
};

TEST_F(JavaBridgeTest, CallsReachJavaByNameWithTheirArgumentsInOrder) {
    ASSERT_TRUE(jniAvailable());
    EXPECT_EQ(calls(), "initKzSDK(null,);");
    auto& p = PlatformFactory::Instance();
    EXPECT_TRUE(p.isRewardLoaded());
    EXPECT_FALSE(p.isInterLoaded());
    p.TAEventPropertie("level", Properties{{"join", "3"}});
    p.AboutFirebase("stage", "", "");
    p.AdjustEvent("tok", true);
    p.showBanner();
    // Properties cross as JSON text and empty strings as null. The two queries about loaded
    // advertisements leave no entry.
    EXPECT_EQ(calls(),
              "TAEventPropertie(level,{\"join\":\"3\"});KzAboutFirebase(stage,null,null);"
              "KzAdjustEvent(tok,true);showKzBannerAd();");
}

TEST_F(JavaBridgeTest, AnswersFromAnotherJavaThreadArriveOnTheMainThread) {
    int answers = 0;
    bool result = false;
    std::thread::id where;
    engine::Trackable owner;
    // These characters take three and four bytes in UTF-8. The last one needs a surrogate pair in
    // Java and is encoded differently in JNI's modified UTF-8, so a careless conversion would
    // garble it.
    const std::string tag = "shop 商店 ✓ 🎁";
    PlatformFactory::Instance().showRewardedVideo(tag, engine::Action<bool>(owner, [&](bool ok) {
                                                      ++answers;
                                                      result = ok;
                                                      where = std::this_thread::get_id();
                                                  }));
    frameUntil([&] { return answers > 0; });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(result);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_TRUE(logged("PlatformCallback_FinishRewardAd:" + tag)) << "the text came back whole";
    EXPECT_NE(calls().find("showKzRewardAd(" + tag +
                           ",PlatformCallback_FinishRewardAd,PlatformCallback_FailedRewardAd)"),
              std::string::npos);

    PlatformFactory::Instance().showRewardedVideo("fail", engine::Action<bool>(owner, [&](bool ok) {
                                                      ++answers;
                                                      result = ok;
                                                  }));
    // The count carries on from the first video, so this waits for the second answer. The result
    // was true until then, so false must come from that answer.
    frameUntil([&] { return answers > 1; });
    EXPECT_FALSE(result);
}

TEST_F(JavaBridgeTest, JavaExceptionsAreLoggedAndNeverLeaveACallerWaiting) {
    int answers = 0;
    // Starts as true so that the failure has to be delivered to be seen. No frame runs before the
    // checks, so the answer must come within the call itself.
    bool result = true;
    engine::Trackable owner;
    PlatformFactory::Instance().showInterAd(engine::Action<bool>(owner, [&](bool ok) {
        ++answers;
        result = ok;
    }));
    EXPECT_EQ(answers, 1) << "a show that fails in Java answers failure at once";
    EXPECT_FALSE(result);
    EXPECT_TRUE(logged("call java :java.lang.IllegalStateException: no interstitial ready"));
    EXPECT_TRUE(PlatformFactory::Instance().GameABTest())
        << "an unguarded call that throws gives the absent value";
    EXPECT_TRUE(logged("UnsupportedOperationException"));
}

}  // namespace
