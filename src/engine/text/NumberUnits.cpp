/*
 * Decides a unit's leading space from its first character alone.
 */
#include "engine/text/NumberUnits.h"

#include "engine/base/Strings.h"
#include "engine/text/LineBreaks.h"

namespace engine {

std::string unitAfterNumber(std::string_view unit) {
    const std::u32string characters = decodeUtf8(unit);
    // The empty check must come before front(); an empty unit stays empty.
    return !characters.empty() && isChineseCharacter(characters.front()) ? " " + std::string(unit) : std::string(unit);
}

} // namespace engine
