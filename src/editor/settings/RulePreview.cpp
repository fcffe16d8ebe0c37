/*
 * Lays over a chip's diagram its rule in words and a mark that tells, moment by moment, whether
 * the rule holds. Static tables describe as timed keys what the animations act out;
 * `diagramMeasureOf` picks an entry and the preview keeps a pointer to it. `restart` chooses the
 * measure and resets the clock before it calls `setRule`, which writes the texts and can also be
 * called alone when only the chip's values change. `update` moves the clock on, and `showVerdict`
 * judges the measure's answer at that time. The keys must match the animations' timing, or the
 * mark turns at the wrong moment.
 */
#include "editor/settings/RulePreview.h"

#include "battle/program/Comparison.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "editor/lines/ChipFace.h"
#include "engine/base/Strings.h"
#include "engine/render/DrawNode.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace vq {
namespace {

using enum ConditionId;
using Key = DiagramMeasure::Key;

// Key for key what the animations of "ui/diagram_anims" act out (content/skeletons/ui/diagram_anims.svg): a bar that
// drains, a ruler that shrinks and grows again, robots that come into sight, a heading that turns a quarter at a time.
constexpr Key DRAINING[] = {{0, 100}, {3.2f, 12}};
// The two equal keys hold the distance at 27 from 1.6 to 2.4 seconds; without the second it would
// start growing at once.
constexpr Key TARGET_COMES_CLOSE[] = {{0, 91}, {1.6f, 27}, {2.4f, 27}, {4, 91}};
constexpr Key GATHERING[] = {{0, 0}, {0.6f, 1}, {1.5f, 2}, {2.3f, 3}, {3.6f, 1}, {3.7f, 0}};
constexpr Key TURNING[] = {{0, 0}, {1, 3}, {2, 6}, {3, 9}};
constexpr Key WALKS_TO_WAYPOINT[] = {{0, 7}, {1.6f, 1.1f}, {2.4f, 1.1f}, {4, 7}};
// The watch's hand comes to the next figure every second, and the lock to the next target.
constexpr Key HAND_ON_FIGURE[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}};
// The values count the places of TARGET_TAGS from 1, so none may exceed the number of tags.
constexpr Key LOCK_ON_TARGET[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// Where the diagram leaves room for them, in its own space: the dial's quarters and the targets' tags.
constexpr Vec2 DIAL_FIGURES[] = {{0, 36}, {60, -24}, {0, -84}, {-60, -24}};
constexpr Vec2 TARGET_TAGS[] = {{-104, -99}, {0, -99}, {104, -99}};
constexpr float FIGURE_SIZE = 32;
constexpr float LONG_FIGURE_SIZE = 26;
// The signal is on from when the pulse reaches the robot that checks it until the lamp goes out.
constexpr Key SIGNALLED[] = {{0, 0}, {1.8f, 1}, {3.5f, 0}};
// One key rather than none: `showVerdict` asks for an answer even where nothing is tested, and
// `valueAt` needs a key to read.
constexpr Key NO_KEYS[] = {{0, 0}};
// The beacon lights 0.6 seconds before SIGNALLED turns to 1, while the pulse is on its way. Both
// end at 3.5, so LIT_UNTIL and that last key must change together.
constexpr float LIT_FROM = 1.2f;
constexpr float LIT_UNTIL = 3.5f;

struct MeasureRow {
    ConditionId chip;
    DiagramMeasure measure;
};

const MeasureRow MEASURES[] = {
    {CHECK_HP, {false, DRAINING}},
    {CHECK_TARGET_HP, {false, DRAINING}},
    {CHECK_TARGET_DISTANCE, {false, TARGET_COMES_CLOSE}},
    {VISIBLE_ENEMY_COUNT, {true, GATHERING}},
    {VISIBLE_FRIEND_COUNT, {true, GATHERING}},
    {CHECK_TARGET_DIRECTION, {true, TURNING}},
    {CHECK_WAYPOINT_DISTANCE, {.keys = WALKS_TO_WAYPOINT, .waypoint = Vec2{120, -36}}},
    {CHECK_MATCH_TIME,
     {.steps = true, .keys = HAND_ON_FIGURE, .scene = "bisaishijian", .figures = DIAL_FIGURES, .lowestFigure = 0}},
    {CHECK_TARGET_INDEX,
     {.steps = true,
      .keys = LOCK_ON_TARGET,
      .scene = "mubiaoxuhao",
      .figures = TARGET_TAGS,
      .lowestFigure = 1,
      .figurePrefix = "#"}},
    {CHECK_SIGNAL, {true, SIGNALLED, true, Vec2{0, 40}, LIT_FROM, LIT_UNTIL}},
};

// This measure and the next belong to a command and a move mode, which the table's condition ids
// cannot name, so `diagramMeasureOf` picks them by hand.
const DiagramMeasure SENDING{true, NO_KEYS, false, Vec2{-20, 20}, LIT_FROM, LIT_UNTIL};
const DiagramMeasure FINDING_THE_WAY{.keys = NO_KEYS, .tests = false, .waypoint = Vec2{210, -80}};
constexpr float WAYPOINT_TEXT_SIZE = 42;

// In the diagram's space, y upward: where its pill of words and its verdict stood.
constexpr float PILL_Y = 134;
constexpr float PILL_RADIUS = 25;
constexpr float PILL_PADDING = 12;
constexpr float TEXT_SIZE = 38;
// At the pill's height, and with an outer radius of 28.5 against the pill's 25, the disc hides the
// pill's round end.
constexpr Vec2 VERDICT_CENTER{252, 134};
constexpr float VERDICT_RADIUS = 27;
constexpr float RIM = 1.5f;
constexpr float STROKE = 3.5f;

constexpr Color3 NIGHT{10, 24, 49};
constexpr Color3 PLAYER_GREEN{61, 255, 158};
constexpr Color3 DIM_RIM{111, 143, 184};
constexpr Color3 DIM_INK{139, 163, 196};
constexpr Color3 UNLIT_FIGURE{111, 143, 184};
constexpr float BEACON_TEXT_SIZE = 40;

// Each mark is drawn once, in `init`; later only its visibility changes. The larger disc goes
// first, so that the smaller one over it leaves a rim 2 * RIM = 3 wide.
DrawNode* verdict(bool passes) {
    DrawNode* mark = DrawNode::create();
    const ColorF rim = ColorF::of(passes ? colors::WHITE : DIM_RIM);
    const ColorF ink = ColorF::of(passes ? NIGHT : DIM_INK);
    mark->drawSolidCircle(VERDICT_CENTER, VERDICT_RADIUS + RIM, rim);
    mark->drawSolidCircle(VERDICT_CENTER, VERDICT_RADIUS - RIM, ColorF::of(passes ? PLAYER_GREEN : NIGHT));
    const auto stroke = [&](Vec2 from, Vec2 to) {
        mark->drawSegment(VERDICT_CENTER + from, VERDICT_CENTER + to, STROKE, ink);
    };
    if (passes) {
        stroke({-13, -1}, {-4, -10});
        stroke({-4, -10}, {13, 10});
    } else {
        stroke({-10, 10}, {10, -10});
        stroke({10, 10}, {-10, -10});
    }
    return mark;
}

} // namespace

