/*
 * Feeds touches, keys and typed text to real widgets and checks what they report or draw. The
 * fixture owns a driver whose scene holds the widgets, and a click counter raised by the callback
 * of the buttons it makes. A test adds a widget at HERE, sends input through the driver, then
 * reads the widget's state, the counter or the pixels on the screen. Order matters within a test,
 * because later steps build on the state left by earlier ones.
 */
#include "engine/render/NineSliceSprite.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/Panel.h"
#include "engine/widget/Slider.h"
#include "engine/widget/TextField.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace engine;
using testing::ElementsAre;

namespace {

// The helper add() places widgets here, so a press at HERE hits them. AWAY is 600 to the side and
// 300 in height from it, beyond the edges of the widgets tested.
constexpr Vec2 HERE{300, 300};
constexpr Vec2 AWAY{900, 600};

class WidgetTest : public testing::Test {
protected:
    template <class T>
    T* add(T* widget, Node* parent = nullptr) {
        widget->setPosition(HERE);
        (parent ? parent : &driver.scene())->addChild(widget);
        return widget;
    }

    // The callback captures the fixture, so clicks on buttons made here add up in one counter.
    Button* addButton(Node* parent = nullptr) {
        Button* button = add(Button::create("common/push_up.png", "common/push_down.png"), parent);
        button->onClick([this] { ++clicks; });
        return button;
    }

    Panel* addPanel(Size size) {
        Panel* panel = Panel::create();
        panel->setContentSize(size);
        driver.scene().addChild(panel);
        return panel;
    }

