/*
 * Feeds touches, mouse events and keys into the input system and compares what the listeners wrote
 * to a shared log. Some tests go through the driver or call the dispatcher directly; others queue
 * SDL events and let the event pump turn them into touches. The log is a string of short words in
 * the order heard, so it checks both who was told and when.
 */
#include "engine/input/EventPump.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/TextField.h"
#include "support/Driver.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Input : testing::Test {
    Input() {
        MultiTouchListener& all = driver.scene().listeners().touches;
        const auto note = [this](const char* what) {
            // Writes the kind of event, the number of touches in it and the place of the first
            // one, as in "move2@160,360 ".
            return [this, what](std::span<const Touch> touches) {
                log += fmt::format("{}{}@{:.0f},{:.0f} ", what, touches.size(), touches[0].position.x,
                                   touches[0].position.y);
            };
        };
        all = {note("down"), note("move"), note("up"), note("cancel")};
    }

    /// A listener that claims the touches that begin left of `edge`.
    void addClaimant(const std::string& name, int z, float edge, bool swallows) {
        Node* node = Node::create();
        // The comma expression logs the question first and then answers it, so a listener that
        // declines still shows up in the log.
        node->listeners().touch = {
            .began = [=, this](const Touch& touch) { return log += name + "? ", touch.start.x < edge; },
            .ended = [=, this](const Touch&) { log += name + "! "; },
            .swallows = swallows};
        driver.scene().addChild(node, z);
    }

    // Declared before the driver so that it outlives the scene, whose listeners write to it.
    std::string log;
    vq::test::Driver driver{{.pixels = {640, 360}}};
};

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

} // namespace

TEST_F(Input, TheFrontMostSwallowerHidesATouchFromTheRest) {
    addClaimant("middle", 1, 100, true);
    addClaimant("front", 2, 1000, false);
    addClaimant("back", -1, 1000, false);

    driver.tap(Vec2{50, 5});
    // At x 50 the middle node claims and swallows the touch, so neither the node behind it nor the
    // scene hears of it. The front node claims it too but lets it pass.
    EXPECT_EQ(std::exchange(log, ""), "front? middle? front! middle! ");
    driver.tap(Vec2{150, 5});
    // At x 150 the middle node declines, and a listener that declines swallows nothing.
    EXPECT_EQ(log, "front? middle? back? down1@150,5 front! back! up1@150,5 ");
}

TEST_F(Input, TheLeftButtonIsAFingerAndLosingTheFocusCancelsIt) {
    EventPump pump(driver.window());
    // Clears what opening the window has queued, so that the log starts with the events pushed
    // below.
    pump.poll();
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 1, .y = 1}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 60}});
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 110, .y = 60}});
    push({.motion = {.type = SDL_MOUSEMOTION, .x = 120, .y = 60}});
    pump.poll();
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 120, .y = 60}});
    pump.poll();
    // Each at the middle of its window point, two world points a side.
    EXPECT_EQ(log, "down1@201,599 move1@241,599 cancel1@241,599 ");
}

TEST_F(Input, AFingerDownAcrossASceneChangeIsKnownToBeDownUntilLifted) {
    const Finger finger[] = {{1, {10, 10}}};
    input().touchesBegan(finger);
    frameDriver().replaceScene(Scene::create(), 0.5f);
    driver.wait(1);
    // The scene change takes the touch away, but the finger is still on the glass. The two are
    // tracked apart.
    EXPECT_EQ(input().touch(1), nullptr);
    EXPECT_TRUE(input().isFingerDown());
    input().touchesEnded(finger);
    EXPECT_FALSE(input().isFingerDown());

    frameDriver().replaceScene(Scene::create(), 0.5f);
    input().touchesBegan(finger);
    driver.wait(1);
    EXPECT_TRUE(input().isFingerDown()) << "went down while the scene changed";
    input().cancelTouches();
    EXPECT_FALSE(input().isFingerDown());
}

TEST_F(Input, ARealPinchMovesBothFingersInOneEvent) {
    EventPump pump(driver.window());
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 900, .x = 0.25f, .y = 0.5f}});
    // SDL makes up such a mouse press for a finger; taking it as well would count the same finger
    // twice.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 901, .x = 0.5f, .y = 0.5f}});
    push({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 900, .x = 0.125f, .y = 0.5f}});
    push({.tfinger = {.type = SDL_FINGERMOTION, .fingerId = 901, .x = 0.75f, .y = 0.5f}});
    pump.poll();
    // Finger places are fractions of the window: 0.25 * 1280 = 320 and, after the move, 0.125 *
    // 1280 = 160. The two motions must come together, as a pinch needs both new places at once.
    EXPECT_EQ(log, "down1@320,360 down1@640,360 move2@160,360 ");
}

TEST_F(Input, TheInputMethodHasTheKeysOnlyWhileAFieldIsFocused) {
    EventPump pump(driver.window());
    // Polls first, because a change of focus reaches SDL only when the pump runs.
    const auto takesText = [&pump] { return pump.poll(), SDL_IsTextInputActive(); };
    TextField* field = TextField::create();
    driver.scene().addChild(field);
    EXPECT_FALSE(takesText());
    field->setFocused(true);
    EXPECT_TRUE(takesText());
    field->removeFromParent();
    EXPECT_FALSE(takesText());
}

TEST_F(Input, WhenSomethingGoesOnlyThePressesMeantForItAreHeld) {
    std::string keys;
    driver.scene().listeners().keys.pressed = [&](Key) { keys += "key "; };
    Node* cover = Node::create();
    cover->setContentSize({300, 200});
    cover->setPosition({100, 100});
    cover->setCovers(true);
    driver.scene().addChild(cover);
    driver.wait(1);

    // The press that made it go, and then a reflex double press on the same spot and a key.
    driver.tapAtOnce({200, 150});
    cover->removeFromParent();
    driver.wait(0.2);
    // Still inside the area that the cover left 0.2 seconds ago, so the press is held back, and so
    // is the key, which has no place to judge by.
    driver.tapAtOnce({210, 160});
    driver.tapKeyAtOnce(Key::BACK);
    EXPECT_EQ(std::exchange(log, ""), "down1@200,150 up1@200,150 ");
    EXPECT_EQ(keys, "");
    // A press aimed elsewhere is meant for what shows there now.
    driver.tapAtOnce({500, 300});
    EXPECT_EQ(std::exchange(log, ""), "down1@500,300 up1@500,300 ");
    driver.wait(InputDispatcher::HOLD_SECONDS);
    // The same spot works again once the time is up. The log has only this press, so the earlier
    // one was dropped and not just delayed.
    driver.tapAtOnce({210, 160});
    EXPECT_EQ(std::exchange(log, ""), "down1@210,160 up1@210,160 ");

    // When the whole screen went, every press was meant for it.
    input().screenChanged();
    driver.tapAtOnce({600, 20});
    EXPECT_EQ(log, "");
}