// `keys` must be in order of time and not empty. A time exactly on a key already takes that key's
// value, and the last value stays: DRAINING gives 56 at 1.6 seconds and 12 from 3.2 on.
float DiagramMeasure::valueAt(float seconds) const {
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.seconds > seconds; });
    if (next == keys.begin())
        return next->value;
    const Key& before = *(next - 1);
    if (next == keys.end() || steps)
        return before.value;
    // The divisor is above zero, since `before` is not later than `seconds` and `next` is.
    const float share = (seconds - before.seconds) / (next->seconds - before.seconds);
    return before.value + (next->value - before.value) * share;
}

// Starting one below lets the diagram pass under, at and over the chip's number: a match time of
// 30 gives 29 to 32. At the lower limit nothing stands below, so target 1 gives 1, 2, 3.
int DiagramMeasure::firstFigure(int param) const {
    return std::max(lowestFigure, param - 1);
}

// For a match time of 30, the hand is on the third figure at 2.5 seconds, which answers 29 + 3 - 1
// = 31. Before any figure is reached the answer is 0, whatever the chip holds.
float DiagramMeasure::answerAt(float seconds, int param) const {
    const float value = valueAt(seconds);
    if (figures.empty())
        return value;
    return value < 1 ? 0 : static_cast<float>(firstFigure(param)) + value - 1;
}

