/*
 * Pairs each text id with its identifier as a string, the key in the language files.
 */
#include "core/text/TextId.h"

namespace vq {

std::span<const TextKey> textKeys() {
#define VQ_ENTRY(key, number) {TextId::key, #key},
    static constexpr TextKey KEYS[] = {VQ_TEXTS(VQ_ENTRY)};
#undef VQ_ENTRY
    return KEYS;
}

} // namespace vq
