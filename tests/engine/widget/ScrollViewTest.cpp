/*
 * Checks scrolling by drag, fling, wheel and timed call, and who gets a touch or a wheel turn when
 * buttons, the list and a panel compete for it. The fixture puts a list of buttons in the scene,
 * and each button notes its index when clicked. Scrolling goes on over frames, so the tests let
 * time pass with wait before they read where the list has come to rest.
 */
#include "engine/widget/ListView.h"
#include "support/Driver.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr Vec2 MIDDLE{100, 100};

/// A list 200 points high of ten items of 100.
class ScrollViewTest : public testing::Test {
protected:
    // Item 0 lies at the top, from 100 to 200, and item 1 below it from 0 to 100; the other eight
    // start out of view.
    ScrollViewTest() {
        list->setContentSize({200, 200});
        Button* model = Button::create("common/push_down.png");
        model->setContentSize({200, 100});
        list->setItemModel(model);
        for (int i = 0; i < 10; ++i)
            list->pushDefaultItem()->onClick([this, i] { clicked.push_back(i); });
        driver.scene().addChild(list);
    }

    // The inner panel is 1000 high in a view of 200, so it sits at -800 when the list shows its
    // top. This gives 0 there and 800 at the bottom.
    [[nodiscard]] float scrolled() const { return list->innerPosition().y + 800; }

    vq::test::Driver driver;
    RefPtr<ListView> list = ListView::create();
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragScrollsAndCancelsThePressButAShakyTapClicks) {
    // Three points are too few for a drag, so this still clicks item 1.
    driver.drag({100, 50}, {100, 53});
    EXPECT_THAT(clicked, testing::ElementsAre(1));
    EXPECT_EQ(scrolled(), 0);

    // A view that also hears the touch itself must not move twice as far.
    list->item(1)->setSwallowsTouches(false);
    driver.press({100, 50});
    driver.slideTo({100, 170});
    // Holding still before the release leaves no speed for a fling, so the list stops at 170 - 50
    // = 120.
    driver.wait(0.5);
    driver.release();
    driver.wait(1);
    EXPECT_NEAR(scrolled(), 120, 0.01);
    EXPECT_EQ(clicked.size(), 1u);

    // Item 2 now spans 20 to 120 and takes the press at 30. As it passes no touches on, the list
    // does not move.
    list->item(2)->setPropagatesTouches(false);
    driver.drag({100, 30}, {100, 90});
    EXPECT_NEAR(scrolled(), 120, 0.01);
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndRestsAtTheEnd) {
    std::vector<ScrollEvent> events;
    list->onEvent([&](ScrollEvent event) { events.push_back(event); });
    driver.drag({100, 20}, {100, 320}, 4);
    // The finger itself covers only 300 points; the glide has to bring the rest.
    EXPECT_LT(scrolled(), 500);
    driver.wait(3);
    EXPECT_EQ(scrolled(), 800);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), ScrollEvent::SCROLLING_BEGAN);
    EXPECT_EQ(std::ranges::count(events, ScrollEvent::SCROLLING_BEGAN), 1);
}

TEST_F(ScrollViewTest, ATimedScrollWaitsForTheSceneAndYieldsToATouch) {
    list->removeFromParent(CleanUp::NO);
    list->scrollToBottom(4);
    driver.wait(1);
    driver.scene().addChild(list);
    driver.wait(1);
    // The second spent outside the scene does not count: one of four seconds gives 800 / 4 = 200.
    EXPECT_NEAR(scrolled(), 200, 5);
    driver.tap(MIDDLE);
    driver.wait(1);
    EXPECT_NEAR(scrolled(), 200, 5);
}

TEST_F(ScrollViewTest, StillScrollsAfterBeingRemovedAndAddedAgain) {
    list->removeFromParent();
    driver.scene().addChild(list);
    list->scrollToBottom(0.1f);
    driver.wait(0.2);
    EXPECT_EQ(scrolled(), 800);
}

TEST_F(ScrollViewTest, TheWheelScrollsUnlessAPanelLiesInFront) {
    int reachedScene = 0;
    driver.scene().listeners().mouse.wheel = [&](Vec2, float) { return ++reachedScene > 0; };
    driver.wheel(MIDDLE, -1);
    driver.wheel(MIDDLE, -1);
    driver.wait(1);
    // Each notch is worth 90 points, and the second adds to the first although that one is still
    // under way.
    EXPECT_NEAR(scrolled(), 180, 0.01);

    Panel* cover = Panel::create();
    cover->setContentSize({400, 400});
    cover->setTouchEnabled(true);
    driver.scene().addChild(cover);
    driver.wheel(MIDDLE, -1);
    driver.wait(1);
    EXPECT_NEAR(scrolled(), 180, 0.01);
    // Both the list and the panel keep the wheel from the scene, even though the panel has nothing
    // to scroll. The point (600, 600) lies outside both, so that turn gets through.
    EXPECT_EQ(reachedScene, 0);
    driver.wheel({600, 600}, -1);
    EXPECT_EQ(reachedScene, 1);
}

TEST_F(ScrollViewTest, TheHoverLookGoesWithThePointerAsTheWheelScrolls) {
    for (int i = 0; i < 10; ++i)
        dynamic_cast<Button&>(*list->item(i)).trackPointer();
    driver.hover({100, 190});
    EXPECT_EQ(dynamic_cast<Button&>(*list->item(0)).look(), BUTTON_HOVER);
    driver.wheel({100, 190}, -2);
    driver.wait(1);
    ASSERT_NEAR(scrolled(), 180, 0.01);
    // The pointer now rests on the second item.
    EXPECT_EQ(dynamic_cast<Button&>(*list->item(0)).look(), BUTTON_NORMAL);
    // Item 1 has moved up by 180 to span 180 to 280, so it takes the hover at 190 without any move
    // of the pointer.
    EXPECT_EQ(dynamic_cast<Button&>(*list->item(1)).look(), BUTTON_HOVER);
}

TEST_F(ScrollViewTest, ShowsOnlyWhatIsInViewAndCanCentreAnItem) {
    list->jumpToItem(5);
    // The middle of item 5 is 550 below the top of the list, so the list scrolls by 450 to bring
    // it to 100.
    EXPECT_EQ(driver.centerOf(*list->item(5)), MIDDLE);
    EXPECT_GT(driver.pixelAt({100, 190}).r, 200);
    // Item 4 reaches up to 250, but the list cuts it off at its own edge of 200.
    EXPECT_EQ(driver.pixelAt({100, 210}).r, 0);

    for (int i = 0; i < 9; ++i)
        list->item(1)->removeFromParent();
    driver.step();
    // One item needs only 100 points, but the inner panel never gets smaller than the view, and
    // the item stays at its top.
    EXPECT_EQ(list->innerSize(), list->contentSize());
    EXPECT_EQ(driver.centerOf(*list->item(0)), (Vec2{100, 150}));
}

} // namespace
