/*
 * Keeps every value as text and converts it anew on each numeric read, which goes through the same
 * lookup as a text read.
 */
#include "engine/tilemap/Properties.h"

#include "engine/base/Strings.h"

namespace engine {

void Properties::set(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

int Properties::asInt(std::string_view key) const {
    const std::string& text = asString(key);
    return text == "true" ? 1 : leadingInt(text);
}

float Properties::asFloat(std::string_view key) const {
    const std::string& text = asString(key);
    return text == "true" ? 1 : leadingFloat(text);
}

const std::string& Properties::asString(std::string_view key) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string missing;
    const auto found = values_.find(key);
    return found == values_.end() ? missing : found->second;
}

} // namespace engine
