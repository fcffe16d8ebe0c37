/*
 * Builds the list of places from which random play starts, each with the function that leads a
 * running game there and the name of what must then be in front. Entries are made from one
 * another: a longer way calls a shorter one and adds its own taps. They all work on the same
 * saves, so an entry that depends on progress or on empty programs resets the game first, while
 * the others take what they find. A way that fails throws, which the caller reports for that
 * stage.
 */
#include "Stages.h"

#include "battle/BattleLayer.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "editor/settings/ChipBoxes.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/players/PlayerLevelButton.h"
#include "support/Campaign.h"
#include "support/ChipEntry.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/PlayerLevelTouches.h"
#include "support/Solution.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/buttons/FlatButtonBox.h"
#include "ui/dialogs/Dialog.h"

using namespace engine;

namespace vq::test {
namespace {

using Entry = decltype(Stage::enter);

constexpr int DIRECT_CONTROL_LEVEL = 20;
/// Has waypoints, and bans nothing.
constexpr int FREE_LEVEL = 30;
constexpr int CORNER_TAPS = 3;
constexpr double SETTLE_SECONDS = 0.3;

DataManager& data() {
    return *DataManager::getInstance();
}

/// `first`, and then a tap on each of the named buttons.
Entry then(const Entry& first, const std::vector<std::string_view>& buttons) {
    // Captures copies, because the entry is called long after the arguments are gone. The names
    // are only views, so they must point at text that lasts, such as literals.
    return [=](GameDriver& game, Random& random) {
        first(game, random);
        for (const std::string_view button : buttons) {
            game.tap(button);
            game.wait(SETTLE_SECONDS);
        }
    };
}

Entry screen(SceneId id) {
    return [id](GameDriver& game, Random&) { goTo(game, id); };
}

// The menus.

void intro(GameDriver& game, Random&) {
    game.relaunch();
}

void consent(GameDriver& game, Random&) {
    // The flag must go before the main scene opens, since the dialog is wanted only from a player
    // who has not yet agreed.
    files::remove(game.dataFolder() + "privacy.flg");
    MainScene::init_layout = START_LAYOUT;
    goTo(game, SCENE_MAIN);
}

void title(GameDriver& game, Random&) {
    goTo(game, START_LAYOUT);
}

// Resets before winning, so that the number of levels won is exact whatever earlier stages left
// behind. The mode is cleared too, as stages with player levels may have set it.
void mapAfter(GameDriver& game, int levelsWon) {
    data().resetGame();
    data().playerLevelMode = false;
    winLevels(levelsWon);
    goTo(game, LEVEL_LAYOUT);
}

void map(GameDriver& game, Random& random) {
    // Stops one short of all levels, because a map with all of them won opens with the challenge
    // notice in front.
    mapAfter(game, random.between(0, DataManager::totalLevels - 1));
}

void challengeNotice(GameDriver& game, Random&) {
    mapAfter(game, DataManager::totalLevels);
    game.wait(SETTLE_SECONDS);
}

void challengeDialog(GameDriver& game, Random& random) {
    // The notice lies over the map and has to be closed before a level can be tapped.
    then(challengeNotice, {"button_ok"})(game, random);
    bringLevelIntoView(game, 1);
    game.tap("level_1");
    game.wait(SETTLE_SECONDS);
}

void lore(GameDriver& game, Random&) {
    const Json pieces = Json::load("ui/data_piece/data_en.json");
    // Wins just as many levels as the first piece in the data asks for, so that its button is on
    // the map to be tapped.
    mapAfter(game, pieces.root().items().at(0)["position"].asInt());
    game.tap(*game.all<ButtonDataPiece>().at(0));
}

void opening(GameDriver& game, Random&) {
    storePrograms(1, {});
    goTo(game, SCENE_OPENING_MOVIE);
}

// The player levels.

void browser(GameDriver& game, Random&) {
    giveConsent();
    openBrowser(game);
    // The server's notice opens by itself the first time.
    game.tap("button_info");
    game.wait(SETTLE_SECONDS);
    // The tap above leaves a dialog open whether or not the notice had come by itself. Closing
    // until none is left gives the same state in both cases.
    while (game.shown<Dialog>())
        game.tap("button_ok");
}

void downloadByCode(GameDriver& game, Random& random) {
    browser(game, random);
    tapCorner(game, CORNER_TAPS);
}

void playerLevel(GameDriver& game, Random& random) {
    browser(game, random);
    std::vector<PlayerLevelButton*> tiles = game.all<PlayerLevelButton>();
    // Keeps only tiles whose centre is on the screen and takes a touch, as the browser may hold
    // others that are scrolled out or covered.
    std::erase_if(tiles, [](const Widget* tile) {
        const Vec2 center = Driver::centerOf(*tile);
        return !tile->takesTouchAt(center) || !Rect{{}, visibleSize()}.contains(center);
    });
    game.tap(*tiles.at(random.between(0, static_cast<int>(tiles.size()) - 1)));
    awaitDownload(game);
}

void nameCard(GameDriver& game, Random& random) {
    then(playerLevel, {"button_start"})(game, random);
    waitForScreen(game);
}

// The battle.

void enterSolved(GameDriver& game, int number, Brief brief = Brief::SKIPPED) {
    // The programs are stored first, so that the battle finds them when it is entered.
    storePrograms(number, solutionOf(number));
    enterBattle(game, brief);
}

// Level 20 is steered by hand and has no program to open in the editor, so level 30 stands in for
// it. That one is therefore drawn twice as often as any other.
int programmedLevel(Random& random) {
    const int number = random.between(1, DataManager::totalLevels);
    return number == DIRECT_CONTROL_LEVEL ? FREE_LEVEL : number;
}

void brief(GameDriver& game, Random& random) {
    data().resetGame();
    enterSolved(game, random.between(1, DataManager::totalLevels), Brief::SHOWN);
}

void tutorial(GameDriver& game, Random&) {
    data().resetGame();
    enterCampaignLevel(game, 1);
}

void battle(GameDriver& game, Random& random) {
    enterSolved(game, programmedLevel(random));
}

void directControl(GameDriver& game, Random&) {
    enterSolved(game, DIRECT_CONTROL_LEVEL);
}

void openEditor(GameDriver& game) {
    // Takes the first robot that does not belong to the level, as that is one the player may
    // program. The level must have at least one.
    const auto robots = ObjectManager::_instance->robots();
    EditorDriver(game).open(
        **std::ranges::find_if(robots, [](const BaseRobot* robot) { return !robot->identity().isLevelOwned(); }));
}

void editor(GameDriver& game, Random& random) {
    battle(game, random);
    openEditor(game);
}

/// The editor stays open while the battle is decided.
void lastSeconds(GameDriver& game, Random& random) {
    then(editor, {"button_play"})(game, random);
    // Waits up to 180 seconds for the battle to be won or lost. Either will do, as only the end
    // matters for this stage.
    if (!game.waitUntil([] { return BattleLayer::_instance->state != BATTLE_RUNNING; }, 180))
        throw std::runtime_error("the battle does not end");
}

void result(GameDriver& game, Random& random) {
    lastSeconds(game, random);
    waitForResult(game);
}

void emptyEditor(GameDriver& game, Random&) {
    // Without the reset, programs stored by an earlier stage would fill the editor.
    data().resetGame();
    // The level must ban nothing, or the chips picked by the entries built on this one might be
    // missing from the list.
    enterCampaignLevel(game, FREE_LEVEL);
    openEditor(game);
}

void moveSettings(GameDriver& game, Random& random) {
    then(emptyEditor, {"button_addcommand"})(game, random);
    pickChip(game, numberOf(CommandId::SET_MOVE_MODE));
}

/// The first time, a guide lies over the dialog.
Entry waypoints(MoveMode mode, bool withGuide = false) {
    // The mode and the flag are copied into the entry, so one function serves three stages: the
    // guide itself and the two dialogs beneath it.
    return [=](GameDriver& game, Random& random) {
        moveSettings(game, random);
        // The mode must be chosen first, and then the edit button that belongs to the same mode is
        // tapped.
        tapChoice(game, BOX_PARAM, numberOf(mode));
        game.tap(*game.all<FlatButtonBox>().at(0)->getEditButton(numberOf(mode)));
        game.wait(SETTLE_SECONDS);
        if (!withGuide)
            dismissGuide(game);
    };
}

void waypointDistance(GameDriver& game, Random& random) {
    then(emptyEditor, {"button_addcondition"})(game, random);
    pickChip(game, numberOf(ConditionId::CHECK_WAYPOINT_DISTANCE));
    game.tap("button_waypoint_distance_edit");
    game.wait(SETTLE_SECONDS);
    // Leaves the distance dialog in front, which is the place this stage is listed under.
    dismissGuide(game);
}

} // namespace

const std::vector<Stage>& allStages() {
    // Shared by the entries below, each of which keeps its own copy.
    const Entry options = screen(SCENE_OPTIONS);
    // Built on the first call and kept, so references to stages stay valid and a stage's index can
    // be worked out from its address. One place may be listed several times, each with a different
    // way in or state of the battle. A new row also lengthens every round by a bout.
    static const std::vector<Stage> stages{
        {"IntroScene", intro},
        {"DialogPrivacyPolicy", consent},
        {"MainScene", title},
        {"LevelMap", map},
        {"DialogMessageBox", challengeNotice},
        {"DialogChallengeMode", challengeDialog},
        {"DialogDiary", lore},
        {"OptionsScene", options},
        {"DialogItemSelection", then(options, {"button_switch_lang"})},
        {"DialogPrivacySettings", then(options, {"button_privacy"})},
        {"CreditsScene", screen(SCENE_CREDITS)},
        {"OpeningMovieScene", opening},
        {"EndingMovieScene", screen(SCENE_ENDING_MOVIE)},
        {"PlayerLevelScene", browser},
        {"DialogDownloadLevel", downloadByCode},
        {"DialogChallengeMode", playerLevel},
        {"LevelSplashScene", nameCard},
        {"MissionBriefLayer", brief},
        {"BattleScene", tutorial},
        {"BattleScene", then(battle, {"button_play"})},
        {"BattleScene", directControl},
        {"BattleScene", then(directControl, {"button_play"})},
        {"DialogLevelInfo", then(battle, {"button_info"})},
        {"DialogHelp", then(editor, {"button_play", "button_tips"})},
        {"AIWindow", editor},
        {"AIWindow", emptyEditor},
        {"AIWindow", then(editor, {"button_play"})},
        {"AIWindow", lastSeconds},
        {"DialogComplete", result},
        {"ChipList", then(emptyEditor, {"button_addcondition"})},
        {"DialogChipSettings", moveSettings},
        {"DialogAnimGuide", waypoints(MoveMode::WAYPOINT, true)},
        {"DialogWaypoint", waypoints(MoveMode::WAYPOINT)},
        {"DialogSingleWaypoint", waypoints(MoveMode::PATHFINDING)},
        {"DialogWaypointDistance", waypointDistance},
    };
    return stages;
}

} // namespace vq::test
