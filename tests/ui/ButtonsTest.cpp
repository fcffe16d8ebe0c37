/*
 * Checks the buttons by pointer and touch: their looks, tooltips, sounds and floating, and how a
 * box of flat buttons lays out its items and reports a choice. `putButton` and `putBox` place
 * their subject at `HERE`, and `AWAY` is a spot clear of it. Where something is animated, a test
 * lets game time pass before it measures.
 */
#include "StageTest.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/buttons/FlatButtonBox.h"
#include "ui/buttons/PCButton.h"
#include "ui/buttons/Tooltip.h"
#include "ui/dialogs/DialogMessageBox.h"

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

constexpr Vec2 HERE{300, 400};
constexpr Vec2 AWAY{900, 100};

class ButtonsTest : public StageTest {
protected:
    PCButton* putButton() {
        return put(PCButton::create("common/push_up.png", "common/push_hover.png", "common/push_down.png", {},
                                    "common/push_down.png"),
                   HERE);
    }

    /// A row of three items; the second has an icon, a path and an edit button.
    FlatButtonBox* putBox(int selectedId) {
        std::vector<FlatButtonData> records{
            {.id = 10, .text = "1"},
            {.id = 20,
             .hasEditButton = true,
             .text = "Go",
             .dataLabel = "ABCDEFG",
             .iconImage = "common/icon_edit_25.png"},
            {.id = 30, .text = "3"},
        };
        // An id that no record has, such as 0, leaves the box without a selection.
        for (FlatButtonData& record : records)
            record.selected = record.id == selectedId;
        return put(FlatButtonBox::create(records, 7, 3, {80, 80}), HERE);
    }
};

TEST_F(ButtonsTest, LightsUpUnderThePointerUnlessHeldDisabledOrBehindADialog) {
    PCButton* button = putButton();
    game.hover(HERE);
    EXPECT_EQ(button->look(), BUTTON_HOVER);
    game.hover(AWAY);
    EXPECT_EQ(button->look(), BUTTON_NORMAL);

    game.press(HERE);
    // A pointer that moves on the held button must not turn it back to the hover look.
    game.moveTo(HERE + Vec2{1, 1});
    EXPECT_EQ(button->look(), BUTTON_PRESSED);
    EXPECT_EQ(button->titleColor(), (Color3{63, 90, 150}));
    game.release();

    button->setEnabled(false);
    game.hover(HERE);
    EXPECT_EQ(button->look(), BUTTON_DISABLED);
    EXPECT_EQ(button->titleColor(), colors::GRAY);
    button->setEnabled(true);

    // The clone keeps its normal look under the pointer.
    Button* clone = put(button->clone(), AWAY);
    game.hover(AWAY);
    EXPECT_EQ(clone->look(), BUTTON_NORMAL);

    // The button is enabled and under the pointer again, so only the dialog can keep it from
    // lighting up.
    put(DialogMessageBox::create(MESSAGE_BOX_NOTICE, "x"));
    game.hover(HERE);
    EXPECT_EQ(button->look(), BUTTON_NORMAL);
}

TEST_F(ButtonsTest, PulsesOnceAndShowsItsTooltipWhileHeld) {
    PCButton* button = putButton();
    button->tooltipText = "Undo";
    button->tooltipOffset = {0, 80};
    game.press(HERE);
    // The pulse and the tooltip; after 0.3 seconds only the tooltip is left.
    EXPECT_EQ(button->childCount(), 2u);
    game.wait(0.3);
    ASSERT_EQ(button->childCount(), 1u);
    const Tooltip* tooltip = game.shown<Tooltip>();
    EXPECT_EQ(game.centerOf(*tooltip), (HERE + Vec2{0, 80}));
    // The arrow's centre lies below the tooltip's lower edge, on the side of the button.
    EXPECT_LT(game.centerOf(*tooltip->childByTag(Tooltip::TAG_ARROW)).y, tooltip->toWorld({}).y);

    game.moveTo(AWAY);
    game.moveTo(HERE);
    // Coming back puts up a second tooltip at once, while the first is still there.
    EXPECT_EQ(game.all<Tooltip>().size(), 2u);
    game.release();
    game.wait(0.3);
    EXPECT_EQ(button->childCount(), 0u);
}

TEST_F(ButtonsTest, DataPieceSoundsForAPressButNotForAFingerThatComesBack) {
    put(ButtonDataPiece::create(1, "text", true), HERE);
    game.press(HERE);
    game.moveTo(AWAY);
    game.moveTo(HERE);
    game.release();
    // One click for the press; leaving and coming back adds none.
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLICK));

    put(ButtonDataPiece::create(2, "locked", false), AWAY);
    game.tap(AWAY);
    EXPECT_THAT(game.takeSounds(), ElementsAre());
}

