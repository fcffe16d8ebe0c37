/*
 * Drives the help dialog by taps and checks which topic it opens at, how its list is cut, marked
 * and faded, how a page is stacked, and how the dialog acts on the help button and the battle's
 * speed. Most tests go through one fixture, which enters the first level, swaps in its own topics
 * by writing to the shared DataManager, and then opens the dialog, so the data has to be in place
 * before the button is tapped. Tests that depend on the window's shape start their own
 * BattleDriver with a given pixel size. Positions are compared in world coordinates, where y grows
 * upwards.
 */
#include "HudFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "engine/widget/ListView.h"
#include "engine/widget/RichText.h"
#include "hud/help/DialogHelp.h"
#include "support/Campaign.h"
#include "ui/assistant/ALSDialog.h"
#include "ui/assistant/ALSSprite.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

class Help : public HudFixture {
protected:
    /// Puts topics with these tasks in place of the first level's own.
    void offer(const std::vector<TutorialTask>& tasks) {
        // The level is entered before the lists are cleared, since it brings topics of its own
        // that would otherwise stand beside the test's.
        data().levelsReached = 1;
        enterCampaignLevel(game, 1);
        data().helpTerms.clear();
        data().doneTasks.clear();
        for (const TutorialTask task : tasks)
            data().helpTerms.push_back({.title = "Topic", .task_id = task});
        // The limit and the read flags are sized to the topics, one unread flag for each; change
        // them together with helpTerms.
        data().maxHelpIndex = static_cast<int>(tasks.size());
        data().readHelpItems.assign(tasks.size(), false);
        // The data was changed behind the button's back, so its rings and arrow are brought up to
        // date by hand.
        hud().updateHelpLabel();
    }

    // Gives the index of the topic that the dialog chose by itself, or -1 when there is none to
    // show. The dialog has to be up as soon as the tap returns, as the pointer is used without a
    // check.
    int open() {
        game.tap("button_tips");
        return game.shown<DialogHelp>()->currentIndex();
    }
    void close() { game.tap("Button_Close"); }

    // Opens the dialog on a single topic without a task, so that topic is the one shown. The
    // content is raw JSON and has to be set before open(), which builds the page from it.
    ScrollView& openPage(std::string content) {
        offer({TASK_NONE});
        data().helpTerms[0].content = std::move(content);
        open();
        return game.find<ScrollView>("ScrollView_Content");
    }

    [[nodiscard]] ListView& list() const { return game.find<ListView>("ListView_Terms"); }
    // The mark is a child that an unread item bears; it is looked up by tag, and a missing child
    // reads as false.
    [[nodiscard]] bool isMarked(int index) const { return list().item(index)->childByTag(DialogHelp::TAG_MARK); }
    // Counts every child of the button, so it equals the number of rings only while the button
    // holds nothing else.
    [[nodiscard]] std::size_t ringCount() const { return game.find("button_tips").childCount(); }
};

TEST_F(Help, theListEndsAtTheFirstTaskToDoAndOpensThere) {
    // Topic 1 has a task still to do, so the list stops there: two items of three, with topic 1 on
    // show. It keeps its mark after opening by itself, while the tap on topic 0 takes that one's
    // mark off and moves the frame to it.
    offer({TASK_NONE, TASK_SELECT_ROBOT, TASK_NONE});
    EXPECT_EQ(open(), 1);
    EXPECT_EQ(list().itemCount(), 2);
    EXPECT_TRUE(isMarked(0) && isMarked(1));
    game.tap(*list().item(0));
    EXPECT_FALSE(isMarked(0));
    EXPECT_TRUE(list().item(0)->childByTag(DialogHelp::TAG_FRAME));
    EXPECT_FALSE(list().item(1)->childByTag(DialogHelp::TAG_FRAME));
    close();

    data().setTaskDone(TASK_SELECT_ROBOT);
    // With no task left to do, the stored index decides, held to the range 0 to 2: 1 stays 1, -1
    // becomes 0 and 50 becomes 2.
    for (const auto& [stored, opened] : {std::pair{1, 1}, {-1, 0}, {50, 2}}) {
        data().helpIndex = stored;
        EXPECT_EQ(open(), opened);
        EXPECT_EQ(list().itemCount(), 3);
        close();
    }
    // The last round stored 50 but opened topic 2, and it is the 2 that must outlive a restart,
    // together with its read flag.
    game.relaunch();
    EXPECT_EQ(data().helpIndex, 2);
    EXPECT_TRUE(data().isHelpItemRead(2));
}

