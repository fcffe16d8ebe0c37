/*
 * Fits the parameter editor's panel to the chip being edited, from two tables: one picks the panel
 * by the chip's parameter type, the other gives the controls that fill its two holders. `bind` has
 * to run first, since the later lookups start from the root that it stores. `show` then empties
 * the former panel, fills the new one and returns its height; after that `overhang` tells how far
 * a box outgrew the panel, and `place` sets the panel on its marker. The controls are kept nowhere
 * but in the scene, so `firstBox` looks there each time.
 */
#include "editor/settings/ParameterPanels.h"

#include "core/text/LangManager.h"
#include "editor/lines/ChipFace.h"
#include "editor/settings/ChipBoxes.h"
#include "engine/text/NumberUnits.h"
#include "ui/Layouts.h"
#include "ui/controls/FlatSlider.h"

#include <variant>

using namespace engine;

namespace vq {
namespace {

/// The most columns of modes for which the dialog widens.
constexpr int MODE_COLUMNS = 4;

using enum ChipParamType;
using enum CommandId;
using enum ConditionId;

// The index here is also the index into a row's `controls`. A panel is expected to have both nodes
// even if it uses one, since `show` looks up both.
constexpr const char* HOLDERS[] = {"node_1", "node_2"};

// A null `node` marks an unused place, which `bind` skips.
struct Caption {
    const char* node = nullptr;
    TextId text{};
};

// A parameter type should stand in one row only, as `show` takes the first row that lists it.
struct PanelRow {
    const char* name;
    std::initializer_list<ChipParamType> paramTypes;
    Caption captions[2];
};

const PanelRow PANELS[] = {
    {"Panel_Select_Mode", {PARAM_SELECT_MODE}, {{"label_1", TextId::SELECT_MODE}}},
    {"Panel_Check_Percent",
     {PARAM_CHECK_PERCENT, PARAM_CHECK_VALUE},
     {{"text_percent_op", TextId::OPERATOR}, {"text_percent_value", TextId::VALUE}}},
    {"panel_set_value", {PARAM_SET_VALUE}, {{"text_set_value_value", TextId::VALUE}}},
    {"panel_waypoint_distance", {PARAM_WAYPOINT_DISTANCE}, {{"text_waypoint_distance_value", TextId::EXPRESSION}}},
    {"panel_set_signal",
     {PARAM_SET_SIGNAL, PARAM_CHECK_SIGNAL},
     {{"text_signal_id", TextId::INDEX}, {"text_signal_value", TextId::STATUS}}},
};

using BoxBuilder = FlatButtonBox* (*)(const ChipInfo&);

// Passes no limits, so the slider keeps its own default range. A type of its own lets the visitor
// tell it from `RangeSlider`.
struct PercentSlider {};

struct RangeSlider {
    int min;
    int max;
    std::optional<TextId> unit{};
    FlatSliderStyle style = SLIDER_STYLE_DEFAULT;
    bool hours = false; ///< 0 reads as 12 o'clock.
};

using Control = std::variant<std::monostate, BoxBuilder, PercentSlider, RangeSlider>;

// The id keeps its enum type, so that a condition and a command stay apart even where their
// numbers are equal.
struct ControlRow {
    std::variant<ConditionId, CommandId> chip;
    /// One for each holder.
    Control controls[2];
    /// Points added to the height of the panel, or of its first control where that is taller.
    float extraHeight = 0;
};

// clang-format off
constexpr ControlRow CONTROLS[] = {
    {SET_MOVE_MODE,          {createMoveModeBox},                                      60},
    {SET_ATTACK_MODE,        {createAttackModeBox},                                    40},
    {SET_TARGET,             {createTargetModeBox},                                    40},
    {SET_ALERT_TIME,         {RangeSlider{0, 10, TextId::SECOND, SLIDER_STYLE_GREEN}}, 40},
    {SET_AIMING_OFFSET,      {RangeSlider{-36, 36}},                                   40},
    {SET_SIGNAL,             {createSingleNumberBox, createSwitchBox},                 60},
    {CHECK_SIGNAL,           {createSingleNumberBox, createSwitchBox},                 60},
    {CHECK_HP,               {createOperatorBox, PercentSlider{}}},
    {CHECK_TARGET_HP,        {createOperatorBox, PercentSlider{}}},
    {CHECK_TARGET_DISTANCE,  {createOperatorBox, PercentSlider{}}},
    {VISIBLE_ENEMY_COUNT,    {createOperatorBox, RangeSlider{0, 10}}},
    {VISIBLE_FRIEND_COUNT,   {createOperatorBox, RangeSlider{0, 10}}},
    {CHECK_MATCH_TIME,       {createOperatorBox, RangeSlider{0, 120, TextId::SECOND}}},
    {CHECK_TARGET_INDEX,     {createOperatorBox, RangeSlider{1, 20}}},
    {CHECK_TARGET_DIRECTION, {createOperatorBox, RangeSlider{0, 11, TextId::OCLOCK, SLIDER_STYLE_DEFAULT, true}}},
};
// clang-format on

const ControlRow* controlsOf(const ChipInfo& chip) {
    // A chip without a row, such as the waypoint distance condition, gives null, and `show` then
    // adds no controls to the panel.
    const auto found = std::ranges::find_if(
        CONTROLS, [&](const ControlRow& row) { return std::visit([&](auto id) { return chip.is(id); }, row.chip); });
    return found == std::end(CONTROLS) ? nullptr : found;
}

/// Makes each kind of control so that it hangs from its holder's origin.
struct ControlMaker {
    const ChipInfo& chip;

