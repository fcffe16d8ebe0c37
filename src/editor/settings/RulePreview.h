#pragma once

#include "core/chips/ChipInfo.h"
#include "engine/scene/Node.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
class Label;
} // namespace engine

namespace vq {

/// What a chip's diagram acts out: the robot's answer over one play of the animation, key by key, and, for a signal,
/// where its beacon stands and when it is lit.
struct DiagramMeasure {
    struct Key {
        float seconds;
        float value;
    };
    /// Between keys the answer either moves in a straight line or stays until the next key.
    bool steps = false;
    std::span<const Key> keys;
    /// Whether the diagram tests a rule; a command's only shows its number on the beacon.
    bool tests = true;
    std::optional<engine::Vec2> beacon{};
    float litFrom = 0;
    float litUntil = 0;
    /// Where the pad of the chip's waypoint stands, on which its letter is written.
    std::optional<engine::Vec2> waypoint{};
    /// The scene that acts it out, where it is not the chip's own animation.
    const char* scene = nullptr;
    /// Where the diagram leaves figures for the chip's number: then the keys count figures from 1, 0 for none, and
    /// the figures are numbered on from one below the chip's number, but not below `lowestFigure`.
    std::span<const engine::Vec2> figures{};
    int lowestFigure = 0;
    const char* figurePrefix = "";

    [[nodiscard]] float valueAt(float seconds) const;
    /// The number that the diagram shows at that moment, for a chip holding `param`.
    [[nodiscard]] float answerAt(float seconds, int param) const;
    [[nodiscard]] int firstFigure(int param) const;
};

/// The animation of the diagram skeleton that acts the chip out.
std::string diagramSceneOf(const ChipInfo& chip);

/// The measure that the diagram of this condition acts out; none for a chip that compares nothing.
const DiagramMeasure* diagramMeasureOf(const ChipInfo& chip);

/// Stands over a chip's diagram, which plays alike for every value: the rule as the chip now holds it and, as the
/// diagram plays, whether that rule holds; the number of its signal on the beacon, the letter of its waypoint on the
/// pad, and the figures that count up to and past its number. It hangs in the diagram's own
/// space.
class RulePreview : public engine::Node {
public:
    static RulePreview* create() { return engine::make<RulePreview>(); }
    bool init();

    /// Starts from the beginning of an animation of that length, as the diagram does; hidden for a chip without a
    /// measure.
    void restart(const ChipInfo& chip, float duration);
    /// Takes the chip's operator and value, keeping the time.
    void setRule(const ChipInfo& chip);

    [[nodiscard]] std::string_view ruleText() const;
    /// Empty when the diagram shows no beacon.
    [[nodiscard]] std::string_view beaconText() const;
    /// Empty when the diagram shows no waypoint of the chip's, or the chip has none yet.
    [[nodiscard]] std::string_view waypointText() const;
    /// The figures written on the diagram, in its order; empty when it has none.
    [[nodiscard]] std::vector<std::string> figureTexts() const;
    /// Whether the rule holds at this moment of the diagram.
    [[nodiscard]] bool holds() const { return holds_; }

    void update(float dt) override;

private:
    void showVerdict();

    const DiagramMeasure* measure_ = nullptr;
    ChipInfo chip_;
    float duration_ = 0;
    float seconds_ = 0;
    bool holds_ = false;
    engine::DrawNode* pill_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Label* beaconNumber_ = nullptr;
    std::vector<engine::Label*> figures_;
    engine::Label* waypointLetter_ = nullptr;
    engine::DrawNode* yes_ = nullptr;
    engine::DrawNode* no_ = nullptr;
};

} // namespace vq
