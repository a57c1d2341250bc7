/*
 * Checks that texture limit and frame rate follow the device's memory, and that the FPS label
 * shows the rate of the latest full second. Settings take effect on an engine step, so each test
 * steps before it reads them.
 */
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "support/test_engine.h"
#include "utils/device/fps_meter.h"
#include "utils/device/optimizer_for_low_device.h"
#include "utils/device/target_frame_rate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Utils::OptimizerForLowDevice;

TEST(OptimizerForLowDevice, ChoosesTexturesAndFrameRateByMemory) {
    struct Case {
        int megabytes;
        int textureLimit;
        int frameRate;
    };
    // The pairs sit on either side of a tier's edge: 1228 MB still gets limit 3 and 30 frames,
    // 1229 MB gets 2 and 60.
    for (const auto [megabytes, textureLimit, frameRate] :
         {Case{1228, 3, 30}, {1229, 2, 60}, {2457, 2, 60}, {2458, 1, 60}, {3072, 1, 60}, {3073, 0, 60}}) {
        TestEngine engine;
        CurrentBackends().device.memoryMegabytes = megabytes;
        // A rate of 1 is expected in no case, so a matching result must come from the optimizer.
        Clock::SetTargetFrameRate(1);
        Scenes::NewObject("Optimizer").Add<OptimizerForLowDevice>();
        engine.Step();
        EXPECT_EQ(Screen::TextureLimit(), textureLimit) << megabytes;
        EXPECT_EQ(Clock::TargetFrameRate(), frameRate) << megabytes;
    }
}

TEST(OptimizerForLowDevice, TakesTheFirstTierThatFitsRatherThanTheTightest) {
    TestEngine engine;
    CurrentBackends().device.memoryMegabytes = 512;
    // In the usual order 512 MB gets limit 3. Reversed, a roomier tier comes first and also fits,
    // so its limit of 1 is taken.
    std::ranges::reverse(Scenes::NewObject("Optimizer").Add<OptimizerForLowDevice>().Settings);
    engine.Step();
    EXPECT_EQ(Screen::TextureLimit(), 1);
}

TEST(FpsMeter, ShowsEachSecondsOwnRateAndSitsOutAPause) {
    TestEngine engine;
    auto& label = Scenes::NewObject("Meter").Add<Text>();
    label.Object().Add<FPSMeter>().fpsText = label;
    engine.Step(59);
    EXPECT_EQ(label.text, "");
    engine.Step();
    EXPECT_EQ(label.text, "60");

    // The 100 paused frames must not count: 30 frames of 1/30 second then fill one second and give
    // "30".
    Clock::SetTimeScale(0);
    engine.Step(100);
    Clock::SetTimeScale(1);
    engine.frameTime = 1.0F / 30;
    engine.Step(30);
    EXPECT_EQ(label.text, "30");
}

}  // namespace
