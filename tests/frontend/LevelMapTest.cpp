/*
 * Plays the level map in a driven game: where it opens, how it scrolls, which levels respond, and
 * how a level is started, plainly or through the challenge dialog. Tests set the number of wins,
 * the mode and the last level played before going to the map, since these decide what it shows.
 * Waits then carry the animations to known moments. The later tests run through screen shapes,
 * scroll positions and spoken lines, comparing bounds in world coordinates to find controls that
 * overlap.
 */
#include "MenuTest.h"
#include "core/text/LangManager.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "frontend/dialogs/DialogChallengeMode.h"
#include "frontend/dialogs/DialogDiary.h"
#include "frontend/map/LevelButton.h"
#include "ui/Layouts.h"
#include "ui/assistant/ALSCell.h"
#include "ui/assistant/ALSDialog.h"
#include "ui/assistant/ALSSprite.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/dialogs/BlurLayer.h"

#include <fmt/format.h>
#include <set>

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

class LevelMapTest : public MenuTest {
protected:
    [[nodiscard]] LevelButton& level(int number) const { return game.find<LevelButton>(campaignLevelKey(number)); }
    // The blur layer is a tagged child of the main scene, so this must be called only while that
    // scene is shown.
    [[nodiscard]] bool isBlurred() const { return game.shown<MainScene>()->childByTag(TAG_BLUR_LAYER) != nullptr; }

    // The progress is stored before the map is opened, so that the map opens on it.
    void openInChallengeMode(int levelsWon, int previousLevel) {
        winLevels(levelsWon);
        data().setChallengeMode(true);
        data().setPreviousLevelId(previousLevel);
        goTo(game, LEVEL_LAYOUT);
    }
};

TEST_F(LevelMapTest, OpensOnTheLevelToPlayNext) {
    // Outside challenge mode the map opens on the level after the last win: 7 won gives 8,
    // whatever was played before. Challenge mode prefers the previous level if it has been
    // reached: with 20 won, 12 gives 12, but with 7 won it gives 8. A previous level of 0 gives 1,
    // and nothing goes beyond 29.
    const struct {
        int won;
        bool challenge;
        int previous;
        int centred;
    } cases[] = {{0, false, 0, 1}, {7, false, 3, 8},   {7, true, 12, 8},  {20, true, 12, 12},
                 {20, true, 0, 1}, {29, false, 0, 29}, {30, true, 30, 29}};
    for (const auto& [won, challenge, previous, centred] : cases) {
        winLevels(won);
        data().setChallengeMode(challenge);
        data().setPreviousLevelId(previous);
        goTo(game, LEVEL_LAYOUT);
        EXPECT_NEAR(Driver::centerOf(level(centred)).x, visibleSize().width / 2, 12) << won << " won, " << previous;
        // An arrow exists only where there is more map on its side, so the first and the last
        // level each lack one.
        EXPECT_EQ(game.tryFind("arrow_left") != nullptr, centred > 1);
        EXPECT_EQ(game.tryFind("arrow_right") != nullptr, centred < 29);
    }
}

