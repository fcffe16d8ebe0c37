#include "ChipDialogTest.h"
#include "editor/palette/ChipList.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq::test {
namespace {

using enum ChipCategory;
using Palette = ChipDialogTest;

TEST_F(Palette, HangsBesideItsChipAndStaysOnTheScreen) {
    open(blank);
    const std::vector<int> ids{1, 2, 3};
    constexpr float HEIGHT = 3 * 52 + 10;
    // Low down, the panel rests just above the toolbar, 70 points tall.
    const std::pair<Vec2, Vec2> cases[] = {
        {{300, 600}, {360, 642.5f}}, {{1000, 600}, {700, 642.5f}}, {{300, 20}, {360, HEIGHT + 74}}};
    for (const auto& [chip, topLeft] : cases) {
        ChipList* palette = ChipList::create({1, CHIP_COMMAND, chip}, DraggableButton::create(CHIP_COMMAND), ids);
        game.scene().addChild(palette);
        game.wait(0.2);
        EXPECT_EQ(palette->mainPanel()->boundingBox(), Rect(topLeft.x, topLeft.y - HEIGHT, 240, HEIGHT));
        palette->removeSelf();
    }
}

TEST_F(Palette, ItsGuideArrowStaysOnTheScreenAndPointsAtIt) {
    open(blank);
    data().playerLevelMode = false;
    data().doneTasks.erase(TASK_ADD_COMMAND);
    const Rect screen({}, visibleSize());
    for (const Vec2 chip : {Vec2{300, 600}, Vec2{300, 20}, Vec2{1150, 20}}) {
        SCOPED_TRACE(chip.x + chip.y);
        ChipList* palette = ChipList::create({1, CHIP_COMMAND, chip}, DraggableButton::create(CHIP_COMMAND), {1, 2, 3});
        game.scene().addChild(palette);
        game.wait(0.5);
        const Node* arrow = palette->childByName("guide_arrow");
        ASSERT_TRUE(arrow);
        for (const float step : {0.0f, 0.15f, 0.15f, 0.15f}) {
            game.wait(step);
            const Rect box = arrow->boundingBox();
            EXPECT_TRUE(box.minX() > -0.1f && box.minY() > -0.1f && box.maxX() < screen.maxX() + 0.1f &&
                        box.maxY() < screen.maxY() + 0.1f);
        }
        // Even at the far end of its bob, the tip is close to the list.
        const Vec2 tip = arrow->position() + Vec2::fromAngle(-toRadians(arrow->rotation())) * 30;
        EXPECT_TRUE(palette->mainPanel()->boundingBox().contains(tip));
        palette->removeSelf();
    }
}

TEST_F(Palette, EveryConditionFitsBetweenTheToolbarAndTheTopOfTheScreen) {
    open(blank);
    openPalette(CHIP_CONDITION);
    game.wait(0.2);
    const Rect panel = game.shown<ChipList>()->mainPanel()->boundingBox();
    EXPECT_GE(panel.minY(), editor.window().toolbarTop());
    EXPECT_GT(editor.window().toolbarTop(), 0);
    EXPECT_LE(panel.maxY(), visibleSize().height);
    EXPECT_FLOAT_EQ(panel.size.height, 12 * 52 + 10);
}

TEST_F(Palette, ScrollsWhenTheWindowIsTooLow) {
    open(blank);
    editor.window().resizeWindow({640, 400});
    openPalette(CHIP_CONDITION);
    EXPECT_FLOAT_EQ(game.shown<ChipList>()->mainPanel()->contentSize().height, 357.5f);
    const ChipInfo last = when(ConditionId::CHECK_SIGNAL, {}, 4, "0");
    enterChip(game, last);
    EXPECT_EQ(editor.text(), program({{last}}));
}

TEST_F(Palette, CancelTakesTheBlankChipAwayAndGivesTheSpeedBack) {
    open(blank);
    frameDriver().setTimeGear(3);
    openPalette(CHIP_CONDITION);
    EXPECT_EQ(frameDriver().timeGear(), 1);
    EXPECT_FALSE(editor.window().isReady());

    const Vec2 item = Driver::centerOf(*game.shown<ChipList>()->itemFor(alert.id));
    game.tap(CORNER);
    game.tap(item);
    editor.waitForRest();
    EXPECT_EQ(editor.text(), blank);
    EXPECT_FALSE(isEnabled("editor_undo"));
    EXPECT_EQ(frameDriver().timeGear(), 3);
}

TEST_F(Palette, AConditionWithoutParametersIsCompleteAtOnce) {
    beginCampaign();
    pick(sees);
    EXPECT_FALSE(isEditorOpen());
    EXPECT_TRUE(data().doneTasks.contains(TASK_PLACE_CONDITION));
    EXPECT_FALSE(data().doneTasks.contains(TASK_IS_ALERT));
    pick(alert);
    EXPECT_TRUE(data().doneTasks.contains(TASK_IS_ALERT));

    editor.window().undo();
    EXPECT_EQ(editor.text(), program({{sees}}));
}

TEST_F(Palette, BadgesWhatNoWonLevelHasOffered) {
    beginCampaign();
    data().setCommandUsed(CommandId::SET_MOVE_MODE);
    openPalette(CHIP_COMMAND);
    const ChipList& palette = *game.shown<ChipList>();
    EXPECT_EQ(palette.mainPanel()->contentSize().width, 300);
    EXPECT_EQ(palette.itemFor(fire().id)->childCount(), palette.itemFor(stand.id)->childCount() + 1);
}

} // namespace
} // namespace vq::test
