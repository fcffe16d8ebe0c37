/*
 * Opens the message box, the item picker and the number pad, and answers them by tapping. The
 * results come back through callbacks for the message box and through global events for the other
 * two. A dialog is expected to remove itself once it is answered, which the tests see in the child
 * count of its parent. Sounds pile up until takeSounds() collects them, so one check can cover
 * several dialogs.
 */
#include "StageTest.h"
#include "engine/widget/ListView.h"
#include "ui/dialogs/DialogItemSelection.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/DialogSingleNumber.h"
#include "ui/dialogs/DialogStripe.h"

using namespace engine;
using testing::ElementsAre;

namespace vq::test {
namespace {

using DialogsTest = StageTest;

TEST_F(DialogsTest, MessageBoxFadesInOverTheWholeScreenAndBlocksIt) {
    Panel* window = put(Panel::create(), {78, 10});
    window->setContentSize({600, 700});
    // Lies under the box and fails the test if a tap gets through to it.
    window->onClick([] { ADD_FAILURE() << "the tap went through"; });
    DialogMessageBox* box = DialogMessageBox::create(MESSAGE_BOX_NOTICE, "Hello", TextId::REPLACE);
    window->addChild(box);

    const DialogStripe* stripe = game.shown<DialogStripe>();
    EXPECT_EQ(stripe->displayedOpacity(), 0);
    game.wait(0.15);
    EXPECT_EQ(stripe->displayedOpacity(), 255);
    // The stripe keeps 10 points from each edge, so it is 20 smaller than the panel both ways.
    EXPECT_EQ(stripe->boundingBox(), Rect({10, 10}, box->mainPanel()->contentSize() - Size{20, 20}));
    // The box hangs in a window that is off centre, yet has to stand in the middle of the screen.
    EXPECT_EQ(game.centerOf(*box->mainPanel()), (Vec2{640, 360}));

    // Inside the window but off the button: the box must swallow the tap and stay open.
    game.tap({100, 100});
    EXPECT_EQ(game.tryFind("button_cancel"), nullptr);
    // The box was created with TextId::REPLACE, but a notice still shows GOT_IT.
    EXPECT_EQ(game.find<Button>("button_ok").titleText(), textOf(TextId::GOT_IT));
    // Taps at the middle of the screen's width, not at the button's own x, so the only button has
    // to be centred.
    game.tap({640, game.centerOf(game.find("button_ok")).y});
    EXPECT_EQ(window->childCount(), 0u);
}

TEST_F(DialogsTest, ConfirmationAnswersOnceWhileStillInTheScene) {
    for (const std::string button : {"button_ok", "button_cancel"}) {
        DialogMessageBox* box = put(DialogMessageBox::create(MESSAGE_BOX_CONFIRM, "Sure?", TextId{-1}));
        EXPECT_EQ(game.find<Button>("button_ok").titleText(), textOf(TextId::OK));
        std::vector<std::string> answers;
        // The box must still be running when it calls back; if it had left the scene first, the
        // answer would read "too late".
        box->callbackOK = [&] { answers.emplace_back(box->isRunning() ? "button_ok" : "too late"); };
        box->callbackCancel = [&] {
            answers.emplace_back("button_cancel");
            // Takes the box out of the scene from within its own callback, which it has to
            // survive.
            game.scene().removeAllChildren();
        };
        // Kept because the button can no longer be looked up after the first tap. The second tap
        // on the same place must not give a second answer.
        const Vec2 place = game.centerOf(game.find(button));
        game.tap(place);
        game.tap(place);
        EXPECT_THAT(answers, ElementsAre(button));
        EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSE));
    }
}

TEST_F(DialogsTest, AnyMessageCanBeReadFromItsTopToItsEnd) {
    // The 3000 letters have no space to break at, yet the text must stay within the width of the
    // view.
    for (const std::string& message : {std::string(), std::string("Short."), std::string(3000, 'W')}) {
        put(DialogMessageBox::create(MESSAGE_BOX_NOTICE, message));
        // Both boxes are brought into world coordinates, since the nodes have different parents.
        const auto worldBox = [](const Node& node) { return node.transformToWorld().bounds({{}, node.contentSize()}); };
        const Rect view = worldBox(game.find("scrollview_info"));
        const Node& text = game.find("text_message");
        EXPECT_NEAR(worldBox(text).maxY(), view.maxY() - 10, 0.01);
        EXPECT_LT(worldBox(text).maxX(), view.maxX());
        // Scrolls far past the end; the wait lets the view come to rest before the end of the text
        // is measured.
        game.wheel(view.center(), -100);
        game.wait(2);
        EXPECT_GE(worldBox(text).minY(), view.minY());
        game.tap("button_ok");
        EXPECT_EQ(game.scene().childCount(), 0u);
    }
}

TEST_F(DialogsTest, PickerReportsTheKeyOfATappedItemAndNothingElse) {
    std::vector<int> keys;
    const Connection listener = EVENT_ITEM_SELECTED.listen([&](const DialogItemSelection& picker) {
        EXPECT_EQ(picker.userContext, this);
        keys.push_back(picker.selectedKey);
    });
    const auto open = [&](const std::map<int, std::string>& items) {
        DialogItemSelection* picker = put(DialogItemSelection::create(this));
        picker->setPositionAndSize({500, 200}, {340, 190});
        picker->setFontSize(30);
        picker->setItems(items);
        return game.shown<ListView>();
    };

    // Items come in the order of the map's keys, -2, 4, 9, so "nine" is last although it is given
    // first.
    const Button* last = open({{9, "nine"}, {-2, "minus two"}, {4, "four"}})->item(2);
    EXPECT_EQ(last->titleText(), "nine");
    EXPECT_EQ(last->titleFontSize(), 30);
    EXPECT_EQ(last->contentSize().width, 330);
    EXPECT_EQ(game.shown<DialogStripe>()->boundingBox(), Rect(2, 2, 336, 186));
    game.tap(*last);
    EXPECT_EQ(game.scene().childCount(), 0u);

    // An empty list still shows one item, and a tap on it neither reports a key nor closes the
    // picker.
    game.tap(*open({})->item(0));
    EXPECT_EQ(game.scene().childCount(), 1u);
    game.tap({10, 10});
    EXPECT_EQ(game.scene().childCount(), 0u);
    EXPECT_THAT(keys, ElementsAre(9));
    EXPECT_THAT(game.takeSounds(), ElementsAre(CLOSE, CLOSE));
}

TEST_F(DialogsTest, NumberPadReportsTheNumberOnEachKey) {
    int number = 0;
    const Connection listener = EVENT_NUMBER_SELECTED.listen([&](auto& pad) { number = pad.selectedNumber; });
    for (int key = 0; key < 9; ++key) {
        // Each tap closes the pad, so every key needs a new one.
        put(DialogSingleNumber::create(nullptr))->setDialogPosition({400, 300});
        const Button* button = game.all<Button>().at(key);
        // Copied, as the button goes away with the pad.
        const std::string title = button->titleText();
        game.tap(*button);
        EXPECT_EQ(std::to_string(number), title);
        EXPECT_EQ(game.scene().childCount(), 0u);
    }
}

} // namespace
} // namespace vq::test
