#include "framework/util/AsyncLoadImage.h"
#include "framework/util/ScreenShot.h"

#include "../../foundation/Fixture.h"
#include "../../support/ScopedTimeZone.h"
#include "ServerProcess.h"
#include "TempDir.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "foundation/WorkerPool.h"
#include "framework/util/FileHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using engine::Texture2D;
using Foundation::FileHelper;
using framework::test::HttpServer;
using framework::test::TempDir;

namespace {

class Host : public engine::Component {
    RF_COMPONENT(Host, engine::Component)
};

class WebImage : public ::testing::Test {
protected:
    WebImage() : fixture(data.path()) {
        AsyncLoadImage::Instance().Init();
        host = fixture.world().create("host")->addComponent<Host>();
        Texture2D picture(3, 2);
        picture.setPixel(2, 1, engine::Color(1, 0, 0, 1));
        FileHelper::WriteBytes(site / "p.png", picture.encodeToPNG());
        FileHelper::WriteBytes(site / "q.jpg", picture.encodeToJPG(90));
        FileHelper::WriteString(site / "not-a-picture.png", "<html></html>");
    }
    ~WebImage() override { AsyncLoadImage::Release(); }
    // Runs the routine on the host until it ends, at most three seconds of real time.
    void run(engine::Routine r) {
        const auto id = host->startRoutine(std::move(r));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (fixture.rt->routines().running(id) && std::chrono::steady_clock::now() < end) {
            fixture.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The framework's log writes its lines on pool threads.
        Foundation::WorkerPool::Drain();
    }
    std::string cacheFile(const std::string& url) {
        return AsyncLoadImage::Instance().ImageCachePath() + AsyncLoadImage::CacheName(url);
    }

    TempDir data;
    TempDir site;
    foundation::test::Fixture fixture;
    Host* host = nullptr;
    int calls = 0;
    engine::Action<> counted{[this] { ++calls; }};
};

}  // namespace

TEST(WebImageNames, AddressesAndCacheNames) {
    EXPECT_EQ(AsyncLoadImage::FetchAddress("/sdcard/x.png"), "file:///sdcard/x.png");
    EXPECT_EQ(AsyncLoadImage::FetchAddress("//x.png"), "file:///x.png");
    EXPECT_EQ(AsyncLoadImage::FetchAddress("/sdcard/my pic #2.png"), "file:///sdcard/my%20pic%20%232.png");
    for (const char* kept : {"http://a/b.png", "https://a/b.png", "file:///a/b.png"})
        EXPECT_EQ(AsyncLoadImage::FetchAddress(kept), kept);
    EXPECT_EQ(AsyncLoadImage::CacheName("http://a/b.png"), AsyncLoadImage::CacheName("http://a/b.png"));
    EXPECT_NE(AsyncLoadImage::CacheName("http://a/b.png"), AsyncLoadImage::CacheName("http://a/c.png"));
    EXPECT_EQ(AsyncLoadImage::CacheName(""), "-2128831035") << "FNV-1a's offset basis, as a signed number";
}

TEST_F(WebImage, ADownloadIsCachedAndTheCacheServesTheNextLoad) {
    if (!framework::test::ServerProcess::hasModule("http.server")) GTEST_SKIP() << "no python3";
    HttpServer server(site.path());
    ASSERT_TRUE(server.ready());
    const std::string url = server.url("p.png");
    auto texture = std::make_shared<Texture2D>(1, 1);
    run(AsyncLoadImage::Instance().LoadTexture2D(*host, url, texture, counted));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->getPixels32()[5], (engine::Color32{255, 0, 0, 255}));
    ASSERT_TRUE(FileHelper::IsFileExist(cacheFile(url)));
    const auto cached = FileHelper::ReadBytes(cacheFile(url));

    foundation::test::LogCatcher log;
    std::filesystem::remove(site / "p.png");  // only the cache can serve it now
    auto again = std::make_shared<Texture2D>(1, 1);
    run(AsyncLoadImage::Instance().LoadTexture2D(*host, url, again, counted));
    EXPECT_EQ(again->width(), 3);
    EXPECT_TRUE(log.contains("filePath:file:///"));
    EXPECT_EQ(FileHelper::ReadBytes(cacheFile(url)), cached);

    auto jpeg = std::make_shared<Texture2D>(1, 1);
    run(AsyncLoadImage::Instance().LoadTexture2D(*host, server.url("q.jpg"), jpeg, counted));
    EXPECT_EQ(jpeg->width(), 3);
    EXPECT_EQ(calls, 3);
}

TEST_F(WebImage, WhatDoesNotDecodeIsNeverCached) {
    if (!framework::test::ServerProcess::hasModule("http.server")) GTEST_SKIP() << "no python3";
    HttpServer server(site.path());
    ASSERT_TRUE(server.ready());
    foundation::test::LogCatcher log;
    for (const std::string name : {"not-a-picture.png", "missing.png"}) {
        auto texture = std::make_shared<Texture2D>(1, 1);
        run(AsyncLoadImage::Instance().LoadTexture2D(*host, server.url(name), texture, counted));
        EXPECT_EQ(texture->width(), 1) << name << ": the texture stays as it was";
        EXPECT_FALSE(FileHelper::IsFileExist(cacheFile(server.url(name)))) << name;
    }
    EXPECT_EQ(calls, 2) << "the callback runs on failure too";
    EXPECT_TRUE(log.contains("LoadFileError:"));
}

TEST_F(WebImage, AUiImageShowsThePictureAndIsToldOnce) {
    engine::GameObject* go = fixture.world().create("image");
    auto* image = go->addComponent<engine::ui::Image>();
    FileHelper::CopyFile(site / "p.png", site / "my pic #2.png", false);
    run(AsyncLoadImage::Instance().Load(*host, (site / "my pic #2.png"), image, counted));
    EXPECT_EQ(calls, 1);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->size(), engine::Vec2(3, 2)) << "a local path with a space and \"#\"";

    run(AsyncLoadImage::Instance().Load(*host, "", image, counted));
    run(AsyncLoadImage::Instance().Load(*host, site / "p.png", {}, counted));
    EXPECT_EQ(calls, 1) << "nothing to load or nowhere to show it: no callback";
}

TEST_F(WebImage, TheEngineCaptureIsNamedAtUtcPlusEightAndTimesOutWithoutAFrame) {
    const testsupport::ScopedTimeZone tokyo("Asia/Tokyo");  // the machine's own zone plays no part
    engine::Time::setWallClock(
        [] { return std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours(10); });
    EXPECT_EQ(ScreenShot::ZentoFileName(), "2026-03-04 18-00-00.png");
    EXPECT_EQ(ScreenShot::GenerateFilename("jpg"), "LastScreenShot.jpg");
    std::string told;
    foundation::test::LogCatcher log;
    const auto id =
        host->startRoutine(ScreenShot::CaptureByZento("", [&](const std::string& s) { told = s; }));
    for (int i = 0; i < 80 && fixture.rt->routines().running(id); ++i) fixture.frame(0.1);
    EXPECT_EQ(told, "ScreenCapture timeout!!!Path===" + data.str() + "/2026-03-04 18-00-00.png");
    EXPECT_TRUE(log.contains("ScreenCapture timeout!!!"));
}
