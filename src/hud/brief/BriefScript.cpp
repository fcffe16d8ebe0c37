/*
 * Turns a JSON file into the steps of a scripted scene and runs each step's clock. The caller
 * plays the steps by calling `advance`, and `dismiss` on a tap.
 */
#include "hud/brief/BriefScript.h"

#include "engine/io/Json.h"

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

// An unknown or absent name gives a plain wait.
BriefNode::Type typeNamed(std::string_view name) {
    if (name == "camera")
        return BriefNode::Type::CAMERA;
    return name == "text" ? BriefNode::Type::TEXT : BriefNode::Type::WAIT;
}

// A duration of 25 becomes 10 and one of -1 becomes 0. An emoji of 0, as when it is absent,
// becomes 1.
BriefNode readStep(JsonView source, float defaultDuration) {
    const int emoji = source["emoji"].asInt();
    return {.type = typeNamed(source["type"].asString()),
            .x = source["x"].asFloat(),
            .y = source["y"].asFloat(),
            .scale = source["scale"].asFloat(1),
            .duration = std::clamp(source["duration"].asFloat(defaultDuration), 0.0f, BriefNode::LONGEST_SECONDS),
            .text = source["text"].asString(),
            .emoji = emoji != 0 ? emoji : 1};
}

} // namespace

// A caption longer than the settling time stays until it is dismissed, since its clock stops short
// of the duration. Other steps end by themselves.
bool BriefNode::advance(float dt) {
    if (type != Type::TEXT || elapsed < SETTLE_SECONDS)
        elapsed += dt;
    return elapsed >= duration;
}

void BriefNode::dismiss() {
    if (elapsed >= SETTLE_SECONDS)
        elapsed = duration;
}

std::vector<BriefNode> loadBriefScript(std::string_view file, float defaultDuration) {
    const Json script = Json::load(file);
    std::vector<BriefNode> steps;
    for (const JsonView step : script.root().items())
        steps.push_back(readStep(step, defaultDuration));
    return steps;
}

} // namespace vq
