#include "framework/util/ScreenShot.h"

#include "TempDir.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/util/FileHelper.h"

#include <gtest/gtest.h>

using Foundation::FileHelper;

namespace {
class Host : public engine::Component {
    RF_COMPONENT(Host, engine::Component)
};

bool isJpeg(const std::vector<std::uint8_t>& b) {
    return b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8;
}
bool isPng(const std::vector<std::uint8_t>& b) {
    return b.size() > 4 && b[0] == 0x89 && b[1] == 'P';
}
}  // namespace

// Captures of a real (headless) frame land where their callbacks say, encoded as named.
TEST(ScreenCapture, EachCaptureWritesItsOwnFileInTheFormatItsNameSays) {
    double clock = 0;
    engine::Time::reset();
    engine::Time::setRealClock([&clock] { return clock; });
    engine::Host host;
    engine::HostOptions o;
    o.headless = true;
    o.width = 64;
    o.height = 96;
    ASSERT_EQ(host.open(o), "");
    framework::test::TempDir data;
    {
        engine::Runtime rt(engine::RuntimeOptions{RUINFIELD_CONTENT, data.path()});
        host.attach(rt);
        engine::GameObject* camObject = rt.world().create("camera");
        auto* camera = camObject->addComponent<engine::Camera>();
        auto* runner = rt.world().create("runner")->addComponent<Host>();
        auto run = [&](engine::Routine r) {
            const auto id = runner->startRoutine(std::move(r));
            for (int i = 0; i < 200 && rt.routines().running(id); ++i) {
                clock += 0.1;
                host.step(rt);
            }
        };

        std::string screenPath;
        std::shared_ptr<engine::Texture2D> screen;
        run(ScreenShot::CaptureByReadPixels([&](const std::string& p, std::shared_ptr<engine::Texture2D> t) {
            screenPath = p;
            screen = t;
        }));
        EXPECT_EQ(screenPath, data.str() + "/LastScreenShot.jpg");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->width(), 64);
        EXPECT_TRUE(isJpeg(FileHelper::ReadBytes(screenPath).value_or(std::vector<std::uint8_t>{})));

        std::string cameraPath;
        ScreenShot::ImageScale = {0.5f, 0.5f};
        run(ScreenShot::CaptureByCamera(camera,
                                        [&](const std::string& p, std::shared_ptr<engine::Texture2D> t) {
                                            cameraPath = p;
                                            screen = t;
                                        }));
        ScreenShot::ImageScale = {1, 1};
        EXPECT_EQ(cameraPath, data.str() + "/LastScreenShot.png");
        EXPECT_EQ(screen->width(), 32);
        EXPECT_EQ(screen->height(), 48);
        EXPECT_TRUE(isPng(FileHelper::ReadBytes(cameraPath).value_or(std::vector<std::uint8_t>{})));

        const std::string asked = data / "shots/mine.jpg";
        FileHelper::Mkdir(data / "shots", false);
        run(ScreenShot::CaptureByCamera(
            camera, [&](std::shared_ptr<engine::Texture2D> t) { screen = t; }, asked));
        EXPECT_TRUE(isJpeg(FileHelper::ReadBytes(asked).value_or(std::vector<std::uint8_t>{})))
            << "written at the path asked";

        std::string told;
        run(ScreenShot::CaptureByZento(data / "z.png", [&](const std::string& s) { told = s; }));
        EXPECT_EQ(told, data / "z.png");
        EXPECT_TRUE(isPng(FileHelper::ReadBytes(told).value_or(std::vector<std::uint8_t>{})));
    }
    host.close();
    engine::Time::reset();
}
