/*
 * Plays the game with random gestures, one after another, and counts what was done and where. A
 * gesture is drawn by weight from a table and mostly aimed at a point where some control or robot
 * takes a touch. All choices come from one seeded generator, so adding, dropping or reordering a
 * draw changes everything that follows for a given seed. Some gestures leave a finger or a key
 * down on purpose, to mix with the next ones, and the end of a bout lifts them.
 */
#include "Monkey.h"

#include "WayBack.h"
#include "battle/robots/BaseRobot.h"
#include "core/GameApplication.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/FrameDriver.h"
#include "engine/widget/Widget.h"
#include "frontend/menu/PlayTimeLimit.h"
#include "support/HudTouches.h"

#include <algorithm>

using namespace engine;

namespace vq::test {
namespace {

constexpr int GESTURES_PER_PICTURE = 12;
constexpr int LONGEST_PAUSE_FRAMES = 14;
/// Stays down while the other two go on.
constexpr int RESTING_FINGER = 2;

// Also the keys that letGo lifts, so a key that holdKey may leave down has to be in this list. The
// back key is kept apart and is only ever tapped.
constexpr Key HARMLESS_KEYS[] = {Key::BACKSPACE, Key::ENTER, Key::W, Key::A, Key::S, Key::D};
constexpr const char* TEXTS[] = {"encore", "Ring_Road", "a", " ", "../..", "关卡", "%s{}", "<b>", "\xff\xc3"};

/// Taken as often as the other controls, these would end most bouts after a few gestures.
constexpr std::string_view EXITS[] = {"button_back",  "button_exit",  "button_replay",    "button_close",
                                      "Button_Close", "editor_close", "Panel_Background", "editor_clear"};

// Sends both events straight to the dispatcher with no frame between them, so the game sees the
// finger come and go within one frame.
void tapAtOnce(Vec2 point) {
    const Finger finger[] = {{0, point}};
    input().touchesBegan(finger);
    input().touchesEnded(finger);
}

} // namespace

// The weights add up to 1000, so each is a share in a thousand: a tap is 400 of them and a closed
// window 1. The sum is taken anew at each choice, so a new row needs no other change but makes the
// others rarer.
const Monkey::Gesture Monkey::GESTURES[] = {
    {"tap", 400, &Monkey::tap},
    {"repeated tap", 50, &Monkey::tapRepeatedly},
    {"two taps in a frame", 40, &Monkey::tapTwiceInOneFrame},
    {"two-finger tap", 60, &Monkey::tapWithTwoFingers},
    {"drag", 150, &Monkey::drag},
    {"hold", 15, &Monkey::hold},
    {"resting finger", 50, &Monkey::restFinger},
    {"pinch", 30, &Monkey::pinch},
    {"wheel", 40, &Monkey::turnWheel},
    {"mouse", 40, &Monkey::useMouse},
    {"key", 30, &Monkey::tapKey},
    {"held key", 30, &Monkey::holdKey},
    {"typing", 20, &Monkey::type},
    {"idle", 25, &Monkey::idle},
    {"lost focus", 8, &Monkey::loseFocus},
    {"background", 8, &Monkey::minimise},
    {"play-time notice", 3, &Monkey::getPlayTimeNotice},
    {"closed window", 1, &Monkey::closeWindow},
};

void Monkey::play(int gestures) {
    for (int i = 0; i < gestures; ++i) {
        const Gesture& gesture = chooseGesture();
        ++tally_.gestures[gesture.name];
        // Counted before the gesture, which may itself lead to another screen.
        ++tally_.places[placeName(game_)];
        (this->*gesture.perform)();
        // A pause of 0 frames lets the next gesture follow without any frame between.
        game_.step(random_.between(0, LONGEST_PAUSE_FRAMES));

        if (oneIn(GESTURES_PER_PICTURE))
            game_.draw();
        // Comes before the next gesture, as a game that has asked to quit must be started again to
        // be played on.
        if (frameDriver().isQuitRequested())
            game_.relaunch();
        // A fade takes no input, so most of it is sat out.
        if (frameDriver().isChangingScene() && oneIn(2))
            game_.waitForScene();
    }
    letGo();
}

const Monkey::Gesture& Monkey::chooseGesture() {
    int total = 0;
    for (const Gesture& gesture : GESTURES)
        total += gesture.weight;
    int lot = random_.between(1, total);
    // Takes the weights off the lot in table order until nothing is left. A lot of 430 becomes 30
    // after the tap and -20 after the repeated tap, which is chosen. The lot is at most the total,
    // so some row always ends the search.
    return *std::ranges::find_if(GESTURES, [&](const Gesture& gesture) { return (lot -= gesture.weight) <= 0; });
}

Vec2 Monkey::anywhere() {
    return visibleSize().at({random_.unit(), random_.unit()});
}

std::vector<Vec2> Monkey::controls(bool withExits) {
    // What lies behind a dialog is aimed at too: it must not answer.
    const Node* dialog = oneIn(8) ? nullptr : frontDialog(game_);
    std::vector<Vec2> points;
    for (const Widget* widget : game_.all<Widget>()) {
        if (!widget->isTouchEnabled() || (dialog && !isWithin(*widget, *dialog)))
            continue;
        // At half the height, but anywhere from 20% to 80% of the width, so that wide controls are
        // not always hit in the middle.
        const Vec2 point = widget->toWorld(widget->contentSize().at({random_.between(0.2f, 0.8f), 0.5f}));
        if (widget->takesTouchAt(point) && (withExits || std::ranges::count(EXITS, widget->name()) == 0))
            points.push_back(point);
    }
    // Robots are aimed at only when no dialog limits the choice. The player's own are always
    // offered, the others one time in four.
    if (!dialog)
        for (const BaseRobot* robot : game_.all<BaseRobot>())
            if (robot->team == TEAM_PLAYER || oneIn(4))
                points.push_back(screenPointOf(*robot));
    // Widgets and robots may lie outside the view, as on a scrolled map, where no finger could
    // reach them.
    std::erase_if(points, [](Vec2 point) { return !Rect{{}, visibleSize()}.contains(point); });
    return points;
}

Vec2 Monkey::target() {
    // Exits are offered one time in five. One time in twelve, or when nothing can be touched, the
    // point is any place on the screen.
    const std::vector<Vec2> points = controls(oneIn(5));
    return points.empty() || oneIn(12) ? anywhere() : oneOf(points);
}

void Monkey::tap() {
    game_.tap(target());
}

void Monkey::tapRepeatedly() {
    const Vec2 point = target();
    for (int taps = random_.between(2, 4); taps > 0; --taps)
        game_.tap(point);
}

/// As after a stall, when the events have piled up.
void Monkey::tapTwiceInOneFrame() {
    const Vec2 first = target();
    tapAtOnce(first);
    tapAtOnce(oneIn(3) ? first : target());
}

void Monkey::tapWithTwoFingers() {
    game_.press(target(), 0);
    game_.press(target(), 1);
    // Either finger may be the first to go, with the other left down for a few frames.
    const int first = random_.between(0, 1);
    game_.release(first);
    game_.step(random_.between(0, LONGEST_PAUSE_FRAMES));
    game_.release(1 - first);
}

// Half of the drags may end up to 10% outside the view: a random 0 gives 0 * 1.2 - 0.1 = -0.1 of
// its size, and a 1 gives 1.1.
void Monkey::drag() {
    const Vec2 from = target();
    // A mouse that is held may leave the window.
    const Vec2 to = oneIn(2) ? target() : anywhere() * 1.2f - visibleSize().at({0.1f, 0.1f});
    game_.drag(from, to, random_.between(1, 8));
}

void Monkey::hold() {
    game_.press(target());
    game_.wait(random_.between(0.3f, 1.4f));
    game_.release();
}

void Monkey::restFinger() {
    // Asks the dispatcher and keeps no flag of its own, so it stays right when something else has
    // cancelled the touch. The first call puts the finger down, and later ones move it one time in
    // three or else lift it.
    if (!input().touch(RESTING_FINGER))
        game_.press(target(), RESTING_FINGER);
    else if (oneIn(3))
        game_.slideTo(target(), 2, RESTING_FINGER);
    else
        game_.release(RESTING_FINGER);
}

void Monkey::pinch() {
    constexpr int WIDEST_STEPS = 6;
    constexpr float STEP = 100;
    // In whole steps, so that the fingers sometimes lie on one another.
    const float from = STEP * static_cast<float>(random_.between(0, WIDEST_STEPS));
    const float to = STEP * static_cast<float>(random_.between(0, WIDEST_STEPS));
    game_.pinch(anywhere(), from, to, 4);
}

void Monkey::turnWheel() {
    // Up to 3 notches either way, and one time in ten up to 100, which goes far past the end of a
    // list.
    const float notches = random_.signedUnit() * (oneIn(10) ? 100.0f : 3.0f);
    game_.wheel(target(), notches);
}

void Monkey::useMouse() {
    const Vec2 point = target();
    game_.hover(point);
    const auto button = oneOf(std::array{MouseButton::LEFT, MouseButton::RIGHT, MouseButton::MIDDLE});
    // The tap of the left button falls between the press and the release of the mouse button.
    input().mouseButton(point, button, true);
    if (button == MouseButton::LEFT)
        game_.tap(point);
    input().mouseButton(point, button, false);
}

void Monkey::tapKey() {
    game_.tapKey(oneIn(4) ? Key::BACK : oneOf(HARMLESS_KEYS));
}

void Monkey::holdKey() {
    const Key key = oneOf(HARMLESS_KEYS);
    // Presses two times in three and lifts otherwise. The key stays down through the next gestures
    // until it is lifted here or by letGo.
    game_.setKey(key, !oneIn(3));
}

void Monkey::type() {
    game_.type(oneOf(TEXTS));
}

void Monkey::idle() {
    game_.wait(random_.between(0.5f, 5.0f));
}

void Monkey::loseFocus() {
    game_.press(target());
    game_.slideTo(target(), 2);
    // The touch is cancelled in the middle of a movement and never released, so controls must cope
    // without the end of it.
    input().cancelTouches();
}

void Monkey::minimise() {
    loseFocus();
    // Two frames run while the game is in the background, so that a step taken there is tried too.
    game_.application().enterBackground();
    game_.step(2);
    game_.application().enterForeground();
}

void Monkey::getPlayTimeNotice() {
    antiAddictionTimeLimit(random_.between(0, 2));
}

void Monkey::closeWindow() {
    game_.relaunch();
}

void Monkey::letGo() {
    for (const Key key : HARMLESS_KEYS)
        input().key(key, false);
    // Done whether or not the finger is down. Lifting keys and fingers may still trigger
    // something, so the quit request is looked at last.
    game_.release(RESTING_FINGER);
    if (frameDriver().isQuitRequested())
        game_.relaunch();
}

} // namespace vq::test