TEST_F(Help, theListOpensWithNoItemCutAtItsEdges) {
    offer(std::vector<TutorialTask>(20, TASK_NONE));
    const auto bounds = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    // Both ends of the list and two places in between, where the list has to scroll to bring the
    // topic into view.
    for (const int stored : {0, 7, 10, 19}) {
        data().helpIndex = stored;
        open();
        const Rect view = bounds(list());
        for (const Button* item : list().items()) {
            const Rect shown = view.intersection(bounds(*item));
            // An item passes if it is out of view or shows its full height; a height in between
            // means that an edge cuts it.
            EXPECT_TRUE(shown.size.height < 0.01f || std::abs(shown.size.height - item->contentSize().height) < 0.01f)
                << "topic " << stored << ": an item shows " << shown.size.height << " points";
        }
        close();
    }
}

TEST_F(Help, theButtonCallsUntilAllIsReadAndPointsOnlyAtAnUnseenTask) {
    offer({TASK_NONE, TASK_START_BATTLE});
    // offer() has already updated the button, so this second call shows that repeating it adds no
    // further rings.
    hud().updateHelpLabel();
    EXPECT_EQ(ringCount(), 3u);
    EXPECT_TRUE(hud().childByName("guide_arrow"));

    // The arrow looks like a part of the button, and is pressed as one.
    game.tap(Driver::centerOf(*hud().childByName("guide_arrow")));
    ASSERT_TRUE(game.shown<DialogHelp>());
    close();
    hud().updateHelpLabel();
    EXPECT_EQ(ringCount(), 3u);
    // Opening the dialog has shown the task, so the arrow goes, but topic 0 is still unread and
    // the rings stay.
    EXPECT_FALSE(hud().childByName("guide_arrow"));

    // Reading topic 0 and starting the battle, which is the other topic's task, leaves nothing to
    // call for: the rings go and the button stands at its normal size.
    data().setHelpItemRead(0);
    game.tap("button_play");
    EXPECT_EQ(ringCount(), 0u);
    EXPECT_EQ(game.find("button_tips").scaleX(), 1);
}

// Help progress lost, or never kept, by a player who has won the levels that teach its tasks.
TEST_F(Help, aLateLevelWithNothingReadListsAllThatTheWonLevelsTaughtAndOpensTheNewest) {
    winLevels(DataManager::totalLevels - 3);
    for (const int number : {DataManager::totalLevels - 2, DataManager::totalLevels}) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        enterCampaignLevel(game, number);
        EXPECT_EQ(data().getUndoneTaskId(), TASK_NONE);
        const int count = static_cast<int>(data().helpTerms.size());
        // With a single topic the first and the newest would be the same, and the next check would
        // prove nothing.
        ASSERT_GT(count, 1);
        EXPECT_EQ(open(), count - 1);
        EXPECT_EQ(list().itemCount(), count);
        close();
    }
}

TEST_F(Help, aPlayerLevelListsEverythingAndPointsAtNothing) {
    enter(field().robot('1').property("max_help_index", "4"));
    EXPECT_EQ(ringCount(), 0u);
    open();
    EXPECT_EQ(list().itemCount(), data().helpItemCount);
    // Nothing has been read here, yet the topic bears no mark: a player's level does not urge its
    // topics on the player.
    EXPECT_FALSE(isMarked(3));
    close();
    EXPECT_FALSE(isShown("guide_arrow"));
}

