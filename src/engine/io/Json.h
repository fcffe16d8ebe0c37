#pragma once

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonMember;

/// A tolerant look at a value inside a `Json`, which must outlive it: whatever is missing or of another type reads as
/// the fallback, so `root["options"]["lang"].asInt(-1)` is always safe.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(const rapidjson::Value* value) : value_(value) {}

    [[nodiscard]] bool exists() const { return value_ != nullptr; }
    [[nodiscard]] bool isObject() const;
    [[nodiscard]] bool isArray() const;
    [[nodiscard]] bool isString() const;
    [[nodiscard]] bool isNumber() const;
    /// A number without a fraction that fits an int.
    [[nodiscard]] bool isInt() const;
    [[nodiscard]] bool isBool() const;

    JsonView operator[](std::string_view key) const;
    [[nodiscard]] JsonView at(std::size_t index) const;
    /// The length of an array or the number of members of an object.
    [[nodiscard]] std::size_t size() const;
    [[nodiscard]] std::vector<JsonView> items() const;
    /// In file order.
    [[nodiscard]] std::vector<JsonMember> members() const;

    /// Any number, cut towards zero and held within the range of int.
    [[nodiscard]] int asInt(int fallback = 0) const;
    /// Any number, held within the finite range of float.
    [[nodiscard]] float asFloat(float fallback = 0) const;
    [[nodiscard]] bool asBool(bool fallback = false) const;
    [[nodiscard]] std::string asString(std::string_view fallback = {}) const;

    /// The value as compact JSON; empty when it is missing.
    [[nodiscard]] std::string text() const;

private:
    friend class JsonEditor;

    const rapidjson::Value* value_ = nullptr;
};

struct JsonMember {
    std::string_view key;
    JsonView value;
};

/// Changes a value inside a `Json`. A value of the wrong type is replaced by what the change needs.
/// Adding to a container invalidates the editors and views of what it already holds.
class JsonEditor {
public:
    JsonEditor(rapidjson::Value& value, rapidjson::Document& document) : value_(&value), document_(&document) {}

    /// The member `key`, in its place when present and appended (as null) when missing.
    JsonEditor member(std::string_view key);
    /// A new last item (null) of this array.
    JsonEditor append();
    void remove(std::string_view key);

    void set(int number);
    void set(double number);
    void set(bool flag);
    void set(std::string_view text);
    void set(const char* text) { set(std::string_view(text)); }
    /// A copy of `value`.
    void set(JsonView value);
    JsonEditor setEmptyObject();
    JsonEditor setEmptyArray();

    template <class Value>
    void set(std::string_view key, const Value& value) {
        member(key).set(value);
    }

    [[nodiscard]] JsonView view() const { return JsonView(value_); }

private:
    rapidjson::Value* value_;
    rapidjson::Document* document_;
};

/// A JSON document. Parsing never recurses, and what lies deeper than `MAX_DEPTH` reads as null, so code that walks a
/// document recursively is safe with any file.
class Json {
public:
    static constexpr int MAX_DEPTH = 256;

    /// An empty object.
    Json();
    Json(Json&&) noexcept;
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Text that does not parse gives an empty object with an `error`.
    static Json parse(std::string_view text);
    /// Parses a file found through the search paths; a missing one gives an empty object with an `error`.
    static Json load(std::string_view path);

    [[nodiscard]] bool isValid() const { return error_.empty(); }
    /// What is wrong, and on which line.
    [[nodiscard]] const std::string& error() const { return error_; }

    [[nodiscard]] JsonView root() const&;
    JsonView operator[](std::string_view key) const& { return root()[key]; }
    // A view of a temporary document would dangle.
    JsonView root() const&& = delete;
    JsonView operator[](std::string_view key) const&& = delete;

    JsonEditor edit();
    /// Compact form.
    [[nodiscard]] std::string text() const { return root().text(); }

private:
    std::unique_ptr<rapidjson::Document> document_;
    std::string error_;
};

} // namespace engine
