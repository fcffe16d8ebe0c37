// The files of a level, which anybody may have published.

#include "battle/objects/ObjectManager.h"
#include "battle/program/ProgramDocument.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/tilemap/TileMap.h"
#include "engine/widget/RichText.h"
#include "fuzz/Target.h"
#include "hud/brief/BriefScript.h"

using namespace engine;
using namespace vq::test;

namespace vq::fuzz {
namespace {

/// Both sides see each other at once, run into each other and fire.
TestLevel skirmish() {
    const std::string fight = R"({"ai":[{"comds":[{"cid":1,"param":2},{"cid":2,"param":1}]}]})";
    return TestLevel({"#######", "#1.A~2#", "#..#..#", "#B...2#", "#######"})
        .robot('1', {.program = fight})
        .robot('2', {.team = 2, .program = fight})
        .goal(GoalType::DEFEAT_ALL);
}

// The lambda holds only the view of the suffix, so its characters must outlive the target; the
// callers below pass literals. The folder is searched when the seeds are asked for, not while the
// targets are being constructed.
Target::Seeds campaignFiles(std::string_view suffix) {
    return [suffix] { return filesBelow(sourcePath("content/levels"), suffix); };
}

/// The folder of the skirmish, which the first call installs.
const std::string& levelFolder() {
    // Installing needs the running game, so it waits for the first input and is then done once per
    // process. Later inputs overwrite files in this same folder, and the rest of the skirmish
    // stays as it was installed.
    static const std::string folder = [] {
        installLevel(skirmish());
        const DataManager& data = *DataManager::getInstance();
        return data.levelFolder(data.currentLevelKey);
    }();
    return folder;
}

/// Starts the battle without the robots' warm-up.
void startAtOnce(BattleDriver& game) {
    // The delays have to be gone before `start`, or the few frames that a target plays could pass
    // before the robots act.
    for (BaseRobot* robot : ObjectManager::_instance->robots())
        robot->spawnDelay = 0;
    game.start();
}

/// Builds the level with one file replaced, and plays it for a moment.
void playWith(BattleDriver& game, const std::string& file, std::string_view input) {
    // `levelFolder()` is evaluated before anything is written, so on the first input the skirmish
    // is installed first and its own file cannot replace the input. `open` then reads the planted
    // one.
    plant(levelFolder() + file, input);
    game.open();
    // After some inputs there is no battle to play, and `startAtOnce` would go through a null
    // instance.
    if (ObjectManager::_instance) {
        startAtOnce(game);
        game.step(30);
    }
}

// Constructing a target enters its address in the table that main.cpp chooses from, so each one is
// a namespace-scope object that lives as long as the program.
const Target TILES(
    "tiles", [] { return filesBelow(sourcePath("tests/engine"), ".tmx"); },
    [](BattleDriver& game, std::string_view input) {
        plant(game.dataFolder() + "map.tmx", input);
        TileMap::create(game.dataFolder() + "map.tmx");
    });

const Target MAP("map", campaignFiles("map.tmx"),
                 [](BattleDriver& game, std::string_view input) { playWith(game, "map.tmx", input); });

const Target ATTRIBUTES("attributes", campaignFiles("attributes.json"), [](BattleDriver& game, std::string_view input) {
    // The seeds are attribute files from anywhere in the campaign, but all are tried in the one
    // place of the first robot in group 2.
    playWith(game, "group_2/robot_1/attributes.json", input);
});

const Target BRIEF("brief", campaignFiles("brief_en.json"), [](BattleDriver& game, std::string_view input) {
    plant(levelFolder() + "brief.json", input);
    // Set again for each input, and before `open`, because the brief is played while the level
    // opens.
    DataManager::getInstance()->showMissionBrief = true;
    game.open();
    for (int caption = 0; caption < 6; ++caption) {
        // A tap that comes too soon after a caption appears is not taken, so each one waits for
        // the caption to settle. Six rounds bound the time per input; a longer brief is left where
        // it stands.
        game.wait(BriefNode::SETTLE_SECONDS);
        game.tap(Vec2{640, 131});
    }
});

const Target PROGRAM("program", campaignFiles("ai_1.json"), [](BattleDriver& game, std::string_view input) {
    const DataManager& catalogue = *DataManager::getInstance();
    // Input that is refused skips the round trip. Otherwise the text goes input, `document`,
    // `once`, `twice`, and only the last two are compared: the input may be laid out differently
    // from what the game writes.
    if (const auto document = ProgramDocument::parse(input, catalogue)) {
        const auto once = ProgramDocument::parse(document->text(), catalogue);
        // This has to come before the next line, which dereferences `once`.
        require(once.has_value(), "a saved program can be read");
        const auto twice = ProgramDocument::parse(once->text(), catalogue);
        require(twice && twice->text() == once->text(), "saving a saved program changes nothing");
    }

    // The battle is kept from one input to the next and loaded anew only when there is none or it
    // has ended, so what an input meets depends on those before it.
    if (!BattleLayer::_instance || game.battle().isOver()) {
        game.load(skirmish());
        startAtOnce(game);
    }
    // The robot gets the raw input, also when `ProgramDocument::parse` has refused it, since
    // loading takes its own path.
    game.robot(TEAM_PLAYER).loadAI(input);
    game.step(3);
});

const Target MARKUP(
    "markup",
    [] {
        return std::vector<std::string>{
            R"(<font face="fonts/conthrax.ttf" size="30" color="#5fd4ff">程序，<b>A</b></font><br/><i><u>b c</u></i>)",
            R"(a &amp; <img src="imgs/alert_mark.png" width="20" height="20"/> b)"};
    },
    [](BattleDriver&, std::string_view input) {
        RichText* text = RichText::create(input, TextStyle{.font = "fonts/xolonium.ttf", .size = 24});
        // A width of 300 makes the text wrap, and the height of 0 is replaced by the layout. An
        // infinite or NaN height fails the check below.
        text->setContentSize({300, 0});
        require(std::isfinite(text->contentSize().height), "text has a size");
    });

} // namespace
} // namespace vq::fuzz
