#include "HudFixture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/ListView.h"
#include "engine/widget/RichText.h"
#include "hud/help/DialogHelp.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::test {
namespace {

class Help : public HudFixture {
protected:
    /// Puts topics with these tasks in place of the first level's own.
    void offer(const std::vector<TutorialTask>& tasks) {
        data().levelsReached = 1;
        enterCampaignLevel(game, 1);
        data().helpTerms.clear();
        for (const TutorialTask task : tasks)
            data().helpTerms.push_back({.title = "Topic", .task_id = task});
        data().maxHelpIndex = static_cast<int>(tasks.size());
        data().readHelpItems.assign(tasks.size(), false);
        hud().updateHelpLabel();
    }

    int open() {
        game.tap("button_tips");
        return game.shown<DialogHelp>()->currentIndex();
    }
    void close() { game.tap("Button_Close"); }

    ScrollView& openPage(std::string content) {
        offer({TASK_NONE});
        data().helpTerms[0].content = std::move(content);
        open();
        return game.find<ScrollView>("ScrollView_Content");
    }

    [[nodiscard]] ListView& list() const { return game.find<ListView>("ListView_Terms"); }
    [[nodiscard]] bool isMarked(int index) const { return list().item(index)->childByTag(DialogHelp::TAG_MARK); }
    [[nodiscard]] std::size_t ringCount() const { return game.find("button_tips").childCount(); }
};

TEST_F(Help, theListEndsAtTheFirstTaskToDoAndOpensThere) {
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
    for (const auto& [stored, opened] : {std::pair{1, 1}, {-1, 0}, {50, 2}}) {
        data().helpIndex = stored;
        EXPECT_EQ(open(), opened);
        EXPECT_EQ(list().itemCount(), 3);
        close();
    }
    game.relaunch();
    EXPECT_EQ(data().helpIndex, 2);
    EXPECT_TRUE(data().isHelpItemRead(2));
}

TEST_F(Help, theButtonCallsUntilAllIsReadAndPointsOnlyAtAnUnseenTask) {
    offer({TASK_NONE, TASK_START_BATTLE});
    hud().updateHelpLabel();
    EXPECT_EQ(ringCount(), 3u);
    EXPECT_TRUE(hud().childByName("guide_arrow"));

    open();
    close();
    hud().updateHelpLabel();
    EXPECT_EQ(ringCount(), 3u);
    EXPECT_FALSE(hud().childByName("guide_arrow"));

    data().setHelpItemRead(0);
    game.tap("button_play");
    EXPECT_EQ(ringCount(), 0u);
    EXPECT_EQ(game.find("button_tips").scaleX(), 1);
}

TEST_F(Help, aPlayerLevelListsEverythingAndPointsAtNothing) {
    enter(field().robot('1').property("max_help_index", "4"));
    EXPECT_EQ(ringCount(), 0u);
    open();
    EXPECT_EQ(list().itemCount(), data().helpItemCount);
    EXPECT_FALSE(isMarked(3));
    close();
    EXPECT_FALSE(isShown("guide_arrow"));
}

TEST_F(Help, holdsTheSpeedAtOneWhileOpenEvenWithoutTopics) {
    offer({});
    game.tap("button_play");
    dragSpeedTo(game, 100);
    EXPECT_EQ(open(), -1);
    EXPECT_EQ(frameDriver().timeGear(), 1);
    close();
    EXPECT_EQ(frameDriver().timeGear(), 3);
    EXPECT_EQ(battle().state, BATTLE_PAUSED);

    open();
    hud().showComplete(false, false, false);
    waitForResult(game);
    game.tap("button_replay");
    game.waitForScene();
    EXPECT_EQ(frameDriver().timeGear(), 1) << "a dialog left open must not speed the next battle up";
}

TEST_F(Help, aPageStacksItsBlocksAndCrawls) {
    const ScrollView& page = openPage(R"([
        {"type": "string", "data": "a"}, {"type": "padding", "data": "20 points"}, {"type": "string", "data": "b"},
        {"type": "image", "data": "../common/mission_brief_dialog_background.png"},
        {"type": "anim", "data": "../anims/robot_shibing", "param": "stand_1"}, {"type": "padding", "data": "5000"}])");
    const std::vector<Node*> blocks = page.children();
    ASSERT_EQ(blocks.size(), 7u);
    EXPECT_EQ(blocks[0]->position(), (Vec2{page.contentSize().width / 2, page.innerSize().height - 20}));
    EXPECT_FLOAT_EQ(blocks[1]->boundingBox().minY() - blocks[3]->boundingBox().maxY(), 60);
    EXPECT_EQ(dynamic_cast<SkeletonNode&>(*blocks[5]).animation(), "stand_1");
    EXPECT_FLOAT_EQ(blocks[6]->position().y, 1020);

