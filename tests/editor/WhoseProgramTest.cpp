// The window tells whose program it shows, and says so when that robot is destroyed.

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/models/BaseModel.h"
#include "battle/robots/BaseRobot.h"
#include "core/text/LangManager.h"
#include "editor/window/AIWindow.h"
#include "editor/window/RobotBadge.h"
#include "editor/window/WindowFrame.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widget/Text.h"
#include "support/BattleDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vq::test {
namespace {

using namespace engine;

TEST(WhoseProgram, TheTitleBarShowsTheRobotAndTheWindowTellsOfItsEnd) {
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", pixels.width, pixels.height));
        // Wide enough that the split view shows it small.
        TestLevel level({std::string(40, '#'), "#1.2.3" + std::string(32, '.') + "e#", std::string(40, '#')});
        level.robot('1', {.type = SCOUT})
            .robot('2', {.type = SPIDER})
            .robot('3', {.type = BASTION})
            .robot('e', {.team = 2});
        BattleDriver game(level, {.pixels = pixels});
        const auto likeness = [&] { return dynamic_cast<const BaseModel*>(game.tryFind("robot_likeness")); };
        // The likeness and the kind's name, as the level's texts call it.
        for (const auto& [index, kind] : {std::pair{1, TextId::ROBOT_SCOUT}, std::pair{3, TextId::ROBOT_BASTION},
                                          std::pair{2, TextId::ROBOT_SPIDER}}) {
            game.tap(screenPointOf(game.robot(TEAM_PLAYER, index)));
            game.wait(0.5);
            ASSERT_TRUE(likeness());
            EXPECT_EQ(likeness()->modelId, game.robot(TEAM_PLAYER, index).model->modelId);
            EXPECT_EQ(game.find<Text>("robot_kind").text(), textOf(kind));
            EXPECT_TRUE(game.find("robot_kind").isVisible());
            // Whole within the title bar and the badge, left of the name.
            const Node& badge = game.find("robot_badge");
            Rect shown = likeness()->bodySkeleton->poseBox();
            if (likeness()->weaponSkeleton)
                shown = shown.united(likeness()->weaponSkeleton->poseBox());
            const Vec2 lowerLeft = likeness()->toWorld(shown.origin);
            const Vec2 upperRight = likeness()->toWorld({shown.maxX(), shown.maxY()});
            EXPECT_GE(lowerLeft.y, badge.toWorld({0, -WindowFrame::TITLEBAR_HEIGHT / 2}).y);
            EXPECT_LE(upperRight.y, badge.toWorld({0, WindowFrame::TITLEBAR_HEIGHT / 2}).y);
            EXPECT_GE(lowerLeft.x, badge.toWorld({-RobotBadge::WIDTH / 2, 0}).x);
            EXPECT_LE(upperRight.x, Driver::rectOf(game.find("robot_kind")).minX());
        }
        // A press on it points at the robot on the map for a moment, with an arrow as large as its picture however
        // small the map is shown.
        const auto pointer = [&] {
            const Node* holder = game.tryFind("robot_indicator");
            return holder ? holder->childByName("guide_arrow") : nullptr;
        };
        // Anywhere on the likeness.
        const Node& badge = game.find("robot_badge");
        for (const Vec2 offset : {Vec2{}, Vec2{-24, 18}, Vec2{24, 18}, Vec2{24, -18}}) {
            ASSERT_TRUE(game.waitUntil([&] { return !pointer(); }, 3));
            game.tap(badge.toWorld(offset));
            game.wait(0.5);
            EXPECT_TRUE(pointer()) << offset.x << ", " << offset.y;
        }
        ASSERT_TRUE(pointer());
        EXPECT_LT(BattleLayer::_instance->camera().mapContainer().scaleX(), 0.5f);
        EXPECT_GE(Driver::rectOf(*pointer()).size.width, pointer()->contentSize().width);
        EXPECT_NEAR(Driver::rectOf(*pointer()).center().x, screenPointOf(game.robot(TEAM_PLAYER, 2)).x, 1);
        // Its tip stands just over the robot's bar, not over whatever stands above the robot.
        const BaseRobot& shown = game.robot(TEAM_PLAYER, 2);
        const float barTop = shown.toWorld({0, shown.marks.extent().maxY()}).y;
        const float tip = pointer()->parent()->toWorld({}).y;
        EXPECT_GT(tip, barTop);
        EXPECT_LT(tip, barTop + 8);
        game.wait(2);
        EXPECT_FALSE(pointer());
        // The widened window, which hides the map, makes way for it first.
        game.tap(game.find("editor_expand").toWorld(game.find("editor_expand").contentSize().center()));
        game.wait(1);
        ASSERT_EQ(AIWindow::_instance->editorWidth(), EDITOR_FULL);
        game.tap(badge.toWorld({}));
        game.wait(0.5);
        EXPECT_EQ(AIWindow::_instance->editorWidth(), EDITOR_HALF);
        EXPECT_TRUE(pointer());
        game.wait(2);
        EXPECT_FALSE(pointer());

        // Beside the program tabs, not under them, with all five of a player level.
        const float badgeEnd = Driver::rectOf(game.find("robot_kind")).maxX();
        for (int tag = 1; tag <= AI_TAG_COUNT; ++tag) {
            if (const Node* tab = game.tryFind(fmt::format("tag_{}", tag))) {
                EXPECT_LE(badgeEnd, Driver::rectOf(*tab).minX() + 0.01f) << tag;
            }
        }

        game.start();
        BaseRobot& spider = game.robot(TEAM_PLAYER, 2);
        spider.hurt(spider.hp, {1, 0}, nullptr);
        game.wait(5);
        EXPECT_EQ(AIWindow::_instance->robot(), nullptr) << "the wreck has gone";
        const auto& notice = game.find<Text>("editor_notice");
        EXPECT_EQ(notice.text(), textOf(TextId::MESSAGE_ROBOT_DESTROYED));
        ASSERT_TRUE(likeness());
        EXPECT_LT(likeness()->opacity(), 255);

        game.tap(screenPointOf(game.robot(TEAM_PLAYER, 1)));
        game.wait(0.5);
        EXPECT_FALSE(game.tryFind("editor_notice"));
        EXPECT_EQ(likeness()->opacity(), 255);
    }
}

