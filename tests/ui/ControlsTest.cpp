/*
 * Drives the slider, the value popup and the switch with simulated taps and drags, and checks what
 * the player would see, hear and cause. Each test puts one control at a time on the empty scene of
 * the base fixture. The fixture collects the number of every slider event in `values`, while the
 * sounds are drained from the game by each takeSounds(), so an expectation covers what has
 * happened since the last call.
 */
#include "StageTest.h"
#include "engine/input/InputDispatcher.h"
#include "engine/widget/Text.h"
#include "ui/controls/FlatSlider.h"
#include "ui/controls/FlatSwitch.h"
#include "ui/dialogs/DialogSetValue.h"

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

constexpr Vec2 HERE{200, 200};

class ControlsTest : public StageTest {
protected:
    // Looked up afresh on each call, so it follows the ball after every move.
    [[nodiscard]] Vec2 ball() const { return game.shown<Slider>()->ball()->toWorld({}); }

    std::vector<float> values;
    // Declared after `values`, so it is destroyed before the vector that its lambda fills.
    Connection listener = EVENT_VALUE_CHANGED.listen([this](const ValueSlider& from) { values.push_back(from.value); });
};

TEST_F(ControlsTest, SliderStepsWithinItsRangeAndReportsEveryPress) {
    FlatSlider* slider = put(FlatSlider::create(-36, 36, SLIDER_STYLE_GREEN), HERE);
    slider->setValue(-1000);
    slider->setUnitString("°");
    game.takeSounds();

    game.tap("button_decrease");
    EXPECT_THAT(game.takeSounds(), ElementsAre(TICK));
    game.tap("button_increase");
    EXPECT_THAT(game.takeSounds(), ElementsAre(TICK, TICK));
    // The first -36 is setValue(-1000) held to the range, the second the press on decrease, which
    // reports although nothing can change. The press on increase then gives -35.
    EXPECT_THAT(values, ElementsAre(-36, -36, -35));
    EXPECT_EQ(game.find<Text>("text_label").text(), "-35°");
}

TEST_F(ControlsTest, SliderOfEveryStyleFollowsADragWithItsBubbleAndJumpsOnItsBackground) {
    for (const FlatSliderStyle style : {SLIDER_STYLE_DEFAULT, SLIDER_STYLE_GREEN, SLIDER_STYLE_VERTICAL}) {
        SCOPED_TRACE(style);
        FlatSlider* slider = put(FlatSlider::create(style), HERE);
        const Node& bubble = game.find("panel_label");
        game.press(ball());
        // The middle of the control is the middle of its range, so a range of 0 to 100 gives 50.
        game.slideTo(game.centerOf(*slider));
        EXPECT_EQ(slider->value, 50);
        EXPECT_EQ(game.find<Text>("text_label").text(), "50%");
        EXPECT_EQ(bubble.opacity(), 255);
        EXPECT_NEAR(game.centerOf(bubble).x, ball().x, 0.01);
        EXPECT_NEAR(game.centerOf(bubble).y, ball().y + 66, 3);
        game.release();
        game.wait(0.2);
        EXPECT_EQ(bubble.opacity(), 0);

        // The corners serve lying and upright sliders alike: near the top right is the far end of
        // both axes, near the bottom left the start of both.
        game.tap(slider->toWorld(slider->contentSize().at({0.99f, 0.99f})));
        EXPECT_EQ(slider->value, 100);
        game.tap(slider->toWorld({1, 1}));
        EXPECT_EQ(slider->value, 0);
        // Otherwise the lookups of the next round could meet this style's parts.
        slider->removeFromParent();
    }
}

TEST_F(ControlsTest, SliderReadsALabelWithoutANumberAsZero) {
    FlatSlider* slider = put(FlatSlider::create(SLIDER_STYLE_DEFAULT));
    game.find<Text>("text_label").setText("none");
    slider->setValue(0);
    EXPECT_THAT(game.takeSounds(), ElementsAre());
}

TEST_F(ControlsTest, ValuePopupCountsInTenthsAndClosesWithoutAResult) {
    DialogSetValue* popup = put(DialogSetValue::create(nullptr, SLIDER_TENTHS));
    popup->setRange(0.5f, 3.0f);
    popup->setValue(1.3f);
    EXPECT_EQ(game.find<Text>("Text_Label").text(), "1.3");
    EXPECT_NEAR(game.centerOf(game.find("Panel_Label")).y, ball().y, 0.01);
    game.tap("Button_Increase");
    game.drag(ball(), {640, 719});
    game.takeSounds();
    // The first value must be 1.3, so setRange() may not report one. The button adds a tenth, and
    // the drag to the top edge of the screen ends at the limit of 3.0. What it reports on the way
    // is left open.
    EXPECT_THAT(std::vector({values[0], values[1], values.back()}), ElementsAre(1.3f, 1.4f, 3.0f));

    // Emptied so that the last check shows that closing reports no value.
    values.clear();
    // A press beside it as it comes up is not yet heard.
    game.wait(InputDispatcher::DELIBERATE_SECONDS);
    game.tap({10, 10});
    EXPECT_EQ(game.shown<DialogSetValue>(), nullptr);
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSE));
    EXPECT_THAT(values, ElementsAre());
}

TEST_F(ControlsTest, SwitchTakesATapOnItsFreeHalfAndSnapsAfterADrag) {
    std::vector<bool> states;
    const Connection switched =
        EVENT_SWITCH_SELECTED.listen([&](const FlatSwitch& from) { states.push_back(from.isOn); });
    put(FlatSwitch::create(false), HERE);
    game.tap(HERE + Vec2{40, 130});
    game.wait(0.2);
    EXPECT_GT(game.pixelAt(HERE + Vec2{40, 12}).g, 150);

    // The ball travels 80 points.
    game.drag(ball(), ball() - Vec2{0, 40});
    game.drag(ball(), ball() - Vec2{0, 41});
    game.wait(0.2);
    EXPECT_THAT(states, ElementsAre(true, true, false));
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLICK, CLICK, CLICK, CLICK));
    EXPECT_LT(game.pixelAt(HERE + Vec2{40, 148}).g, 50);
}

} // namespace
} // namespace vq::test
