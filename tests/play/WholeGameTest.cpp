// One player's way from an empty save folder to challenge mode, by touch alone.

#include "core/DataManager.h"
#include "engine/base/Random.h"
#include "engine/widget/ListView.h"
#include "engine/widget/Text.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/map/LevelButton.h"
#include "frontend/movies/CreditsScene.h"
#include "frontend/movies/EndingMovieScene.h"
#include "frontend/movies/IntroScene.h"
#include "frontend/movies/OpeningMovieScene.h"
#include "hud/help/DialogHelp.h"
#include "support/BattleDriver.h"
#include "support/Campaign.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/Solution.h"
#include "support/StickRecording.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/privacy/DialogPrivacyPolicy.h"

#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

// The test expects this many done tasks at the end, so a task numbered beyond this one needs a
// change here.
constexpr int TASK_COUNT = TASK_ALERT_TIME;
constexpr double BATTLE_SECONDS = 120;
constexpr double MOVIE_SECONDS = 300;
constexpr double SECONDS_PER_PICTURE = 4;
/// Longer than a dialog's fade, or a turn of the wheel takes to scroll.
constexpr double SETTLE_SECONDS = 0.4;
constexpr double MAP_SLIDE_SECONDS = 1.1;

DataManager& data() {
    return *DataManager::getInstance();
}

class WholeGame : public testing::Test {
protected:
    /// Waits with open eyes: a picture is drawn now and then, so that whatever it lacks is reported.
    void watchUntil(const std::function<bool()>& condition, double seconds) {
        // Each failed wait costs 4 seconds of play and one drawn picture. With a limit of 10, the
        // counts 0, 4 and 8 pass and 12 throws, so giving up takes four waits, or about 16
        // seconds.
        for (double waited = 0; !game.waitUntil(condition, SECONDS_PER_PICTURE); waited += SECONDS_PER_PICTURE) {
            if (waited > seconds)
                throw std::runtime_error("what was waited for has not happened");
            game.draw();
        }
    }

    // Finding the screen is not enough: the change of scene must also be over before a tap can
    // count on being taken. A screen that does not come throws out of watchUntil.
    template <class Screen>
    void reach(double seconds = 10) {
        watchUntil([this] { return game.shown<Screen>() != nullptr; }, seconds);
        game.waitForScene();
        game.draw();
    }

    void tapAndLook(const Node& node) {
        game.tap(node);
        game.wait(SETTLE_SECONDS);
        game.draw();
    }

    void dismiss(std::string_view button) {
        game.tap(button);
        game.wait(SETTLE_SECONDS);
    }

    // The slide must end before a level button is tapped, or the tap would aim at a button that is
    // still moving.
    void openMap() {
        game.tap(game.scene());
        game.wait(MAP_SLIDE_SECONDS);
    }

    /// Opens the help, and in it every topic that is new.
    void readHelp() {
        tapAndLook(game.find("button_tips"));
        const ListView& list = game.find<ListView>("ListView_Terms");
        for (int index = 0; index < list.itemCount(); ++index) {
            if (data().isHelpItemRead(index))
                continue;
            const Button& item = *list.item(index);
            // Turns the wheel one notch at a time towards the item until its centre takes a touch.
            // The number of turns is capped by the number of items, so an item that cannot be
            // reached ends in a failed check and not in an endless loop.
            for (int turns = list.itemCount(); turns > 0 && !item.takesTouchAt(Driver::centerOf(item)); --turns) {
                game.wheel(Driver::centerOf(list), Driver::centerOf(item).y > Driver::centerOf(list).y ? 1 : -1);
                game.wait(SETTLE_SECONDS);
            }
            tapAndLook(item);
            EXPECT_EQ(game.shown<DialogHelp>()->currentIndex(), index);
        }
        dismiss("Button_Close");
    }

    void enterSolution(int number) {
        EditorDriver editor(game);
        // A solution maps the index of a robot in the player's team to the text of its program.
        // The editor is closed after each one so that the next robot can be opened.
        for (const auto& [index, text] : solutionOf(number)) {
            editor.open(game.robot(TEAM_PLAYER, index));
            editor.enterProgram(text);
            game.draw();
            editor.close();
        }
    }

    /// With the seed that the level's own test begins with, whatever came before.
    void fight(int number) {
        const bool isSteered = data().userControlMap;
        if (!isSteered)
            selectRobot(game);
        // Fixed after the robot is selected and just before the start, so that nothing drawn on
        // the way there shifts the random numbers of the battle.
        fixRandomSeed(1);
        game.tap("button_play");
        if (isSteered)
            StickRecording::load(levelSources(number) + "solution/input.txt").play(game, BATTLE_SECONDS);
        // A steered battle may already be decided when its recording ends, and then this returns
        // at once. The others are watched from here.
        watchUntil([this] { return game.battle().state != BATTLE_RUNNING; }, BATTLE_SECONDS);
        waitForResult(game);
        game.draw();
        ASSERT_EQ(game.battle().state, BATTLE_WON);
    }