    const float top = page.innerPosition().y;
    game.wait(2);
    EXPECT_NEAR(page.innerPosition().y - top, 30, 1);
}

TEST_F(Help, aLongPageKeepsItsAnimationInSightWhileTheTextCrawls) {
    const ScrollView& page = openPage(R"([{"type": "anim", "data": "../anims/robot_shibing", "param": "stand_1"},
        {"type": "string", "data": "a"}, {"type": "padding", "data": "600"}, {"type": "string", "data": "b"}])");
    ASSERT_EQ(page.childCount(), 3u);
    EXPECT_EQ(page.innerSize(), page.contentSize());
    const Node& animation = *page.children()[1];
    const auto& text = dynamic_cast<const ScrollView&>(*page.children()[2]);
    EXPECT_EQ(text.childCount(), 3u);
    EXPECT_LE(text.contentSize().height, animation.boundingBox().minY()) << "the text runs under the animation";
    EXPECT_GE(text.contentSize().height, 170);

    const Vec2 still = animation.toWorld({});
    const float top = text.innerPosition().y;
    game.wait(2);
    EXPECT_EQ(animation.toWorld({}), still);
    EXPECT_NEAR(text.innerPosition().y - top, 30, 1);
}

TEST_F(Help, theCrawlComesToRestWithNoLineCutUnderTheAnimation) {
    std::string content = R"([{"type": "anim", "data": "../anims/robot_shibing", "param": "stand_1"})";
    for (const char* line : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        content += fmt::format(R"(, {{"type": "string", "data": "{}"}})", line);
    const ScrollView& page = openPage(content + "]");
    const auto& text = dynamic_cast<const ScrollView&>(*page.children().at(2));
    game.wait(60);

    // Each block is out of sight, or whole and below the band where the text fades.
    const float edge = text.toWorld({0, text.contentSize().height}).y;
    for (const Node* block : text.children()) {
        if (block->toWorld({}).y < edge) {
            EXPECT_LE(block->toWorld({0, block->contentSize().height}).y, edge - 20 + 0.01f);
        }
    }
    EXPECT_GT(text.children().front()->toWorld({}).y, edge) << "the text did not crawl";
}

TEST_F(Help, aBadPageShowsWhatItCan) {
    for (const char* content : {"null", "[{", R"({"type": "string", "data": "a"})"})
        EXPECT_EQ(openPage(content).childCount(), 1u) << content;

    const ScrollView& page = openPage(R"([7, {"type": "String", "data": "a"}, {"type": "string", "data": 1},
        {"type": "image", "data": "none.png"}, {"type": "anim", "data": "none"}, {"type": "string", "data": "<b>a"}])");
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
    const Vec2 low = panel.toWorld({});
    const Vec2 high = panel.toWorld({panel.contentSize().width, panel.contentSize().height});
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= visibleSize().width && high.y <= visibleSize().height);
    game.tap("Button_Close");
    EXPECT_FALSE(game.shown<DialogHelp>());
}

} // namespace
} // namespace vq::test