    vq::test::Driver driver;
    int clicks = 0;
};

TEST_F(WidgetTest, ClicksOnlyWhenReleasedInside) {
    Button* button = addButton();
    driver.press(HERE);
    EXPECT_EQ(button->look(), BUTTON_PRESSED);
    driver.moveTo(AWAY);
    EXPECT_EQ(button->look(), BUTTON_NORMAL);
    driver.release();
    EXPECT_EQ(clicks, 0);

    driver.press(HERE);
    driver.moveTo(AWAY);
    driver.moveTo(HERE);
    driver.release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, FollowsOnlyItsFirstFinger) {
    addButton();
    driver.press(HERE, 0);
    driver.press(HERE, 1);
    driver.release(1);
    EXPECT_EQ(clicks, 0);
    driver.release(0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, TakesNoTouchWhenHiddenClippedDisabledOrCovered) {
    Panel* parent = addPanel({100, 100});
    Button* button = addButton(parent);
    // Reading the result also sets the counter back to zero, so one check cannot pass on the click
    // of another. Comparing with 1 also rejects a tap that clicks twice.
    const auto takesTap = [&] {
        driver.tap(HERE);
        return std::exchange(clicks, 0) == 1;
    };
    // A parent faded to nothing still lets its button take the tap, unlike one set invisible
    // below.
    parent->setOpacity(0);
    EXPECT_TRUE(takesTap());

    parent->setVisible(false);
    EXPECT_FALSE(takesTap());
    parent->setVisible(true);

    // The button stands at 300, 300, outside its parent's 100 by 100, so it can be touched only
    // while the parent does not clip.
    parent->setClipping(true);
    EXPECT_FALSE(takesTap());
    parent->setClipping(false);

    button->setEnabled(false);
    EXPECT_FALSE(takesTap());
    button->setEnabled(true);

    // Added after the button's parent, the panel lies on top. It lets taps through until touch is
    // enabled, and again once it stops swallowing them.
    Panel* cover = addPanel({1280, 720});
    EXPECT_TRUE(takesTap());
    cover->setTouchEnabled(true);
    EXPECT_FALSE(takesTap());
    cover->setSwallowsTouches(false);
    EXPECT_TRUE(takesTap());
}

TEST_F(WidgetTest, ButtonDisabledWhileHeldIsGreyAndDoesNotClick) {
    Button* button = addButton();
    driver.press(HERE);
    button->setEnabled(false);
    driver.release();
    EXPECT_EQ(clicks, 0);
    // Grey is judged by red and blue being within 2 of each other. After enabling, blue must lead
    // by more than 50, so the colour has to come back too.
    const Color4 grey = driver.pixelAt(HERE);
    EXPECT_NEAR(grey.r, grey.b, 2);

    button->setEnabled(true);
    const Color4 blue = driver.pixelAt(HERE);
    EXPECT_GT(blue.b, blue.r + 50);
}

TEST_F(WidgetTest, ButtonSizeFollowsPictureTitleOrOwnSize) {
    Button* button = addButton();
    const Size picture = button->normalTextureSize();
    button->setTitleFontSize(30);
    button->setTitleText("A title wider than the picture");
    // A title wider than the picture does not change the size by itself; only setFitsTitle(true)
    // makes the button grow.
    EXPECT_EQ(button->contentSize(), picture);
    button->setFitsTitle(true);
    EXPECT_GT(button->contentSize().width, 3 * picture.width);
    button->setFitsTitle(false);

    button->setScale9Enabled(true);
    button->setContentSize({200, 60});
    button->setFitsContent(true);
    // The insets reach far beyond the picture and are expected to be cut to it: from 10, 10 they
    // keep the picture's size less 10 each way. Reading them from the clone also shows that they
    // are copied.
    button->setCapInsets({10, 10, 500, 500});
    const Button* clone = button->clone();
    EXPECT_EQ(clone->contentSize(), (Size{200, 60}));
    EXPECT_EQ(clone->image(BUTTON_PRESSED)->contentSize(), (Size{200, 60}));
    EXPECT_EQ(clone->capInsets(BUTTON_NORMAL), Rect({10, 10}, picture - Size{10, 10}));
    EXPECT_EQ(clone->titleText(), button->titleText());

    button->setScale9Enabled(false);
    EXPECT_EQ(button->contentSize(), picture);
}

TEST_F(WidgetTest, CheckBoxChangesWithEveryTap) {
    CheckBox* box = add(CheckBox::create());
    box->loadTextures("common/push_disable.png", "common/push_down.png");
    driver.tap(HERE);
    EXPECT_TRUE(box->isSelected());
    EXPECT_GT(driver.pixelAt(HERE).r, 200);
    driver.tap(HERE);
    EXPECT_LT(driver.pixelAt(HERE).r, 50);
}

TEST_F(WidgetTest, SliderFollowsItsBallWithoutJumpingAndStopsAtTheEnds) {
    Slider* slider = add(Slider::create());
    slider->loadBallTextures("common/push_up.png");
    slider->setContentSize({200, 10});
    std::vector<SliderEvent> events;
    slider->onEvent([&](SliderEvent event) { events.push_back(event); });
    // The listener is already set, yet the list of events below begins with BALL_PRESSED: setting
    // the value from code reports nothing.
    slider->setPercent(50);

    // The slider is 200 wide and centred on HERE, so at 50 percent the ball is at HERE. Pressing
    // 20 beside its centre must not move it. The finger then goes from 20 to 60, and 40 of 200 is
    // 20 percent, giving 70; the height of the finger does not count.
    driver.press(HERE + Vec2{20, 0});
    EXPECT_EQ(slider->percent(), 50);
    driver.moveTo(HERE + Vec2{60, 200});
    EXPECT_EQ(slider->percent(), 70);
    driver.moveTo(AWAY);
    driver.release();
    EXPECT_EQ(slider->percent(), 100);
    EXPECT_THAT(events, ElementsAre(SliderEvent::BALL_PRESSED, SliderEvent::CHANGED, SliderEvent::CHANGED,
                                    SliderEvent::BALL_RELEASED));

    // A tap on the bar 50 left of the middle is 50 from the left end, and 50 of 200 is 25 percent.
    driver.tap(HERE - Vec2{50, 0});
    EXPECT_EQ(slider->percent(), 25);
}

TEST_F(WidgetTest, TextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    TextField* field = add(TextField::create());
    field->setContentSize({200, 50});
    field->setMaxLength(3);
    driver.type("x");
    EXPECT_EQ(field->text(), "");

    driver.tap(HERE);
    // Four characters are typed and three fit. The limit counts characters, not bytes, and
    // backspace removes a whole three-byte one.
    driver.type("a中文字");
    EXPECT_EQ(field->text(), "a中文");
    driver.tapKey(Key::BACKSPACE);
    EXPECT_EQ(field->text(), "a中");

    driver.tap(AWAY);
    driver.type("b");
    EXPECT_EQ(field->text(), "a中");
}

TEST_F(WidgetTest, AnEmptyFieldSaysWhatItIsForAlsoWhenItHasTheKeyboard) {
    TextField* field = add(TextField::create());
    field->setContentSize({300, 50});
    field->setFontSize(28);
    field->setPlaceholder("WWWWWWWW");
    const auto litPixels = [&] {
        const Image shot = driver.screenshot();
        return std::ranges::count_if(shot.pixels(), [](Color4 pixel) { return pixel.r > 30; });
    };
    const auto withoutKeyboard = litPixels();
    EXPECT_GT(withoutKeyboard, 300);
    driver.tap(HERE);
    // The caret alone is a few dozen pixels.
    EXPECT_GT(litPixels(), withoutKeyboard / 2);
    // One narrow letter replaces eight wide ones, so the lit area must fall below half of what the
    // placeholder gave.
    driver.type("i");
    EXPECT_LT(litPixels(), withoutKeyboard / 2);
}

} // namespace