    /// From the map to the result.
    void playLevel(int number) {
        // The next level must still be locked before this one is won. The last level has no next
        // one to look up.
        if (number < DataManager::totalLevels) {
            EXPECT_FALSE(game.find<LevelButton>(campaignLevelKey(number + 1)).isEnabled());
        }
        game.tap(campaignLevelKey(number));
        // Only the first level is entered through the opening movie, which is why the wait for the
        // battle below allows for the length of a movie.
        if (number == 1)
            reach<OpeningMovieScene>();
        reach<BattleLayer>(MOVIE_SECONDS);
        ASSERT_EQ(data().currentLevelKey, campaignLevelKey(number));
        EXPECT_GT(readBrief(game), 0);

        tapAndLook(game.find("button_info"));
        dismiss("button_close");
        readHelp();
        enterSolution(number);
        // A topic is listed only once the task before it is done.
        readHelp();
        fight(number);
        // Read after the win, because starting the battle can itself be one of the tasks.
        EXPECT_EQ(data().getUndoneTaskId(), TASK_NONE) << "the level's help sets a task that its solution does not do";
    }

    void readLoreOf(int number) {
        // Looks for the pieces that carry the number of the level just won. A level without one
        // passes silently, so the counter is what shows that some piece was read at all.
        for (const ButtonDataPiece* piece : game.all<ButtonDataPiece>()) {
            if (piece->id != number)
                continue;
            tapAndLook(*piece);
            EXPECT_TRUE(game.shown<DialogDiary>());
            ++lorePiecesRead;
            dismiss("button_ok");
        }
    }

    /// Each waits for a tap.
    void readSubtitles() {
        // Ends as soon as the movie has gone, or after 75 taps, which is 300 seconds at 4 seconds
        // each. A movie that is still there then fails the wait for the credits.
        for (double watched = 0; watched < MOVIE_SECONDS && game.shown<EndingMovieScene>();
             watched += SECONDS_PER_PICTURE) {
            game.tap(game.scene());
            game.wait(SECONDS_PER_PICTURE);
            game.draw();
        }
    }

    BattleDriver game;
    int lorePiecesRead = 0;
};

// Follows the order a player meets things in: intro, consent, map, then each level with its help,
// editor and battle. All levels share one save, so each win unlocks the next and the checks after
// the relaunch cover the whole way.
TEST_F(WholeGame, isPlayedByTouchFromAnEmptySaveFolderToChallengeMode) {
    reach<IntroScene>();
    reach<DialogPrivacyPolicy>();
    dismiss("button_ok");
    openMap();

    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        SCOPED_TRACE(campaignLevelKey(number));
        ASSERT_NO_THROW(playLevel(number));
        // A fatal check inside playLevel returns only from that method. This one then ends the
        // test if the level was not won.
        ASSERT_EQ(data().levelsReached, number);
        game.tap("button_exit");
        // After the last level the exit leads to the ending movie and not back to the map.
        if (number < DataManager::totalLevels) {
            reach<LevelButton>();
            readLoreOf(number);
        }
    }

    EXPECT_GT(lorePiecesRead, 0);

    reach<EndingMovieScene>();
    readSubtitles();
    reach<CreditsScene>();
    // The mode is still off during the credits, and the message that it is on comes with the main
    // scene after them.
    EXPECT_FALSE(data().challengeMode);
    game.tap("button_back");
    reach<MainScene>();
    EXPECT_EQ(game.find<Text>("text_message").text(), textOf(TextId::MESSAGE_CHALLENGE_MODE_ON));
    dismiss("button_ok");

    // All of it is still there on another day.
    game.relaunch();
    reach<MainScene>();
    EXPECT_TRUE(data().challengeMode);
    EXPECT_THAT(data().doneTasks, testing::SizeIs(TASK_COUNT));
    for (int index = 0; index < std::ssize(data().helpTerms); ++index)
        EXPECT_TRUE(data().isHelpItemRead(index)) << data().helpTerms[index].title;

    openMap();
    const int last = DataManager::totalLevels;
    // The map may open at another place, and a button out of view cannot be tapped.
    bringLevelIntoView(game, last);
    tapAndLook(game.find(campaignLevelKey(last)));
    ASSERT_TRUE(game.shown<DialogChallengeMode>());
    EXPECT_EQ(game.find<Text>("text_line_usage").text(), std::to_string(data().currentLevel()->min_chips));
    game.tap("button_start");
    reach<BattleLayer>();
    readBrief(game);
    // The solution is not entered again. Unless the level is steered, it is won with the programs
    // that were entered before the relaunch.
    fight(last);
}

} // namespace
} // namespace vq::test
