#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The named values of a map or of one of its objects. Each reads as any type, and a missing one as 0 or "".
class Properties {
public:
    void set(std::string_view key, std::string value);

    [[nodiscard]] bool has(std::string_view key) const { return values_.contains(key); }
    /// The number that the text begins with; "true" reads as 1.
    [[nodiscard]] int asInt(std::string_view key) const;
    /// As `asInt`; always finite.
    [[nodiscard]] float asFloat(std::string_view key) const;
    [[nodiscard]] const std::string& asString(std::string_view key) const;

    bool operator==(const Properties&) const = default;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace engine
