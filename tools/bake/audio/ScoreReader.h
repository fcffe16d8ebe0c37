#pragma once

/// Scores from the JSON of content/audio (docs/content-formats.md). Both functions throw `std::invalid_argument`.

#include "bake/audio/Score.h"
#include "engine/io/Json.h"

namespace bake::audio {

/// `library` holds the "instruments" that the layers name.
Score readEffect(engine::JsonView source, engine::JsonView library);

/// `library` holds the "instruments" and "patterns" that all pieces share.
Score readMusic(engine::JsonView source, engine::JsonView library);

} // namespace bake::audio