TEST_F(ButtonsTest, DataPieceFloatsNearHomeAndItsWaveOutlivesIt) {
    ButtonDataPiece* piece = put(ButtonDataPiece::create(1, "text", true), HERE);
    piece->homePosition = HERE;
    piece->startMove();
    piece->startRotate();
    piece->startEmitWave();
    // Each round waits for the last wave to go and the next to come, so three separate waves are
    // seen.
    for (int wave = 0; wave < 3; ++wave) {
        ASSERT_TRUE(game.waitUntil([&] { return !game.tryFind("dpw"); }, 2.1));
        ASSERT_TRUE(game.waitUntil([&] { return game.tryFind("dpw"); }, 15.1));
        EXPECT_NE(piece->position(), HERE);
        // The piece may stray 15 points sideways and 30 up or down.
        EXPECT_TRUE(Rect(HERE - Vec2{15, 30}, {30, 60}).contains(piece->position()));
        EXPECT_LE(std::abs(piece->rotation()), 45);
    }
    piece->removeFromParent();
    // The wave stays in the scene when the piece is taken out, and has to leave it without help.
    game.wait(20);
    EXPECT_EQ(game.scene().childCount(), 0u);
}

TEST_F(ButtonsTest, BoxKeepsRoomForTheSelectedItemAndItsEditButton) {
    FlatButtonBox* box = putBox(0);
    EXPECT_EQ(box->selectedButton, nullptr);
    // Taken before anything is selected, to show that the place of the third item does not depend
    // on the choice.
    const Vec2 third = box->getButton(30)->position();
    EXPECT_FALSE(box->getEditButton(20)->isVisible());

    game.tap(*box->getButton(20));
    game.wait(0.3);
    const Rect item = box->getButton(20)->boundingBox();
    EXPECT_GT(item.size.width, 120);
    EXPECT_FLOAT_EQ(box->getEditButton(20)->position().x, item.maxX());
    EXPECT_EQ(box->getButton(30)->position(), third) << "the others keep their places";
    EXPECT_LE(box->getEditButton(20)->boundingBox().maxX(), third.x);
    // The path "ABCDEFG" is cut after six characters.
    EXPECT_THAT(game.all<Label>(), testing::Contains(testing::Property(&Label::text, "ABCDEF...")));

    game.tap(*box->getButton(10));
    game.wait(0.3);
    EXPECT_EQ(box->getButton(30)->position(), third);
    EXPECT_FLOAT_EQ(box->getButton(20)->boundingBox().size.width, 80);

    // Narrowed again, it still takes a press where its caption showed, as nothing else lies there.
    game.tap(box->toWorld({item.maxX() - 10, item.center().y}));
    game.wait(0.3);
    EXPECT_EQ(box->selectedButton, box->getButton(20));

    const FlatButtonBox* grid = FlatButtonBox::create(std::vector<FlatButtonData>(7), 0, 3, {80, 80});
    // Three columns of 80 with two gaps of 4 make 248, and so do the three rows that 7 items need.
    // The seventh item opens the third row, at -2 * 84 = -168.
    EXPECT_EQ(grid->contentSize(), (Size{248, 248}));
    EXPECT_EQ(grid->children().back()->position(), (Vec2{0, -168}));
}

TEST_F(ButtonsTest, BoxTellsANewChoiceFromARepeatedPress) {
    FlatButtonBox* box = putBox(20);
    std::vector<std::pair<int, bool>> heard;
    const Connection listener = EVENT_BUTTON_SELECTED.listen([&](const FlatButtonBox& sender) {
        heard.emplace_back(sender.selectedButton->id, sender.selectedButton->expandFinished);
    });
    box->showGuideArrow();
    EXPECT_NE(game.tryFind("guide_arrow"), nullptr);

    // Item 20 starts out selected, so the first press repeats the choice and finds it expanded.
    // The next two are new choices and are heard before the expansion ends; the last comes 0.2
    // seconds later and is a repeat again.
    for (const Node* target : {box->getEditButton(20), box->getButton(30), box->getButton(20), box->getButton(20)}) {
        game.tap(*target);
        game.wait(0.2);
    }
    using testing::Pair;
    EXPECT_THAT(heard, ElementsAre(Pair(20, true), Pair(30, false), Pair(20, false), Pair(20, true)));
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLICK, CLICK, CLICK, CLICK));
    EXPECT_EQ(game.tryFind("guide_arrow"), nullptr);
}

} // namespace
} // namespace vq::test
