#pragma once

#include "engine/io/Json.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace bake::audio {

/// Reads the members of one JSON object strictly: a typing mistake in a sound would otherwise only change how it
/// sounds. Throws `std::invalid_argument`.
class Fields {
public:
    explicit Fields(engine::JsonView object) : object_(object) {
        if (!object.isObject())
            throw std::invalid_argument(fmt::format("expected an object, not {}", object.text()));
    }

    engine::JsonView operator[](std::string_view key) {
        known_.emplace(key);
        return object_[key];
    }

    float number(std::string_view key, float fallback, float least, float most) {
        const engine::JsonView value = (*this)[key];
        return value.exists() ? checked(value, key, least, most) : fallback;
    }

    /// Call it last.
    void refuseOthers() const {
        for (const engine::JsonMember& member : object_.members())
            if (!known_.contains(member.key))
                throw std::invalid_argument(fmt::format("\"{}\" means nothing here", member.key));
    }

    static float checked(engine::JsonView value, std::string_view what, float least, float most) {
        if (!value.isNumber() || value.asFloat() < least || value.asFloat() > most)
            throw std::invalid_argument(fmt::format("\"{}\" needs a number from {} to {}", what, least, most));
        return value.asFloat();
    }

private:
    engine::JsonView object_;
    std::set<std::string, std::less<>> known_;
};

} // namespace bake::audio
