// The shared buttons, controls and dialogs, each on a plain stage.

#include "Gallery.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/RichText.h"
#include "engine/widget/TextField.h"
#include "ui/buttons/ButtonDataPiece.h"
#include "ui/buttons/FlatButtonBox.h"
#include "ui/buttons/PCButton.h"
#include "ui/controls/FlatSlider.h"
#include "ui/controls/FlatSwitch.h"
#include "ui/dialogs/DialogItemSelection.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/DialogSetValue.h"
#include "ui/dialogs/DialogSingleNumber.h"

#include <fmt/format.h>

using namespace engine;

namespace vq::gallery {
namespace {

// Launches the game, then swaps its first scene for a plain one, so that nothing but the controls
// under test is in the picture. The gallery owns the returned game, which lasts until the next
// launch.
test::GameDriver& stage(Gallery& gallery) {
    test::GameDriver& game = gallery.launch();
    game.show(Scene::holding(ColorLayer::create({16, 42, 80})));
    return game;
}

// Returns the node with its own type, so that a caller can go on configuring it in the same
// expression. The default position is the origin, which the tours use for dialogs.
template <class T>
T* put(test::Driver& game, T* node, Vec2 position = {}) {
    node->setPosition(position);
    game.scene().addChild(node);
    return node;
}

// Makes four buttons with the ids 0 to 3 and the texts "1" to "4", the second one selected. With
// icons, the second is replaced by a fully filled record and the fourth is marked as new.
FlatButtonBox* choices(FlatButtonStyle style, bool withIcons) {
    std::vector<FlatButtonData> records;
    for (int id = 0; id < 4; ++id)
        records.push_back({.id = id, .colourStyle = style, .selected = id == 1, .text = std::to_string(id + 1)});
    if (withIcons) {
        // These values go by position, so they depend on the order of the fields in
        // FlatButtonData, unlike the named ones above.
        records[1] = {1, style, true, true, false, textOf(TextId::PROGRAM), "ABCDEFG", "common/icon_edit_25.png"};
        records[3].isNew = true;
    }
    return FlatButtonBox::create(records, 0, 4, {80, 80});
}

// The values are chosen to lie inside the ranges: -12 between -36 and 36 is a third of the way
// along, as is 4 between 0 and 12. The switch appears once in each state.
void addSliders(test::Driver& game) {
    put(game, FlatSlider::create(SLIDER_STYLE_DEFAULT), {40, 180})->setValue(100);
    FlatSlider* green = put(game, FlatSlider::create(-36, 36, SLIDER_STYLE_GREEN), {40, 30});
    green->setValue(-12);
    green->setUnitString("°");
    put(game, FlatSlider::create(0, 12, SLIDER_STYLE_VERTICAL), {1140, 40})->setValue(4);
    put(game, FlatSwitch::create(true), {900, 60});
    put(game, FlatSwitch::create(false), {1000, 60});
}

void addInputs(test::Driver& game) {
    // The empty pair comes first and the filled one second, so the focus ends on the lower field.
    // The upper one keeps its placeholder on show.
    for (const bool filled : {false, true}) {
        const float y = filled ? 210 : 270;
        CheckBox* box = put(game, CheckBox::create(), {650, y});
        box->loadTextures("common/check_off.png", "common/check_on.png");
        box->setSelected(filled);

        TextField* field = put(game, TextField::create(), {780, y});
        field->init({}, fontOf(), 24);
        field->setContentSize({180, 50});
        field->label()->setVerticalAlignment(VerticalAlign::CENTER);
        field->setPlaceholder(textOf(TextId::VALUE));
        field->setFocused(filled);
    }
}

// The "push_down" picture serves for two of the five states.
PCButton* addPushButton(test::Driver& game, Vec2 position) {
    PCButton* button = PCButton::create("common/push_up.png", "common/push_hover.png", "common/push_down.png",
                                        "common/push_disable.png", "common/push_down.png");
    // Nine-slice scaling stretches the middle of the picture and spares its borders when the
    // button is sized to 140 by 60.
    button->setScale9Enabled(true);
    button->setContentSize({140, 60});
    button->setTitleFontSize(24);
    setCaption(button, textOf(TextId::UNDO));
    return put(game, button, position);
}

const Tour CONTROLS("controls", [](Gallery& gallery) {
    test::GameDriver& game = stage(gallery);
    put(game, choices(FLAT_GREEN, true), {40, 630})->showGuideArrow();
    put(game, choices(FLAT_BLUE, false), {40, 520});
    put(game, choices(FLAT_RED, false), {40, 410});
    addSliders(game);
    put(game, ButtonDataPiece::create(1, {}, true), {760, 140});

    addPushButton(game, {800, 600});
    addPushButton(game, {1120, 600})->setEnabled(false);
    // This button is pressed below and not released, so it is still held when the picture is
    // taken.
    PCButton* held = addPushButton(game, {960, 600});
    held->tooltipText = textOf(TextId::UNDO);
    held->tooltipOffset = {0, 80};

    // The same text fills all three places, so bold, coloured and larger, and italic underlined
    // type can be compared.
    const std::string markup = fmt::format(
        "<b>{0}</b> <img src='ui/data_piece.png'/> <font color='#5fd4ff' size='30'>{0}</font><br/><i><u>{0}</u></i>",
        textOf(TextId::NO_AVAILABLE_CONDITION));
    put(game, RichText::create(markup, {fontOf(), 22}), {800, 400})->setContentSize({520, 0});

    game.press(game.centerOf(*held));
    // A second touch at a fixed point, held along with the first. It is not worked out from a
    // node, so it has to be changed by hand if the layout moves.
    game.press({260, 78}, 1);
    addInputs(game);
    // Must come after addInputs(), which leaves the focus on the field meant to receive this text.
    game.type("maze_2");
    game.wait(0.3);
    gallery.shot("controls");
});

const Tour MESSAGE_BOXES("message_boxes", [](Gallery& gallery) {
    test::GameDriver& game = stage(gallery);
    // Each box is dismissed after its picture, so that it does not lie under the next one.
    const auto show = [&](std::string_view name, MessageBoxType type, const std::string& text) {
        put(game, DialogMessageBox::create(type, text));
        game.wait(0.2);
        gallery.shot(name);
        game.tap("button_ok");
    };
    const std::string sentence = textOf(TextId::NO_AVAILABLE_CONDITION);
    std::string page;
    // Twelve copies of the sentence make a text long enough to show how the box copes with many
    // lines.
    for (int i = 0; i < 12; ++i)
        page += sentence + " ";
    show("message_notice", MESSAGE_BOX_NOTICE, sentence);
    show("message_confirm_long", MESSAGE_BOX_CONFIRM, page);
});

// All three dialogs are open at once, side by side, and share one picture.
const Tour POPUPS("popups", [](Gallery& gallery) {
    test::GameDriver& game = stage(gallery);
    put(game, DialogSingleNumber::create(nullptr))->setDialogPosition({240, 360});

    DialogSetValue* value = put(game, DialogSetValue::create(nullptr, SLIDER_TENTHS));
    // The range comes before the value, so that 1.3 is set against 0.5 to 3 and not against the
    // range the dialog began with.
    value->setRange(0.5f, 3.0f);
    value->setValue(1.3f);

    DialogItemSelection* picker = put(game, DialogItemSelection::create(nullptr));
    picker->setPositionAndSize({1020, 265}, {300, 190});
    picker->setItems({{0, "English"}, {1, "简体中文"}, {2, "繁體中文"}});
    // Held at the picker's own x and not released, so the picture is taken with the touch still
    // down.
    game.press({1020, 300});
    game.wait(0.2);
    gallery.shot("popups");
});

} // namespace
} // namespace vq::gallery