std::string diagramSceneOf(const ChipInfo& chip) {
    const DiagramMeasure* measure = diagramMeasureOf(chip);
    return measure && measure->scene ? measure->scene : DataManager::getDiagramAnimName(chip);
}

// The result points into static data, so it may be kept for as long as the program runs.
const DiagramMeasure* diagramMeasureOf(const ChipInfo& chip) {
    if (chip.is(CommandId::SET_SIGNAL))
        return &SENDING;
    if (chip.is(MoveMode::PATHFINDING))
        return &FINDING_THE_WAY;
    const auto found = std::ranges::find_if(MEASURES, [&](const MeasureRow& row) { return chip.is(row.chip); });
    return found == std::end(MEASURES) ? nullptr : &found->measure;
}

// The pill is added before its words and the marks come last, as they have to lie over its right
// end.
bool RulePreview::init() {
    pill_ = DrawNode::create();
    addChild(pill_);
    text_ = Label::create("", LATIN_FACE.name, TEXT_SIZE);
    text_->setTextColor(colors::WHITE);
    addChild(text_);
    beaconNumber_ = Label::create("", LATIN_FACE.name, BEACON_TEXT_SIZE);
    addChild(beaconNumber_);
    // Four labels, for the longest list of figures. `setRule` fills only these, so a measure with
    // more figures needs more labels here.
    for ([[maybe_unused]] const Vec2 place : DIAL_FIGURES) {
        Label* figure = Label::create("", LATIN_FACE.name, FIGURE_SIZE);
        figure->setTextColor(colors::WHITE);
        addChild(figure);
        figures_.push_back(figure);
    }
    waypointLetter_ = Label::create("", LATIN_FACE.name, WAYPOINT_TEXT_SIZE);
    waypointLetter_->setTextColor(NIGHT);
    addChild(waypointLetter_);
    yes_ = verdict(true);
    no_ = verdict(false);
    addChild(yes_);
    addChild(no_);
    setVisible(false);
    return true;
}

// The measure and the clock are set before `setRule`, which lays out by the one and shows the
// first verdict by the other.
void RulePreview::restart(const ChipInfo& chip, float duration) {
    measure_ = diagramMeasureOf(chip);
    duration_ = duration;
    seconds_ = 0;
    setVisible(measure_ != nullptr);
    scheduleUpdate();
    setRule(chip);
}