TEST_F(LevelMapTest, AnArrowScrollsAScreenfulAndNeverStartsTheLevelBeneathIt) {
    winLevels(7);
    goTo(game, LEVEL_LAYOUT);
    game.wait(1);
    const float viewWidth = game.shown<LevelScrollView>()->contentSize().width;
    const float home = level(8).homePosition.x;
    // The home position stays put while the drawn centre moves with the map, so the difference is
    // the scroll offset. It grows towards later levels and shrinks when the left arrow is used.
    const auto scrolledBy = [&] { return home - Driver::centerOf(level(8)).x; };
    const float start = scrolledBy();

    game.tap("arrow_left");
    // A hurried press on a level as the page turns lands on whichever level slides under it: none starts.
    game.wait(0.15);
    game.tapAtOnce(Driver::centerOf(level(7)));
    game.wait(1);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
    EXPECT_TRUE(showsMap());
    // Four seconds is longer than a tapped level takes to start, so a start that was merely
    // delayed would still be caught.
    EXPECT_FALSE(game.waitUntil([] { return TransScene::getCurrentSceneId() != SCENE_MAIN; }, 4));
    const float step = start - scrolledBy();
    // The step must be at least a quarter of the view, less the 12 units allowed for settling, and
    // shorter than the view, so that no level is passed unseen.
    EXPECT_GE(step, viewWidth / 4 - 12);
    EXPECT_LT(step, viewWidth);

    // Once the first level is in view the arrow goes, and its twin takes the map back.
    while (game.tryFind("arrow_left") != nullptr) {
        game.tap("arrow_left");
        game.wait(1);
    }
    EXPECT_LT(Driver::centerOf(level(1)).x, viewWidth);
    const float leftmost = scrolledBy();
    game.tap("arrow_right");
    game.wait(1);
    // From the left end, one press of the other arrow must cover the same distance as the first
    // press did.
    EXPECT_NEAR(scrolledBy(), leftmost + step, 12);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
}

TEST_F(LevelMapTest, OnlyTheLevelsReachedHaveANumberAndRespond) {
    winLevels(6);
    goTo(game, LEVEL_LAYOUT);
    // With six levels won, the seventh is the next to play and carries a two-digit number. The
    // eighth is not reached, so it has no number and sits lower.
    EXPECT_EQ(level(7).titleText(), "07");
    EXPECT_EQ(level(8).titleText(), "");
    EXPECT_GT(level(7).position().y, level(8).position().y);

    game.tap(level(8));
    game.wait(4);
    EXPECT_TRUE(showsMap());
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);
}

TEST_F(LevelMapTest, APressedLevelClicksAndSwellsOnceHoweverTheFingerWanders) {
    goTo(game, LEVEL_LAYOUT);
    const Vec2 center = Driver::centerOf(level(1));
    // Throws away the sounds of the map opening, so that only those of the press are examined.
    game.takeSounds();
    game.press(center);
    game.wait(0.15);
    EXPECT_FLOAT_EQ(level(1).scaleX(), 1.1f);
    EXPECT_EQ(level(1).titleColor(), LevelButton::PRESSED_INK);
    EXPECT_THAT(game.takeSounds(), testing::Contains("sounds/button_1.mp3"));

    // Leaving the button ends the press for good: on the finger's return the level stays at normal
    // size and does not click again.
    game.slideTo(center + Vec2{0, 200});
    game.slideTo(center);
    game.wait(0.15);
    EXPECT_FLOAT_EQ(level(1).scaleX(), 1);
    EXPECT_THAT(game.takeSounds(), testing::Not(testing::Contains("sounds/button_1.mp3")));
}

TEST_F(LevelMapTest, AFastDragFlipsOnceAndTheTapThatStopsItIsNotATap) {
    goTo(game, LEVEL_LAYOUT);
    game.wait(3);
    game.takeSounds();
    game.drag({900, 100}, {800, 100}, 20);
    // A drag of 100 makes no sound, while the quicker one of 400 below makes exactly one.
    EXPECT_THAT(game.takeSounds(), ElementsAre());
    game.drag({900, 100}, {500, 100});
    EXPECT_EQ(game.takeSounds().size(), 1u);

    // The map is still gliding from the fast drag, so this gesture is spent on stopping it. The
    // same gesture made again goes to the start layout.
    game.drag({300, 200}, {300, 100});
    EXPECT_EQ(MainScene::current_layout, LEVEL_LAYOUT);
    game.drag({300, 200}, {300, 100});
    EXPECT_EQ(MainScene::current_layout, START_LAYOUT);
}

