/*
 * Encodes a clip as a variable-rate MP3 in memory with LAME. The order is fixed: set up, encode
 * all frames, flush, and only then fetch the header that holds the length.
 */
#include "bake/audio/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::audio {

namespace {

/// Both from 0 (best) to 9.
constexpr int VARIABLE_RATE_QUALITY = 3;
constexpr int SEARCH_EFFORT = 7;
/// What LAME may need beyond 1.25 bytes for each frame.
constexpr std::size_t SPARE_BYTES = 16384;

using Encoder = std::unique_ptr<lame_global_flags, int (*)(lame_t)>;

// LAME reports errors as negative numbers; other results pass through, such as the count of bytes
// written.
int checked(int result) {
    if (result < 0)
        throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return result;
}

Encoder makeEncoder() {
    // Setting up an encoder fills tables that all encoders share.
    static std::mutex setUpMutex;
    // Held until the parameters are initialised; the encoding itself runs outside the lock.
    const std::scoped_lock lock(setUpMutex);
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), VARIABLE_RATE_QUALITY);
    lame_set_quality(encoder.get(), SEARCH_EFFORT);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Clip& clip) {
    // The encoder reads the clip as plain floats, left and right in turn, which needs frames
    // without padding.
    static_assert(sizeof(Frame) == 2 * sizeof(float));
    const Encoder encoder = makeEncoder();
    // One second, 44100 frames, gets 55125 bytes and the spare ones.
    std::vector<unsigned char> bytes(clip.size() * 5 / 4 + SPARE_BYTES);
    const auto capacity = static_cast<int>(bytes.size());
    int size =
        checked(lame_encode_buffer_interleaved_ieee_float(encoder.get(), reinterpret_cast<const float*>(clip.data()),
                                                          static_cast<int>(clip.size()), bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // Overwrites the placeholder frame at the start of the stream, so `size` stays the same. It
    // must follow the flush, when the totals are known.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace bake::audio