TEST_F(Help, holdsTheSpeedAtOneWhileOpenEvenWithoutTopics) {
    offer({});
    game.tap("button_play");
    dragSpeedTo(game, 100);
    // The gear goes from 3 to 1 while the dialog is open and back to 3 on closing, even though an
    // empty list gives no topic to show.
    EXPECT_EQ(open(), -1);
    EXPECT_EQ(frameDriver().timeGear(), 1);
    close();
    EXPECT_EQ(frameDriver().timeGear(), 3);
    EXPECT_EQ(battle().state, BATTLE_PAUSED);

    // Opened while the gear is 3, so the dialog has a higher speed to give back when the replay
    // takes its scene away.
    open();
    hud().showComplete(false, false, false);
    waitForResult(game);
    game.tap("button_replay");
    game.waitForScene();
    EXPECT_EQ(frameDriver().timeGear(), 1) << "a dialog left open must not speed the next battle up";
}

TEST_F(Help, aPageStacksItsBlocksAndStaysWhereThePlayerLeavesIt) {
    ScrollView& page = openPage(R"([
        {"type": "string", "data": "a"}, {"type": "padding", "data": "20 points"}, {"type": "string", "data": "b"},
        {"type": "image", "data": "../common/mission_brief_dialog_background.png"},
        {"type": "anim", "data": "../anims/robot_shibing", "param": "stand_1"}, {"type": "padding", "data": "5000"}])");
    const std::vector<Node*> blocks = page.children();
    // The title comes first, followed by the six blocks of the content in their order.
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(blocks[0]->position(), (Vec2{page.contentSize().width / 2, page.innerSize().height - 20}));
    // Padding is a block of its own with a gap of 20 on either side: 20 + 20 + 20 = 60. Its size
    // is read from the number that "20 points" begins with.
    EXPECT_FLOAT_EQ(blocks[1]->boundingBox().minY() - blocks[3]->boundingBox().maxY(), 60);
    EXPECT_EQ(dynamic_cast<SkeletonNode&>(*blocks[5]).animation(), "stand_1");
    EXPECT_EQ(blocks[5]->scaleX(), 1) << "a page that cannot fit keeps its animation whole";
    // The padding asks for 5000 but is held to 1000; above the closing gap of 20, its top stands
    // at 1020.
    EXPECT_FLOAT_EQ(blocks[6]->position().y, 1020);

    const float top = page.innerPosition().y;
    game.wait(30);
    EXPECT_EQ(page.innerPosition().y, top) << "the page moved by itself";
    game.wheel(page.toWorld(page.contentSize().center()), -3);
    game.wait(1);
    EXPECT_GT(page.innerPosition().y, top);
}

TEST_F(Help, aPageALittleTooTallShrinksItsAnimationToShowWhole) {
    const auto pageWith = [&](float padding) -> ScrollView& {
        if (game.shown<DialogHelp>())
            close();
        return openPage(fmt::format(R"([{{"type": "anim", "data": "../anims/robot_shibing", "param": "stand_1"}},
            {{"type": "padding", "data": "{}"}}, {{"type": "string", "data": "last"}}])",
                                    padding));
    };
    // A first page without padding is opened only to measure its parts; the loop then works out
    // the padding from them.
    ScrollView* page = &pageWith(0);
    const float view = page->contentSize().height;
    const float animation = page->children()[1]->contentSize().height;
    // Five gaps and the title, the animation and the last line, besides the padding.
    const float rest =
        100 + page->children()[0]->contentSize().height + animation + page->children()[3]->contentSize().height;

    // The padding makes the page exceed the view by a share of the animation's height, and
    // shrinking by that same share makes it fit. An animation 200 high on a page 20 too tall (0.1)
    // shrinks to 0.9, or 180. An excess of 0.35 would need 0.65, which is too small, so the
    // animation stays whole and the page scrolls.
    for (const auto& [excess, scale] : {std::pair{0.1f, 0.9f}, {0.25f, 0.75f}, {0.35f, 1.0f}}) {
        page = &pageWith(view + excess * animation - rest);
        const Node& shown = *page->children()[1];
        EXPECT_NEAR(shown.scaleX(), scale, 0.001f) << excess;
        if (scale < 1) {
            EXPECT_EQ(page->innerSize().height, view) << excess;
            EXPECT_NEAR(page->children()[3]->boundingBox().minY(), 20, 0.01f) << "the last line shows whole";
            EXPECT_NEAR(shown.boundingBox().size.height, animation * scale, 1) << "and the animation takes less room";
        } else {
            EXPECT_GT(page->innerSize().height, view) << excess;
        }
    }
}