TEST_F(LevelMapTest, ATappedLevelIsZoomedIntoNamedAndStarted) {
    replaceResource("levels/level_2/info_en.json", R"({"name": "Second"})");
    winLevels(1);
    // Both flags are raised beforehand so that the check below can see the tap lower them.
    data().editorWasOpen = data().replayRequested = true;
    goTo(game, LEVEL_LAYOUT);
    game.tap(level(2));
    // The back key is pressed during the zoom and must not call off the start.
    game.tapKey(Key::BACK);
    game.wait(1);
    EXPECT_LT(Driver::centerOf(level(2)).distance(visibleSize().center()), 1);
    EXPECT_EQ(game.find<Label>("level_title").text(), "Second");
    EXPECT_TRUE(data().showMissionBrief && !data().editorWasOpen && !data().replayRequested);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);

    // With the second already waited this makes 2.9, by which time the battle must have replaced
    // the map.
    game.wait(1.9);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_BATTLE);
    EXPECT_EQ(data().currentLevelKey, "level_2");
}

TEST_F(LevelMapTest, ATapStartsNothingWhileTheMapSlidesInAndCutsTheZoomShort) {
    goTo(game, START_LAYOUT);
    game.tap(game.scene());
    // At 0.7 seconds the map is still sliding in. The long wait afterwards shows that the tap was
    // dropped, not kept for later.
    game.wait(0.7);
    game.tapAtOnce(Driver::centerOf(level(1)));
    game.wait(4);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_MAIN);

    game.tap(level(1));
    // A second tap anywhere ends the zoom at once, so no wait is needed before the check. The
    // first level leads to the opening movie, not straight to the battle.
    game.tap(Vec2{20, 20});
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_OPENING_MOVIE);
}

TEST_F(LevelMapTest, ChallengeModeShowsTheRecordsAndWaitsForFight) {
    openInChallengeMode(6, 6);
    game.tap(level(7));
    // Level 7 is open but has not been won, so both record fields show dashes.
    EXPECT_EQ(textIn("text_line_usage") + textIn("text_speed"), "----");
    // A tap in the corner leaves the dialog open. The back key closes it together with the blur,
    // keeps the map, and does not change the previous level.
    game.tap(Vec2{20, 20});
    EXPECT_TRUE(isBlurred());
    game.tapKey(Key::BACK);
    EXPECT_FALSE(isBlurred() || game.shown<DialogChallengeMode>());
    EXPECT_EQ(MainScene::current_layout, LEVEL_LAYOUT);
    EXPECT_EQ(data().previousLevel, 6);

    game.tap(level(5));
    // Long enough for a level to start by itself. In challenge mode the dialog must still be
    // waiting for its button.
    game.wait(4);
    EXPECT_EQ(textIn("text_title"), "5. " + LangManager::getInstance()->getLevelInfoName("level_5", "name"));
    EXPECT_EQ(textIn("text_line_usage"), "12");
    EXPECT_EQ(textIn("text_speed"), "1:23.456");
    game.tap("button_start");
    EXPECT_FALSE(isBlurred());
    // The previous level changes only when the fight is accepted, not when the dialog opens.
    EXPECT_EQ(data().previousLevel, 5);
    game.wait(2.9);
    EXPECT_EQ(TransScene::getCurrentSceneId(), SCENE_BATTLE);
}

TEST_F(LevelMapTest, ALevelWithoutARecordOpensNoStartDialog) {
    openInChallengeMode(6, 6);
    // The record is removed after the map is built, so the button can still be tapped although its
    // data is gone.
    data().levelConfigs.erase("level_6");
    game.tap(level(6));
    EXPECT_FALSE(game.shown<DialogChallengeMode>());
    EXPECT_FALSE(isBlurred());
}

