// The program window beside a battle: editing, dragging, every chip face, and the live view.

#include "Gallery.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "support/BattleDriver.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"

using namespace engine;

namespace vq::gallery {
namespace {

using namespace test;
using enum ConditionId;
using enum ComparisonOp;

// Builds a level for two robots, starts its battle and opens the editor on the first robot found.
// The text becomes robot 1's program, and the banned modules become a property of the level. The
// game returned is still running, with the window open for the caller.
GameDriver& openEditor(Gallery& gallery, const std::string& text, const std::string& bannedModules = {}) {
    TestLevel level({"~~~~~~~~~~~", //
                     "~~.A......~", //
                     "~.....~~..~", //
                     "~..1..~~2.~", //
                     "~.......B.~", //
                     "~~~~~~~~~~~", //
                     "~~~~~~~~~~~"});
    level.robot('1', {.program = text, .hp = 90, .sight = 400}).robot('2', {.team = 2, .hp = 90, .sight = 100});
    level.property("ban_module", bannedModules);

    GameDriver& game = gallery.launch();
    installShownLevel(level);
    const DataManager& data = *DataManager::getInstance();
    const std::string& language = gallery.options().language;
    // The level is installed by now, so its key leads to the right folder, and the battle has yet
    // to read the hint. A language other than "en" or "ch" gets the last text.
    files::write(data.levelFolder(data.currentLevelKey) + "info.json",
                 language == "en"   ? R"({"hint":"A later line overrules an earlier one."})"
                 : language == "ch" ? R"({"hint":"后面的一行会覆盖前面的一行。"})"
                                    : R"({"hint":"後面的一行會覆蓋前面的一行。"})");
    enterBattle(game);
    game.wait(1);
    EditorDriver(game).open(*game.all<BaseRobot>().front());
    return game;
}

const Tour PROGRAM_WINDOW("program_window", [](Gallery& gallery) {
    GameDriver& game =
        openEditor(gallery, program({{walk(MoveMode::WAYPOINT, "AB&")},
                                     {when(SEE_ENEMY), fire(), walk(MoveMode::SIDESTEP)},
                                     nested({when(CHECK_HP, OP_LESS_THAN, 30), walk(MoveMode::RETREAT)})}));
    EditorDriver editor(game);
    gallery.shot("editor");

    editor.addLine();
    editor.tap(editor.line(2));
    // Held down, not tapped, so that the picture shows the button under the finger. The release
    // comes after it.
    game.press(Driver::centerOf(game.find("editor_copy")));
    gallery.shot("editor_line_operations");
    game.release();

    editor.carry(editor.line(1), editor.pointAt(3, 2) + Vec2{8, -14});
    game.wait(1);
    gallery.shot("editor_line_drag");
    // The line is carried back to the first place before it is dropped, so the steps below find
    // the lines in their old order.
    game.slideTo(editor.pointAt(1));
    editor.drop();

    // Looked up only after the line drag is over. The chip is likewise slid back to its own centre
    // before the drop, which leaves the program as it was.
    const Node& chip = *editor.line(2).commandButtons().front();
    editor.carry(chip, editor.pointAt(3, 7) + Vec2{0, -20});
    game.wait(1);
    gallery.shot("editor_chip_drag");
    game.slideTo(Driver::centerOf(chip));
    editor.drop();

    editor.tap("editor_clear");
    gallery.shot("editor_clear");
    // Declines the clearing, so there is still a program to run for the live view.
    editor.tap("button_cancel");

    game.tap("button_play");
    game.wait(3.6);
    gallery.shot("editor_live");
});

const Tour CHIP_FACES("chip_faces", [](Gallery& gallery) {
    const ChipCatalogue data;
    std::vector<TestLine> lines{{}, {}, {}, {}, {}};
    // Tens of the id choose the line: ids 0 to 9 go to the first and 10 to 19 to the second. An id
    // of 20 or more would land among the commands, and one of 50 or more would be outside the five
    // lines. Id 11 is given the waypoint "B".
    for (const auto& [id, chip] : data.conditionChips)
        lines[id / 10].chips.push_back(when(ConditionId{id}, OP_GREATER_OR_EQ, id < 10 ? 100 : 9, id == 11 ? "B" : ""));
    for (const MoveMode mode : data.getAvailableMoveModes())
        lines[2].chips.push_back(walk(mode, mode == MoveMode::WAYPOINT ? "ABAB" : "B"));
    for (const TargetType type : data.getAvailableTargetTypes())
        lines[3].chips.push_back(aimAt(type));
    // A long route that loops keeps its mark.
    lines[3].chips.push_back(walk(MoveMode::WAYPOINT, "DABC&"));
    lines[4] = {ChipInfo{},
                fire(),
                fire(AttackMode::CEASE_FIRE),
                command(CommandId::SET_ALERT_TIME, 10),
                command(CommandId::SET_AIMING_OFFSET, -36),
                command(CommandId::SET_SIGNAL, 3, "0")};
    EditorDriver(openEditor(gallery, program(lines))).tap("editor_expand");
    gallery.shot("editor_chip_faces");
});

const Tour LONG_LINE("long_line", [](Gallery& gallery) {
    TestLine line{fire(), walk(MoveMode::TRACE)};
    // Runs from 5 to 75 in steps of 5, which makes 15 conditions beside the two commands.
    for (int percent = 5; percent < 80; percent += 5)
        line.chips.push_back(when(CHECK_HP, OP_GREATER_THAN, percent));
    EditorDriver editor(openEditor(gallery, program({{walk(MoveMode::PATROL)}, line})));
    editor.tap("editor_expand");
    // The button for adding a command is brought into view, as a line this long may not fit the
    // window.
    editor.panTo(*editor.line(2).childByName("button_addcommand"));
    gallery.shot("editor_long_line");
});

const Tour FIRST_LESSON("first_lesson", [](Gallery& gallery) {
    // An empty program and a list of banned modules give the bare window in which the add button
    // is then highlighted.
    GameDriver& game = openEditor(gallery, {}, "1,2,3,4,5,6,7");
    EditorDriver(game).window().highlightAddCommanButton();
    gallery.shot("editor_first_lesson");
});

} // namespace
} // namespace vq::gallery