/// The page, the assistant's figure and its bubble do not overlap, and all lie inside the panel.
class HelpLayout : public testing::TestWithParam<Size> {};

TEST_P(HelpLayout, leavesThePageClearOfTheAssistant) {
    BattleDriver game({.pixels = GetParam()});
    DataManager::getInstance()->levelsReached = 1;
    enterCampaignLevel(game, 1);
    game.tap("button_tips");
    game.wait(3);
    const auto worldRect = [](const Node& node, Rect local) { return node.transformToWorld().bounds(local); };
    const auto whole = [&](const Node& node) { return worldRect(node, {{}, node.contentSize()}); };
    const Rect panel = whole(game.find("Panel_Main"));
    const Rect page = whole(game.find("ScrollView_Content"));
    const ALSSprite& assistant = *game.all<ALSSprite>().at(0);
    // The figure is taken as a square of nine cell widths around its home position, so a passing
    // movement does not change the result.
    const float half = assistant.getCellWidth() * 9 / 2;
    const Rect figure = worldRect(assistant, {assistant.homePos() - Vec2{half, half}, {2 * half, 2 * half}});
    const Node& bubble = *game.all<ALSDialog>().at(0);
    // The bubble's local origin is its middle, unlike the other nodes here, so its box starts at
    // minus half its size.
    const Rect box = worldRect(bubble, {-bubble.contentSize().center(), bubble.contentSize()});
    constexpr float SLACK = 0.01f;
    for (const Rect& part : {page, figure, box})
        EXPECT_TRUE(part.minX() > panel.minX() - SLACK && part.maxX() < panel.maxX() + SLACK &&
                    part.minY() > panel.minY() - SLACK && part.maxY() < panel.maxY() + SLACK);
    EXPECT_FALSE(page.intersects(figure));
    EXPECT_FALSE(page.intersects(box));
    EXPECT_FALSE(figure.intersects(box));
    // Keeps the page from passing the overlap checks merely by being small; 550 is in the panel's
    // own units, hence the scale.
    EXPECT_GE(page.size.height, 550 * game.find("Panel_Main").scaleY());
}