void RulePreview::setRule(const ChipInfo& chip) {
    // Stored first, because `showVerdict` compares with this copy, both below and on later
    // updates.
    chip_ = chip;
    if (!measure_)
        return;
    beaconNumber_->setVisible(measure_->beacon.has_value());
    if (measure_->beacon) {
        beaconNumber_->setText(std::to_string(chip.param));
        beaconNumber_->setPosition(*measure_->beacon);
    }
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        Label& figure = *figures_[i];
        figure.setVisible(i < measure_->figures.size());
        if (!figure.isVisible())
            continue;
        const std::string text =
            measure_->figurePrefix + std::to_string(measure_->firstFigure(chip.param) + static_cast<int>(i));
        // The prefix counts too: "#9" and "30" keep the full size, "#10" and "120" get the smaller
        // one.
        figure.setFontSize(text.size() > 2 ? LONG_FIGURE_SIZE : FIGURE_SIZE);
        figure.setText(text);
        figure.setPosition(measure_->figures[i]);
    }
    waypointLetter_->setVisible(measure_->waypoint.has_value());
    if (measure_->waypoint) {
        waypointLetter_->setText(chip.data.substr(0, 1));
        waypointLetter_->setPosition(*measure_->waypoint);
    }
    pill_->setVisible(measure_->tests);
    text_->setVisible(measure_->tests);
    text_->setText(ChipFace::of(chip).text);
    // The verdict covers the pill's right end; the words stand in what is left of it.
    const float textRight = VERDICT_CENTER.x - VERDICT_RADIUS - PILL_PADDING;
    // The right end is fixed and the pill grows to the left. `textRight` is 252 - 27 - 12 = 213,
    // so words 200 wide give `left` = 1 and are centred on 107, with 6 points free on either side.
    const float left = textRight - text_->contentSize().width - PILL_PADDING;
    text_->setPosition({(left + textRight) / 2, PILL_Y});
    // Without this a longer pill from the rule before would still show past the new one's left
    // end.
    pill_->clear();
    pill_->drawSegment({left + PILL_RADIUS, PILL_Y}, {VERDICT_CENTER.x, PILL_Y}, PILL_RADIUS, ColorF::of(NIGHT));
    showVerdict();
}

std::string_view RulePreview::ruleText() const {
    return text_->text();
}

// The hidden label keeps its last number, so the measure has to say whether there is a beacon.
std::string_view RulePreview::beaconText() const {
    return measure_ && measure_->beacon ? std::string_view(beaconNumber_->text()) : std::string_view();
}

std::string_view RulePreview::waypointText() const {
    return isVisible() && measure_ && measure_->waypoint ? std::string_view(waypointLetter_->text())
                                                         : std::string_view();
}

// Without a measure the preview hides as a whole but the labels keep their own flags, so both are
// asked.
std::vector<std::string> RulePreview::figureTexts() const {
    std::vector<std::string> texts;
    for (const Label* figure : figures_)
        if (isVisible() && figure->isVisible())
            texts.emplace_back(figure->text());
    return texts;
}

void RulePreview::update(float dt) {
    if (!measure_)
        return;
    // Carries the remainder past the end, to stay in step with the loop: 3.9 + 0.2 in a play of 4
    // seconds gives 0.1. A length of 0 stays at the start, as `fmod` by zero gives NaN.
    seconds_ = duration_ > 0 ? std::fmod(seconds_ + dt, duration_) : 0;
    showVerdict();
}

// Needs a measure; both callers return early without one.
void RulePreview::showVerdict() {
    const float answer = measure_->answerAt(seconds_, chip_.param);
    // Here `param` only names the signal, and `data` holds the state asked for: "0" holds while
    // the signal is off, "1" or empty data while it is on.
    if (chip_.is(CHECK_SIGNAL))
        holds_ = (answer != 0) == (chip_.data.empty() || leadingInt(chip_.data) != 0);
    else
        holds_ = vq::holds(chip_.op, compareWithin(answer, static_cast<float>(chip_.param), 0));
    yes_->setVisible(measure_->tests && holds_);
    no_->setVisible(measure_->tests && !holds_);
    // The end is excluded, as in `valueAt`, so at 3.5 seconds the lamp and the signal's answer go
    // off together. A measure without a beacon leaves both limits at 0 and is never lit.
    const bool lit = seconds_ >= measure_->litFrom && seconds_ < measure_->litUntil;
    beaconNumber_->setTextColor(lit ? NIGHT : UNLIT_FIGURE);
}

} // namespace vq
