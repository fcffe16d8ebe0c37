/*
 * Opens a battle with the program editor on top, for tests that edit a robot's program and then
 * look at the chips, the stored data or the running battle. Tests call open() first, which builds
 * the map, loads it and clicks robot 1. From then on game drives the battle and editor drives the
 * open window, both working on the same running game.
 */
#pragma once

#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/widget/Text.h"
#include "hud/BattleUILayer.h"
#include "support/BattleDriver.h"
#include "support/EditorDriver.h"
#include "support/TestProgram.h"
#include "ui/dialogs/DialogMessageBox.h"

#include <gtest/gtest.h>

namespace vq::test {

/// A battle with two robots of the player's and a far enemy, and the editor open on the first.
class WindowTest : public testing::Test {
protected:
    // Only robot 1 gets the given program; robot 2 and the enemy are placed without one.
    static TestLevel field(const std::string& firstProgram) {
        TestLevel level({"##############", //
                         "#.A......B...#", //
                         "#...1.2.....e#", //
                         "#.C..........#", //
                         "##############"});
        level.robot('1', {.program = firstProgram, .sight = 100}).robot('2', {.sight = 100});
        return level.robot('e', {.team = 2, .sight = 100});
    }

    // The properties go into the level before it is loaded, because load() is what hands the level
    // to the game.
    void open(const std::string& text, const MapKeys& mapProperties = {}) {
        TestLevel level = field(text);
        for (const auto& [key, value] : mapProperties)
            level.property(key, value);
        game.load(level);
        show(1);
    }

    void show(int index) {
        BattleUILayer::_instance->onRobotClick(&game.robot(TEAM_PLAYER, index));
        editor.waitForRest();
    }

    // Runs half a second past the warm-up, so that the robots have had time to act when this
    // returns.
    void play() {
        game.tap("button_play");
        game.wait(BattleDriver::WARM_UP_SECONDS + 0.5);
    }

    static std::string stored(int index = 1, int tag = 1) {
        return DataManager::getInstance()->getRobotAIData({.robotIndex = index}, tag);
    }

    DraggableButton& conditionChip(int line, int slot = 0) { return *editor.line(line).conditionButtons().at(slot); }
    DraggableButton& commandChip(int line, int slot = 0) { return *editor.line(line).commandButtons().at(slot); }
    bool isEnabled(std::string_view button) { return game.find<engine::Widget>(button).isEnabled(); }

    /// Expects a message box with that text, and presses its main button.
    void answer(TextId message) {
        // A failed ASSERT leaves only this helper, so the calling test still runs on.
        ASSERT_TRUE(game.shown<DialogMessageBox>());
        EXPECT_EQ(game.find<engine::Text>("text_message").text(), textOf(message));
        editor.tap("button_ok");
    }

    static constexpr engine::Vec2 OUTSIDE{900, 400};

    const ChipInfo alert = when(ConditionId::IS_ALERT);
    const ChipInfo sees = when(ConditionId::SEE_ENEMY);
    const ChipInfo stand = walk(MoveMode::STAND);
    const ChipInfo chase = walk(MoveMode::TRACE);
    const ChipInfo flee = walk(MoveMode::RETREAT);
    const ChipInfo signal = command(CommandId::SET_SIGNAL, 2, "1");
    const std::string blank = R"({"ai":[{}]})";

    // Must stay above editor, which is built from it and has to be destroyed first.
    BattleDriver game;
    EditorDriver editor{game};
};

} // namespace vq::test