// GoogleTest takes only letters, digits and underscores in these names, so the sizes must be whole
// numbers: a fraction would bring in a dot.
INSTANTIATE_TEST_SUITE_P(Screens, HelpLayout,
                         testing::Values(Size{1280, 720}, Size{1024, 768}, Size{2560, 1080}, Size{720, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

/// On a screen too short for the whole list, an item shows whole and clear or, cut by an edge, faded across all of it
/// that shows and without its title; the topic on show is whole, and a part of the next item peeks in where the list
/// goes on.
TEST(HelpList, showsWholeTopicsAndAFadedPeekWhereMoreLiesBeyond) {
    BattleDriver game({.pixels = {1024, 768}});
    DataManager& data = *DataManager::getInstance();
    data.levelsReached = 1;
    enterCampaignLevel(game, 1);
    const auto bounds = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    for (const auto& [count, stored] : {std::pair{6, 0}, {6, 5}, {14, 0}, {14, 7}, {14, 13}}) {
        SCOPED_TRACE(fmt::format("{} topics, topic {} on show", count, stored));
        data.helpTerms.assign(count, {.title = "Topic"});
        data.maxHelpIndex = count;
        data.readHelpItems.assign(count, false);
        // The topic that the player opened last.
        data.readHelpItems[stored] = true;
        data.helpIndex = stored;
        game.tap("button_tips");
        game.wait(0.5);
        const ListView& list = game.find<ListView>("ListView_Terms");
        ASSERT_EQ(list.itemCount(), count);
        const Rect view = bounds(list);
        // The fade's depth is in the list's own units while the boxes are in world units; this
        // factor converts one to the other.
        const float scale = view.size.height / list.contentSize().height;
        const auto [topFade, bottomFade] = list.edgeFade();
        bool beyondTop = false;
        bool beyondBottom = false;
        bool peeksTop = false;
        bool peeksBottom = false;
        for (int index = 0; index < count; ++index) {
            const Rect box = bounds(*list.item(index));
            const float shown = std::max(0.0f, view.intersection(box).size.height);
            beyondTop |= box.maxY() > view.maxY() + 0.5f;
            beyondBottom |= box.minY() < view.minY() - 0.5f;
            const bool titled = list.item(index)->titleLabel()->isVisible();
            // Items wholly in or wholly out of view are settled here; what follows deals only with
            // items cut by an edge.
            if (shown < 0.01f || std::abs(shown - box.size.height) < 0.5f) {
                EXPECT_TRUE(index != stored || shown > 0) << "the topic on show is out of view";
                EXPECT_TRUE(titled || shown < 0.01f) << "topic " << index << " shows whole without its title";
                continue;
            }
            EXPECT_NE(index, stored) << "the topic on show is cut";
            EXPECT_FALSE(titled) << "topic " << index << " shows its title cut";
            const bool atTop = box.maxY() > view.maxY();
            // The fade has to reach over the whole visible part: if 20 points of an item show, it
            // must be at least 19.5 deep. An item counts as a peek from a third of its height, so
            // one 60 high needs those 20.
            EXPECT_GE((atTop ? topFade : bottomFade) * scale, shown - 0.5f) << "topic " << index << " shows cut";
            (atTop ? peeksTop : peeksBottom) |= shown >= box.size.height / 3;
        }
        // There is room for one peek: below while the list goes on there, else above.
        EXPECT_EQ(peeksBottom, beyondBottom);
        // With topics beyond both edges only the lower one peeks in. With the last of 14 on show
        // nothing lies below, so the peek is at the top.
        EXPECT_EQ(peeksTop, beyondTop && !beyondBottom);
        game.tap("Button_Close");
        game.wait(0.5);
    }
}

TEST_F(Help, aBadPageShowsWhatItCan) {
    // Null, broken JSON and a lone object in place of an array each leave just the title.
    for (const char* content : {"null", "[{", R"({"type": "string", "data": "a"})"})
        EXPECT_EQ(openPage(content).childCount(), 1u) << content;

    const ScrollView& page = openPage(R"([7, {"type": "String", "data": "a"}, {"type": "string", "data": 1},
        {"type": "image", "data": "none.png"}, {"type": "anim", "data": "none"}, {"type": "string", "data": "<b>a"}])");
    // Of the six entries only the last is usable, which gives the title and one text. Its unclosed
    // tag does not cost the player the text.
    ASSERT_EQ(page.childCount(), 2u);
    EXPECT_EQ(dynamic_cast<RichText&>(*page.children()[1]).text(), "<b>a");
    EXPECT_EQ(page.innerSize(), page.contentSize());
    EXPECT_EQ(game.takeProblems().size(), 2u);
    close();
    EXPECT_FALSE(game.shown<DialogHelp>());
}

TEST(HelpOnASquareScreen, showsTheWholePanelAndStillAnswersTaps) {
    BattleDriver game({.pixels = {720, 720}});
    DataManager::getInstance()->levelsReached = 1;
    enterCampaignLevel(game, 1);
    game.tap("button_tips");
    ASSERT_TRUE(game.shown<DialogHelp>());
    const Node& panel = game.find("Panel_Main");
    // The panel's corners are taken to world coordinates, so its scale counts in the comparison
    // with the visible area.
    const Vec2 low = panel.toWorld({});
    const Vec2 high = panel.toWorld({panel.contentSize().width, panel.contentSize().height});
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= visibleSize().width && high.y <= visibleSize().height);
    game.tap("Button_Close");
    EXPECT_FALSE(game.shown<DialogHelp>());
}

} // namespace
} // namespace vq::test
