#pragma once

/// The notation of a rig's tracks (docs/content-formats.md): `"leg-*.rot": "-20 20 -20 stagger=0.5"`.

#include "bake/skeleton/Figure.h"

#include <span>

namespace bake {

/// What the names in a track mean.
struct Cast {
    std::span<const Figure::Part> parts;
    std::span<const std::string> skins;
};

/// The engine's tracks for one line of an animation of `duration` seconds: one for each part and channel that `target`
/// names. Throws the reason when the line is bad.
std::vector<engine::Track> readTracks(std::string_view target, std::string_view score, float duration,
                                      const Cast& cast);

} // namespace bake
