/*
 * Turns the members of a particle file into `ParticleSettings`, starting from the defaults and
 * overwriting them one member at a time. The `take` overloads check the type of a value,
 * `takeMember` picks the field for a key, and `faultOf` judges the ranges once the whole file is
 * read. The first problem ends the reading with a message.
 */
#include "engine/particle/ParticleSettings.h"

#include "engine/base/ColorText.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Each `take` stores a value of the right shape and says whether it was one.

bool take(JsonView value, std::string& text) {
    text = value.asString();
    return value.isString();
}

bool take(JsonView value, bool& flag) {
    flag = value.asBool();
    return value.isBool();
}

bool take(JsonView value, int& number) {
    number = value.asInt();
    // Stricter than `asInt`, which would cut 1.5 to 1: a fraction is refused here.
    return value.isInt();
}

bool take(JsonView value, float& number) {
    number = value.asFloat();
    return value.isNumber();
}

bool takePair(JsonView value, float& first, float& second) {
    return value.size() == 2 && take(value.at(0), first) && take(value.at(1), second);
}

bool take(JsonView value, Vec2& vector) {
    return takePair(value, vector.x, vector.y);
}

bool take(JsonView value, ParticleSettings::Varying& varying) {
    // A plain number sets the mean and leaves the variance alone, so 2 over the default `life`
    // gives {2, 0}; [2, 0.5] gives {2, 0.5}. For a pair the first attempt writes 0 to the mean,
    // which `takePair` then replaces.
    return take(value, varying.mean) || takePair(value, varying.mean, varying.variance);
}

bool take(JsonView value, std::vector<Color3>& colors) {
    colors.clear();
    for (const JsonView item : value.items()) {
        const auto color = parseColor(item.asString());
        if (!color)
            return false;
        colors.push_back(color->rgb());
    }
    // An empty list is refused because a particle picks its color by a remainder of the list's
    // size.
    return !colors.empty();
}

bool takeMember(std::string_view key, JsonView value, ParticleSettings& settings) {
    // The type is tested only after the name matches. A known key with a wrong value therefore
    // falls through the remaining names and ends as false, just like an unknown key.
    const auto is = [&](std::string_view name, auto& field) { return key == name && take(value, field); };
    return is("texture", settings.texture) || is("pictures", settings.pictures) || is("additive", settings.additive) ||
           is("count", settings.count) || is("rate", settings.rate) || is("life", settings.life) ||
           is("spread", settings.spread) || is("direction", settings.direction) || is("speed", settings.speed) ||
           is("gravity", settings.gravity) || is("sway", settings.sway) || is("swayPeriod", settings.swayPeriod) ||
           is("scale", settings.scale) || is("growth", settings.growth) || is("rotation", settings.rotation) ||
           is("spin", settings.spin) || is("colors", settings.colors) || is("opacity", settings.opacity) ||
           is("fadeIn", settings.fadeIn) || is("fadeOut", settings.fadeOut);
}

// Runs on the finished settings, so the order of members does not matter and omissions show:
// `texture` starts empty and `count` at 0, both of which fail. Drawing divides by `pictures` and
// `swayPeriod`, hence their lower bounds.
std::string faultOf(const ParticleSettings& settings) {
    if (settings.texture.empty())
        return "\"texture\" is missing";
    if (settings.count < 1 || settings.count > ParticleSettings::MAX_COUNT)
        return fmt::format("\"count\" must be 1 to {}", ParticleSettings::MAX_COUNT);
    if (settings.pictures < 1 || settings.life.mean <= 0 || settings.swayPeriod <= 0)
        return "\"pictures\", \"life\" and \"swayPeriod\" must be above 0";
    return {};
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::read(JsonView file, std::string& error) {
    ParticleSettings settings;
    for (const auto& [key, value] : file.members()) {
        if (!takeMember(key, value, settings)) {
            error = fmt::format("\"{}\" is unknown or has the wrong kind of value", key);
            return std::nullopt;
        }
    }
    // Also clears an old message when nothing is wrong.
    error = faultOf(settings);
    return error.empty() ? std::optional(settings) : std::nullopt;
}

} // namespace engine