    Node* operator()(std::monostate) const { return nullptr; }
    Node* operator()(BoxBuilder build) const { return build(chip); }
    Node* operator()(PercentSlider) const { return hang(FlatSlider::create(SLIDER_STYLE_DEFAULT)); }
    Node* operator()(const RangeSlider& range) const {
        FlatSlider* slider = FlatSlider::create(range.min, range.max, range.style);
        if (range.hours)
            slider->showAsHours();
        if (range.unit)
            slider->setUnitString(unitAfterNumber(textOf(*range.unit)));
        return hang(slider);
    }

    // Lowers the slider by its own height: one 60 high goes to y = -60 and reaches up to the
    // holder's origin.
    FlatSlider* hang(FlatSlider* slider) const {
        slider->setValue(chip.param);
        slider->setPosition({0, -slider->contentSize().height});
        return slider;
    }
};

} // namespace

void ParameterPanels::bind(Node* layoutRoot) {
    root_ = layoutRoot;
    for (const PanelRow& row : PANELS) {
        Node* panel = requireNode(root_, row.name);
        panel->setVisible(false);
        for (const Caption& caption : row.captions)
            if (caption.node)
                setCaption(requireNode<Text>(panel, caption.node), textOf(caption.text));
    }
}

float ParameterPanels::show(ChipInfo& chip, float extraRoom) {
    // Has to come before `shown_` moves on. Otherwise the old controls would stay in their
    // holders, and a later chip that uses the same panel would get its own on top of them.
    if (shown_) {
        shown_->setVisible(false);
        for (const char* holder : HOLDERS)
            requireNode(shown_, holder)->removeAllChildren();
    }
    const auto* panel = std::ranges::find_if(
        PANELS, [&](const PanelRow& row) { return std::ranges::count(row.paramTypes, chip.paramType) > 0; });
    shown_ = panel == std::end(PANELS) ? nullptr : requireNode(root_, panel->name);
    if (!shown_)
        return 0;
    shown_->setVisible(true);

    // Precedes the making of the controls, because the number box is built from the chip. The chip
    // itself changes: merely showing a check of signal 0 turns it into a check of signal 1.
    if (chip.is(CHECK_SIGNAL) && chip.param == 0)
        chip.param = 1;
    if (chip.is(CHECK_WAYPOINT_DISTANCE))
        showExpression(chip);

    float height = shown_->contentSize().height;
    if (const ControlRow* row = controlsOf(chip)) {
        for (std::size_t i = 0; i < std::size(HOLDERS); ++i)
            requireNode(shown_, HOLDERS[i])->addChild(std::visit(ControlMaker{chip}, row->controls[i]));
        // With 500 points of room, 200 extra and a box that needs 640 for its columns, the width
        // is min(700, max(500, 640)) = 640; with 100 extra it stops at 600. The height is read
        // only afterwards, since it follows from the width.
        if (FlatButtonBox* box = firstBox()) {
            // Wider than the panel rather than taller, as far as the screen allows.
            if (chip.paramType == PARAM_SELECT_MODE)
                box->fillRows(std::min(boxRoom() + extraRoom, std::max(boxRoom(), box->widthFor(MODE_COLUMNS))));
            height = std::max(height, box->contentSize().height);
        }
        // A slider in the first holder adds nothing to `height`, so for it the panel's own height
        // and these points must be enough.
        height += row->extraHeight;
    }
    return height;
}

// Needs a panel on show. One 600 wide, with its first holder at x = 40, leaves 560.
float ParameterPanels::boxRoom() const {
    return shown_->contentSize().width - requireNode(shown_, HOLDERS[0])->position().x;
}

// A box implies a panel on show, so `boxRoom` is asked only when it can answer. A box narrower
// than the room gives 0, not a negative width.
float ParameterPanels::overhang() const {
    const FlatButtonBox* box = firstBox();
    return box ? std::max(0.0f, box->contentSize().width - boxRoom()) : 0;
}

// Copies the marker's position unconverted, so the panel and the marker must share a parent's
// space.
void ParameterPanels::place() const {
    if (shown_)
        shown_->setPosition(requireNode(root_, "node_controls")->position());
}

void ParameterPanels::showExpression(const ChipInfo& chip) const {
    requireNode<Button>(root_, "button_waypoint_distance")->setTitleText(ChipFace::of(chip).text);
}

// The cast gives null for a slider, as with SET_ALERT_TIME, so expect null even while a panel is
// on show. Don't keep the box across a `show`, which takes it out of its holder.
FlatButtonBox* ParameterPanels::firstBox() const {
    const std::vector<Node*> controls = shown_ ? requireNode(shown_, HOLDERS[0])->children() : std::vector<Node*>{};
    return controls.empty() ? nullptr : dynamic_cast<FlatButtonBox*>(controls.front());
}

} // namespace vq
