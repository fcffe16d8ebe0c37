#pragma once

#include "bake/audio/Voice.h"
#include "engine/io/Json.h"

namespace bake::audio {

/// One voice, or an array of them (docs/content-formats.md). Throws `std::invalid_argument`.
Instrument readInstrument(engine::JsonView source);

} // namespace bake::audio