TEST(WhoseProgram, RobotsOfOneKindAreToldApartByTheirNumbers) {
    // Where five program tabs leave the name room: a campaign level shows three.
    for (const auto& [language, pixels] : {std::pair{"en", Size{1024, 768}}, std::pair{"ch", Size{1280, 720}}}) {
        SCOPED_TRACE(language);
        TestLevel level({"#########", "#2.s.1.e#", "#########"});
        level.robot('1', {}).robot('2', {}).robot('s', {.type = SCOUT}).robot('e', {.team = 2});
        BattleDriver game(level, {.pixels = pixels, .language = language});
        const auto nameShown = [&](int index) {
            game.tap(screenPointOf(game.robot(TEAM_PLAYER, index)));
            game.wait(0.5);
            const Text* name = dynamic_cast<const Text*>(game.tryFind("robot_kind"));
            return name ? name->text() : std::string("(none)");
        };
        const std::string soldier = textOf(TextId::ROBOT_SOLDIER);
        const auto numbered = [&](int number) {
            return fillSlots(textOf(TextId::ROBOT_OF_KIND), {{"kind", soldier}, {"number", std::to_string(number)}});
        };
        EXPECT_EQ(nameShown(1), numbered(1));
        EXPECT_EQ(nameShown(2), numbered(2));
        EXPECT_EQ(nameShown(3), textOf(TextId::ROBOT_SCOUT)) << "alone of its kind";
        EXPECT_NE(numbered(1), numbered(2));
        EXPECT_TRUE(game.find("robot_kind").isVisible());
        const float nameEnd = Driver::rectOf(game.find("robot_kind")).maxX();
        EXPECT_LE(nameEnd, Driver::rectOf(game.find("tag_1")).minX() + 0.01f);

        // The first has gone: the other keeps its number.
        game.start();
        BaseRobot& first = game.robot(TEAM_PLAYER, 1);
        first.hurt(first.hp, {1, 0}, nullptr);
        game.wait(5);
        EXPECT_EQ(nameShown(2), numbered(2));
    }
}

} // namespace
} // namespace vq::test