TEST_F(LevelMapTest, LoreOfWonLevelsOpensAndLoreOfNoLevelIsLeftOut) {
    // Positions 0, 31 and "x" name no level, and are left out with a reported problem. Level 1 is
    // won and level 2 is not, so one piece remains. Its image does not exist, yet its text must
    // still open.
    replaceResource("ui/data_piece/data_en.json", R"([{"position": 0}, {"position": 31}, {"position": "x"},
        {"position": 1, "content": "Won", "image": "none.png"}, {"position": 2, "content": "Not yet"}])");
    winLevels(1);
    goTo(game, LEVEL_LAYOUT);
    EXPECT_THAT(game.takeProblems(), testing::Contains(testing::HasSubstr("position")));
    const auto pieces = game.all<ButtonDataPiece>();
    ASSERT_EQ(pieces.size(), 1u);
    // The piece hangs 240 to 300 below its level; the extra 0.01 allows for rounding.
    EXPECT_NEAR(level(1).homePosition.y - pieces[0]->homePosition.y, 270, 30.01);

    // The empty name stands for a tap outside the dialog, which must close it just as the button
    // does.
    for (const std::string way : {"button_ok", ""}) {
        game.tap(*pieces[0]);
        EXPECT_EQ(textIn("text_message"), "Won");
        EXPECT_TRUE(isBlurred());
        // The dialog has only just opened, so the closing tap waits until it counts as deliberate.
        game.wait(InputDispatcher::DELIBERATE_SECONDS);
        game.tap(way.empty() ? Vec2{20, 20} : Driver::centerOf(game.find(way)));
        EXPECT_FALSE(game.shown<DialogDiary>());
        EXPECT_FALSE(isBlurred());
    }
}

TEST_F(LevelMapTest, LoreFloatsBelowTheAssistantsFaceAndWordsAndClearOfEveryLevel) {
    winLevels(DataManager::totalLevels);
    goTo(game, LEVEL_LAYOUT);
    game.wait(2);
    const auto boundsOf = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    // The lowest edge of the speech bubble and of the assistant's cells, taken once; the pieces
    // must stay under it.
    float assistantBottom = boundsOf(*game.all<ALSDialog>().at(0)).minY();
    for (const ALSCell* cell : game.all<ALSCell>())
        assistantBottom = std::min(assistantBottom, boundsOf(*cell).minY());

    // The pieces float, so one look could miss an overlap. Six looks two seconds apart sample the
    // movement.
    for (int moment = 0; moment < 6; ++moment) {
        game.wait(2);
        for (const ButtonDataPiece* piece : game.all<ButtonDataPiece>()) {
            const Rect box = boundsOf(*piece);
            EXPECT_LT(box.maxY(), assistantBottom) << piece->id;
            for (int number = 1; number <= DataManager::totalLevels; ++number)
                EXPECT_FALSE(box.intersects(boundsOf(level(number)))) << "piece " << piece->id << ", level " << number;
        }
    }
}

TEST_F(LevelMapTest, ALongDiaryPageStartsAtItsTopAndCrawlsToItsEnd) {
    std::string lines = "Line";
    for (int i = 0; i < 16; ++i)
        lines += "\nLine";
    for (const std::string picture : {"", "levels/icon.png"}) {
        game.show(Scene::holding(DialogDiary::create(lines, picture)));
        const auto& view = game.find<ScrollView>("scrollview_info");
        const Node& topmost = *view.children().back();
        EXPECT_FLOAT_EQ(topmost.boundingBox().maxY(), view.innerSize().height);

        // The part of the text that does not fit. The inner position is minus this amount at the
        // top and 0 at the end. It must exceed 20, or the crawl would reach the end before the
        // last check.
        const float overflow = view.innerSize().height - view.contentSize().height;
        ASSERT_GT(overflow, 20);
        game.wait(SECONDS_AT_THE_TOP - 0.1);
        EXPECT_EQ(view.innerPosition().y, -overflow);
        // The first 0.1 seconds use up the rest of the pause. The other 4 move the text by 20,
        // which is 5 units a second.
        game.wait(4.1);
        EXPECT_NEAR(view.innerPosition().y, 20 - overflow, 0.5);
    }
}

} // namespace
} // namespace vq::test

