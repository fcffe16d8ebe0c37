/*
 * Drives the frame loop by hand and checks how time becomes steps and how one scene gives way to
 * another. Probes record what happens to a scene, in order, in a log that the tests compare with
 * the expected text. The first tests cover fixed and measured time, the others fades that run to
 * their end, are replaced halfway or are cut off by the program's exit.
 */
#include "engine/scene/FrameDriver.h"

#include "engine/Probe.h"
#include "engine/input/Listeners.h"
#include "engine/render/ColorLayer.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace vq::test;

TEST(FrameDriver, TheGearSetsTheStepsOfAFrameInFixedStepMode) {
    const std::pair<float, int> stepsIn600Frames[] = {{0.1f, 60}, {1.0f, 600}, {2.5f, 1500}};
    for (const auto& [gear, expected] : stepsIn600Frames) {
        Driver driver;
        int steps = 0;
        int emptySteps = 0;
        const Connection counter = EVENT_STEP.listen([&](float dt) {
            EXPECT_TRUE(dt == 0 || dt == FrameDriver::FIXED_STEP);
            ++(dt > 0 ? steps : emptySteps);
        });
        frameDriver().setFixedStep(true);
        frameDriver().setTimeGear(gear);
        // The measured times jump between 0 and 49 ms and must not matter: the gear alone sets the
        // count.
        for (int i = 0; i < 600; ++i)
            frameDriver().advance(0.001 * (i % 50));
        EXPECT_EQ(steps, expected);
        // A frame without a step still sends one event with zero time, so gear 0.1 gives 60 steps
        // and 540 empty events.
        EXPECT_EQ(emptySteps, std::max(0, 600 - expected));
    }
}

TEST(FrameDriver, OtherwiseMeasuredTimeCountsButAStallDoesNot) {
    Driver driver;
    Probe* probe = Probe::create([](Probe&, std::string_view) {});
    probe->scheduleUpdate();
    driver.scene().addChild(probe);
    driver.step();
    frameDriver().setTimeGear(3);

    frameDriver().advance(0.05);
    EXPECT_FLOAT_EQ(probe->lastStep, 0.05f);
    frameDriver().advance(30);
    // The stall of 30 seconds counts as one ordinary frame. The gear of 3 plays no part in either
    // result.
    EXPECT_FLOAT_EQ(probe->lastStep, 1.0f / 60);
}

TEST(FrameDriver, AFadeGoesThroughBlackAndDeliversNoInput) {
    std::string log;
    Driver driver;
    const auto sceneOf = [&](const std::string& name, Color3 color) {
        Probe* scene = Probe::logging(log, name);
        scene->addChild(ColorLayer::create(Color4::of(color)));
        scene->listeners().touch.began = [&log](const Touch&) { return log += "touch ", true; };
        return scene;
    };
    driver.show(sceneOf("old", colors::RED));
    log.clear();

    frameDriver().replaceScene(sceneOf("new", colors::GREEN), 1);
    driver.step(14);
    driver.tap(Vec2{5, 5});
    EXPECT_EQ(log, "new:enter ");
    EXPECT_NEAR(driver.pixelAt({5, 5}).r, 128, 3);
    // The fade takes half its second to reach black and half to come back, so the half-bright
    // moments lie 30 frames apart.
    driver.step(30);
    EXPECT_NEAR(driver.pixelAt({5, 5}).g, 128, 3);

    driver.waitForScene();
    driver.tap(Vec2{5, 5});
    EXPECT_EQ(log, "new:enter old:exit old:destroyed new:shown touch ");
}

TEST(FrameDriver, AChangeDuringAFadeDropsTheSceneThatWasComing) {
    // At 10 frames the old scene is still fading out, and at 50 the scene a is already fading in.
    for (const int framesIn : {10, 50}) {
        std::string log;
        Driver driver;
        frameDriver().replaceScene(Probe::logging(log, "a"), 1);
        driver.step(framesIn);
        frameDriver().replaceScene(Probe::logging(log, "b"), 1);
        driver.waitForScene();
        EXPECT_EQ(log.find("a:shown"), log.npos);
        // If a were never destroyed, find would return npos, the largest value, and this would
        // fail too.
        EXPECT_LT(log.find("a:destroyed"), log.find("b:shown"));
        EXPECT_TRUE(log.ends_with("b:shown ")) << log;
    }
}

TEST(FrameDriver, AProgramThatExitsInTheMiddleOfAFadeStillLetsBothScenesLeave) {
    const auto exitDuringAFade = [] {
        Driver driver;
        const auto telling = [](const char* name) {
            return Probe::create([name](Probe&, std::string_view what) {
                // The exit check runs this in another process and matches what it writes to
                // stderr, so a log string would be lost.
                if (what == "exit" || what == "destroyed")
                    fprintf(stderr, "%s:%.*s ", name, static_cast<int>(what.size()), what.data());
            });
        };
        Probe* old = telling("old");
        Probe* child = telling("child");
        child->scheduleUpdate();
        old->addChild(child);
        driver.show(old);
        frameDriver().replaceScene(telling("new"), 1);
        driver.step(10);
        // std::exit does not destroy local objects, so the driver's destructor does not run and
        // the scenes must leave during the program's own shutdown.
        std::exit(3);
    };
    EXPECT_EXIT(exitDuringAFade(), testing::ExitedWithCode(3),
                "^old:exit child:exit old:destroyed child:destroyed new:exit new:destroyed $");
}
