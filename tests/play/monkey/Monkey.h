#pragma once

#include "engine/base/Random.h"
#include "support/GameDriver.h"

#include <map>
#include <string>

namespace vq::test {

/// What a monkey has done, by kind of gesture and by the screen or dialog that was in front.
struct MonkeyTally {
    std::map<std::string, int> gestures;
    std::map<std::string, int> places;
};

/// A player without a plan: does at random everything that fingers, a mouse, a keyboard and the desktop can do to the
/// game. It prefers what looks as if it could be touched. The same seed gives the same choices.
class Monkey {
public:
    Monkey(GameDriver& game, unsigned seed, MonkeyTally& tally) : game_(game), random_(seed), tally_(tally) {}

    /// Starts the game again whenever it quits, and ends with every finger and key lifted.
    void play(int gestures);

private:
    struct Gesture {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };
    static const Gesture GESTURES[];

    void tap();
    void tapRepeatedly();
    void tapTwiceInOneFrame();
    void tapWithTwoFingers();
    void drag();
    void hold();
    void restFinger();
    void pinch();
    void turnWheel();
    void useMouse();
    void tapKey();
    void holdKey();
    void type();
    void idle();
    void loseFocus();
    void minimise();
    void getPlayTimeNotice();
    void closeWindow();
    void letGo();

    [[nodiscard]] const Gesture& chooseGesture();
    [[nodiscard]] engine::Vec2 target();
    [[nodiscard]] engine::Vec2 anywhere();
    [[nodiscard]] std::vector<engine::Vec2> controls(bool withExits);
    [[nodiscard]] bool oneIn(int count) { return random_.between(1, count) == 1; }
    template <class Range>
    [[nodiscard]] auto oneOf(const Range& range) {
        return range[random_.between(0, static_cast<int>(std::size(range)) - 1)];
    }

    GameDriver& game_;
    engine::Random random_;
    MonkeyTally& tally_;
};

} // namespace vq::test