namespace vq::test {
namespace {

/// A hurried player pages from one end to the other with an arrow, sees every level on the way, and goes on pressing
/// where it was: no level starts.
TEST(LevelMapArrows, PageThroughEveryLevelAndARunOfPressesStartsNone) {
    const auto boundsOf = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    const auto started = [] { return TransScene::getCurrentSceneId() != SCENE_MAIN; };
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        for (const char* name : {"arrow_left", "arrow_right"}) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", pixels.width, pixels.height, name));
            GameDriver game({.pixels = pixels});
            winLevels(29);
            goTo(game, LEVEL_LAYOUT);
            game.wait(2);
            // From the other end, every level is shown on some page, and little faded if at all.
            const char* back = std::string_view(name) == "arrow_right" ? "arrow_left" : "arrow_right";
            // The arrow under test is gone at its own end, so the walk starts from the opposite
            // one, reached when the other arrow disappears.
            while (game.tryFind(back)) {
                game.tap(back);
                game.wait(1);
            }
            std::set<std::string> seen;
            const auto look = [&] {
                for (const LevelButton* button : game.all<LevelButton>())
                    if (button->opacity() >= 192)
                        seen.insert(button->name());
            };
            look();
            Vec2 arrow;
            while (const Node* shown = game.tryFind(name)) {
                // Keeps the spot of the last press, since the arrow cannot be asked once it is
                // gone.
                arrow = Driver::centerOf(*shown);
                game.tapAtOnce(arrow);
                game.wait(0.5);
                look();
            }
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(DataManager::totalLevels));
            // The last page shows its end level clear of the faded side, so that nothing lies where the arrow was, and
            // the run goes on, two presses a second, for three seconds more, reaching nothing.
            for (const LevelButton* button : game.all<LevelButton>())
                EXPECT_FALSE(button->opacity() > 0 && boundsOf(*button).contains(arrow)) << button->name();
            for (int press = 0; press < 6; ++press) {
                game.tapAtOnce(arrow);
                game.wait(0.5);
            }
            // Five more seconds outlast the delay between a tap and a level's start, so a late
            // effect of the run would show.
            EXPECT_FALSE(game.waitUntil(started, 5));
        }
    }
}

/// Wherever the map is scrolled, on every shape, a shown arrow lies over no level or piece that can be seen, and what
/// has faded out takes no tap.
TEST(LevelMapArrows, LieOverNothingThatCanBeSeen) {
    const auto boundsOf = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    for (const Size pixels : {Size{1280, 720}, Size{1024, 768}, Size{2340, 1080}}) {
        GameDriver game({.pixels = pixels});
        for (const int won : {0, 7, 25, 29}) {
            winLevels(won);
            goTo(game, LEVEL_LAYOUT);
            game.wait(2);
            // The drags begin 250 away from mid-height, at the middle of the width.
            const Vec2 middle = visibleSize().center() - Vec2{0, 250};
            // The drags add up, as the map is not reopened between them. The first value leaves
            // the map as it opened, and the large ones push it towards its ends.
            for (const float drag : {0.0f, 90.0f, 90.0f, -300.0f, 40.0f, 500.0f, -120.0f}) {
                SCOPED_TRACE(fmt::format("{}x{}, {} won, dragged {}", pixels.width, pixels.height, won, drag));
                if (drag != 0)
                    game.drag(middle, middle + Vec2{drag, 0}, 20);
                // Lets the glide after the drag come to rest before positions are compared.
                game.wait(1.5);
                std::vector<Widget*> controls;
                for (LevelButton* button : game.all<LevelButton>())
                    controls.push_back(button);
                for (ButtonDataPiece* piece : game.all<ButtonDataPiece>())
                    controls.push_back(piece);
                for (const char* name : {"arrow_left", "arrow_right"}) {
                    const Node* arrow = game.tryFind(name);
                    if (!arrow)
                        continue;
                    for (const Widget* control : controls) {
                        if (control->opacity() > 0) {
                            EXPECT_FALSE(boundsOf(*control).intersects(boundsOf(*arrow)))
                                << name << " over " << control->name();
                        }
                    }
                }
                for (const Widget* control : controls) {
                    // Fully faded controls are still in the scene and keep their bounds, so it
                    // must be checked that they refuse touches at their centre.
                    if (control->opacity() == 0) {
                        EXPECT_FALSE(control->takesTouchAt(Driver::centerOf(*control))) << control->name();
                    }
                }
            }
        }
    }
}

