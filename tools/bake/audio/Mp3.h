#pragma once

#include "bake/audio/Clip.h"

#include <string>

namespace bake::audio {

/// An MP3 file whose header tells the decoder the exact length, so that it loops without a gap.
std::string encodeMp3(const Clip& clip);

} // namespace bake::audio
