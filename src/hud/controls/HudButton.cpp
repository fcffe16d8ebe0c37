#include "hud/controls/HudButton.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

std::string imageName(std::string_view subject, HudButton::Family family) {
    return fmt::format("battle_scene/button_{}_{}.png", subject,
                       family == HudButton::Family::BATTLE ? "battle" : "complete");
}

} // namespace

bool HudButton::init(std::string_view icon, std::function<void()> handler, Family family) {
    const auto image = [&](std::string_view look) { return imageName(fmt::format("{}_{}", icon, look), family); };
    setName(fmt::format("button_{}", icon));
    onClick(std::move(handler));
    return PCButton::init(image("up"), image("hover"), image("down"), {}, frameImage(family), ImageSource::FILE);
}

bool HudButton::hitTest(Vec2 point) const {
    const Size size = contentSize();
    // Where the program window, widened, lies over all but a sliver of the rim, what shows is the map's.
    return toLocal(point).distance(size.center()) <= std::min(size.width, size.height) / 2 &&
           !isCoveredAt(toWorld(size.center()));
}

std::string HudButton::frameImage(Family family) {
    return imageName("frame", family);
}

} // namespace vq