/// Every line the assistant has, said on the level map in two shapes and two languages, keeps its bubble on the
/// screen and off every level, lore piece and button of the map; so do the longest lines wherever a tap on the map
/// sends the assistant, the screen's edges and the corner by the back button too.
TEST(LevelMapBubble, NoLineLiesOverWhatTheMapShows) {
    const auto boundsOf = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
    for (const auto& [pixels, language] :
         {std::pair{Size{1280, 720}, "en"}, std::pair{Size{1024, 768}, "ch"}, std::pair{Size{2340, 1080}, "ct"}}) {
        SCOPED_TRACE(fmt::format("{}x{} {}", pixels.width, pixels.height, language));
        // With every level won, and with all but the last, so that no dialog of the challenge mode takes the taps.
        for (const int won : {DataManager::totalLevels, DataManager::totalLevels - 1}) {
            GameDriver game({.pixels = pixels, .language = language});
            winLevels(won);
            goTo(game, LEVEL_LAYOUT);
            game.wait(2);
            auto& assistant = *game.shown<ALSSprite>();
            std::vector<const Node*> shown;
            for (const Button* button : game.all<Button>())
                shown.push_back(button);
            const Rect screen{{}, visibleSize()};
            std::vector<std::string> lines;
            // Lines are numbered from 1, and the first empty one ends the list.
            for (int id = 1;; ++id) {
                std::string line = LangManager::getInstance()->getAlsDialogueString(id);
                if (line.empty())
                    break;
                lines.push_back(std::move(line));
            }
            const auto saysClear = [&](const std::string& line) {
                assistant.say(line);
                game.wait(0.3);
                // The box is centred on the bubble's origin.
                const ALSDialog& dialog = *game.all<ALSDialog>().at(0);
                const Size size = dialog.contentSize();
                // Half the size is taken off in the dialog's own coordinates before converting,
                // which gives the corner that a rectangle starts from.
                const Rect bubble{dialog.toWorld({-size.width / 2, -size.height / 2}), size};
                // Its bob takes it 5 points up and down.
                const Rect reach{bubble.origin - Vec2{0, 5}, {bubble.size.width, bubble.size.height + 10}};
                // Two opposite corners are enough, because both rectangles are upright.
                EXPECT_TRUE(screen.contains(reach.origin) &&
                            screen.contains(reach.origin + Vec2{reach.size.width, reach.size.height}))
                    << line;
                for (const Node* node : shown)
                    EXPECT_FALSE(reach.intersects(boundsOf(*node))) << line << " over " << node->name();
            };
            // With everything won, the full set of lines is said where the assistant first stands.
            // With one level left, the map takes the taps, so only the three longest are said, at
            // the places it is sent to.
            if (won == DataManager::totalLevels) {
                for (const std::string& line : lines)
                    saysClear(line);
                continue;
            }
            // Sorted longest first by bytes, not by letters, which is enough to choose among lines
            // of one language.
            std::ranges::sort(lines, std::greater{}, [](const std::string& line) { return line.size(); });
            lines.resize(3);
            const Size view = visibleSize();
            const Rect back = boundsOf(game.find("button_back"));
            // Three of the spots are set from the back button's edges, so they stay beside it in
            // any shape; the last is the far upper corner.
            for (const Vec2 spot : {Vec2{view.width - 8, back.minY() - 10}, Vec2{back.minX() - 20, back.center().y},
                                    Vec2{back.center().x, back.minY() - 30}, Vec2{8, view.height - 8}}) {
                SCOPED_TRACE(fmt::format("sent to {}, {}", spot.x, spot.y));
                game.tap(spot);
                game.wait(2);
                // Stops the test if the assistant did not arrive, as the bubbles would then be
                // checked at the wrong place.
                ASSERT_EQ(assistant.homePos(), spot);
                for (const std::string& line : lines)
                    saysClear(line);
            }
        }
    }
}

} // namespace
} // namespace vq::test
