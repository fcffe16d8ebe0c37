/*
 * Drives the assistant figure through its states in a scene of its own and checks what it shows:
 * the face drawn by its cells, its bubble, sounds and depth. Each test calls `add` first, since
 * `figure` is null until then, and then sets states or makes the figure speak. Faces are compared
 * as grids of lit cells against the tables in `DataManager`.
 */
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "effects/sparks/SparkSystemQuad.h"
#include "support/GameDriver.h"
#include "ui/assistant/ALSCell.h"
#include "ui/assistant/ALSDialog.h"
#include "ui/assistant/ALSSprite.h"

#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

constexpr Vec2 HOME{300, 400};
constexpr int SMILE = 1;

class Assistant : public testing::Test {
protected:
    void add(AssistantState state) {
        game.show(Scene::create());
        figure = ALSSprite::create(HOME, state);
        game.scene().addChild(figure);
        // Drops the sounds made so far, so that a test hears only its own.
        game.takeSounds();
    }

    [[nodiscard]] bool reaches(AssistantState state, double seconds) {
        return game.waitUntil([&] { return figure->state() == state; }, seconds);
    }

    void showFace(int id) {
        figure->pendingFaceId = id;
        figure->setState(ALS_SHOW_FACE);
        game.wait(0.7);
    }

    // A cell counts as lit from opacity 128 on, so cells need not have reached their full value.
    [[nodiscard]] EmojiGrid face() const {
        EmojiGrid grid{};
        std::ranges::transform(figure->cells(), grid.begin(),
                               [](const ALSCell* cell) { return cell->opacity() > 127; });
        return grid;
    }

    static EmojiGrid grid(int id) { return DataManager::getInstance()->emojiGrids.at(id); }

    GameDriver game;
    ALSSprite* figure = nullptr;
};

TEST_F(Assistant, lightsUpTalksDimsAndWanders) {
    add(ALS_LIGHT_UP);
    figure->pendingDialogueId = 3;
    figure->talkDuration = 2;
    figure->normalZOrder = 10;
    figure->wanderZOrder = -1;

    ASSERT_TRUE(reaches(ALS_TALK, 1));
    game.wait(1);
    EXPECT_EQ(game.shown<ALSDialog>()->content(), LangManager::getInstance()->getAlsDialogueString(3));
    EXPECT_EQ(face(), grid(LangManager::getInstance()->getAlsDialogueEmojiId(3)));
    EXPECT_THAT(game.takeSounds(), testing::ElementsAre(testing::HasSubstr("ui_message")));
    EXPECT_EQ(figure->z(), 10);

    // One of the 2 seconds of talk has passed already, so 1.1 are enough for the rest.
    ASSERT_TRUE(reaches(ALS_DIM, 1.1));
    ASSERT_TRUE(reaches(ALS_WANDER, 1.1));
    EXPECT_FALSE(game.shown<ALSDialog>());
    EXPECT_EQ(figure->z(), -1);
    EXPECT_TRUE(game.waitUntil([&] { return game.shown<SparkSystemQuad>(); }, 60));
}

TEST_F(Assistant, wanderingCellsStayFaint) {
    add(ALS_WANDER);
    int brightest = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        game.step();
        for (const ALSCell* cell : figure->cells())
            brightest = std::max<int>(brightest, cell->opacity());
    }
    // These are 20 and 40 percent of 255. The lower bound makes sure that the cells were seen at
    // all.
    EXPECT_GE(brightest, 51);
    EXPECT_LE(brightest, 102);
}

TEST_F(Assistant, finishesGatheringBeforeAnythingElse) {
    add(ALS_WANDER);
    figure->moveTo(HOME);
    game.wait(0.5);
    const Vec2 target{900, 200};
    figure->moveTo(target);
    // Neither this nor the next line interrupts the gathering: the state stays `ALS_GATHER`, and
    // the queued state follows when it is done.
    figure->setState(ALS_FADE_OUT);
    figure->queuedState = ALS_SHOW_FACE;
    EXPECT_EQ(figure->state(), ALS_GATHER);

    ASSERT_TRUE(reaches(ALS_SHOW_FACE, 8));
    game.wait(3);
    EXPECT_EQ(figure->queuedState, ALS_NONE);
    // The first cell is the upper left corner of the face and the last the lower right, 48 points
    // from the centre each way.
    EXPECT_LT(figure->cells().front()->position().distance(target + Vec2{-48, 48}), 4);
    EXPECT_LT(figure->cells().back()->position().distance(target + Vec2{48, -48}), 4);
}

TEST_F(Assistant, blinksWithEveryFaceThatHasEyesForIt) {
    add(ALS_FADE_OUT);
    for (const int id : {SMILE, 2, 6, 10}) {
        showFace(id);
        EmojiGrid closed = grid(id);
        // The four eye cells must be lit in the open face; `exchange` checks that and clears them
        // for the closed one.
        for (const int eye : {20, 24, 29, 33})
            EXPECT_EQ(std::exchange(closed[eye], 0), 1) << id;
        EXPECT_TRUE(game.waitUntil([&] { return face() == closed; }, 11)) << id;
        EXPECT_TRUE(game.waitUntil([&] { return face() == grid(id); }, 0.5)) << id;
    }
}

TEST_F(Assistant, anUnknownFaceIsBlankAndFadingOutLeavesNothing) {
    add(ALS_FADE_OUT);
    showFace(107);
    EXPECT_EQ(face(), grid(107));
    showFace(12345);
    EXPECT_EQ(face(), EmojiGrid{});

    showFace(SMILE);
    figure->setState(ALS_FADE_OUT);
    game.wait(1.5);
    for (const Sprite* sprite : game.all<Sprite>())
        EXPECT_EQ(sprite->opacity(), 0);
}

TEST_F(Assistant, theBubbleFitsItsTextAndTheScreen) {
    add(ALS_SHOW_FACE);
    figure->say("A line that is a good deal too long for the width of one row in the bubble.");
    const ALSDialog& bubble = *game.shown<ALSDialog>();
    const Size wrapped = bubble.contentSize();
    // Wrapped at 256 points, into lines of much the same length, which the box holds with its margins.
    EXPECT_GT(wrapped.width, 200);
    EXPECT_LE(wrapped.width, 286);
    // The bubble starts 74 points to the right of the figure, and its position is its centre.
    EXPECT_EQ(bubble.position(), HOME + Vec2(54 + 20 + wrapped.width / 2, 2.5f));

    figure->moveTo({1200, 400});
    figure->say("Hi");
    EXPECT_LT(bubble.contentSize().width, 100);
    EXPECT_LT(bubble.contentSize().height, wrapped.height);
    // Near the right edge it changes sides: its right end lies 74 points left of the figure, at
    // 1126.
    EXPECT_FLOAT_EQ(bubble.position().x + bubble.contentSize().width / 2, 1200 - 54 - 20);
}

} // namespace
} // namespace vq::test
