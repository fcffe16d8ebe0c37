/*
 * Wraps a RapidJSON document: `Json` owns it, `JsonView` reads a value in it and `JsonEditor`
 * changes one. A lookup that finds nothing gives an empty view, on which further lookups and
 * conversions still work and end in the fallback, so chains need no checks between steps. Editors
 * instead create what is missing and turn a value of another kind into the container they need.
 * Views and editors point into the document, so it must outlive them, and adding to a container
 * may move its elements and leave earlier pointers to them stale.
 */
#include "engine/io/Json.h"

#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using rapidjson::SizeType;
using rapidjson::Value;

// Refers to the text without copying it, which suits lookups only: a value stored in the document
// must own its characters. An empty view may have a null pointer, hence the "".
Value stringReference(std::string_view text) {
    return Value(rapidjson::StringRef(text.empty() ? "" : text.data(), text.size()));
}

// Copies the characters into the document's pool, so the caller's text may go away afterwards.
Value stringCopy(std::string_view text, rapidjson::Document& document) {
    return {text.empty() ? "" : text.data(), static_cast<SizeType>(text.size()), document.GetAllocator()};
}

/// Replaces the containers below the depth limit by null. The document's pool frees them, without recursion.
void prune(Value& value, int depthLeft) {
    // Scalars at the limit stay. With a depth of 2, {"a":{"b":[1]}} becomes {"a":{"b":null}}: the
    // root takes 2, "a" takes 1, and the array meets 0.
    if (depthLeft == 0 && (value.IsArray() || value.IsObject())) {
        value.SetNull();
    } else if (value.IsArray()) {
        for (Value& item : value.GetArray())
            prune(item, depthLeft - 1);
    } else if (value.IsObject()) {
        for (auto& member : value.GetObject())
            prune(member.value, depthLeft - 1);
    }
}

} // namespace

bool JsonView::isObject() const {
    return value_ && value_->IsObject();
}

bool JsonView::isArray() const {
    return value_ && value_->IsArray();
}

bool JsonView::isString() const {
    return value_ && value_->IsString();
}

bool JsonView::isNumber() const {
    return value_ && value_->IsNumber();
}

// Narrower than what `asInt` accepts: 1.0 is parsed as a double and is no int here, though `asInt`
// converts it.
bool JsonView::isInt() const {
    return value_ && value_->IsInt();
}

bool JsonView::isBool() const {
    return value_ && value_->IsBool();
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject())
        return {};
    // With a repeated key the first member is found.
    const auto member = value_->FindMember(stringReference(key));
    return member == value_->MemberEnd() ? JsonView() : JsonView(&member->value);
}

JsonView JsonView::at(std::size_t index) const {
    return isArray() && index < value_->Size() ? JsonView(value_->Begin() + index) : JsonView();
}

std::size_t JsonView::size() const {
    // Strings and other scalars count as 0, as does an empty view.
    return isArray() ? value_->Size() : isObject() ? value_->MemberCount() : 0;
}

std::vector<JsonView> JsonView::items() const {
    std::vector<JsonView> items;
    if (isArray())
        for (const Value& item : value_->GetArray())
            items.emplace_back(&item);
    return items;
}

std::vector<JsonMember> JsonView::members() const {
    std::vector<JsonMember> members;
    // The keys are views into the document, with explicit lengths so that a NUL inside a key does
    // not cut it short.
    if (isObject())
        for (const auto& member : value_->GetObject())
            members.push_back({{member.name.GetString(), member.name.GetStringLength()}, JsonView(&member.value)});
    return members;
}

int JsonView::asInt(int fallback) const {
    // Going through double accepts a number however it is stored, and loses nothing for an int,
    // which a double holds exactly.
    return isNumber() ? saturateToInt(value_->GetDouble()) : fallback;
}

float JsonView::asFloat(float fallback) const {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    // Converting a double beyond float's range is undefined, so 1e300 is first brought down to the
    // largest float.
    return isNumber() ? static_cast<float>(std::clamp(value_->GetDouble(), -LARGEST, LARGEST)) : fallback;
}

bool JsonView::asBool(bool fallback) const {
    return isBool() ? value_->GetBool() : fallback;
}

std::string JsonView::asString(std::string_view fallback) const {
    return isString() ? std::string(value_->GetString(), value_->GetStringLength()) : std::string(fallback);
}

std::string JsonView::text() const {
    if (!value_)
        return {};
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value_->Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

JsonEditor JsonEditor::member(std::string_view key) {
    // Whatever a value of another kind held is dropped here.
    if (!value_->IsObject())
        value_->SetObject();
    auto member = value_->FindMember(stringReference(key));
    if (member == value_->MemberEnd()) {
        value_->AddMember(stringCopy(key, *document_), Value(), document_->GetAllocator());
        // Adding may reallocate the members, so the iterator is taken afresh; the new member is
        // the last one.
        member = value_->MemberEnd() - 1;
    }
    return {member->value, *document_};
}

JsonEditor JsonEditor::append() {
    if (!value_->IsArray())
        value_->SetArray();
    value_->PushBack(Value(), document_->GetAllocator());
    // Fetched only after PushBack, which may move the whole array.
    return {*(value_->End() - 1), *document_};
}

void JsonEditor::remove(std::string_view key) {
    // Loops because a parsed object can repeat a key, and erasing one member would uncover the
    // next. On a value that is no object the lookup finds nothing and the loop does not run.
    while (view()[key].exists())
        value_->EraseMember(value_->FindMember(stringReference(key)));
}

void JsonEditor::set(int number) {
    value_->SetInt(number);
}

void JsonEditor::set(double number) {
    value_->SetDouble(number);
}

void JsonEditor::set(bool flag) {
    value_->SetBool(flag);
}

void JsonEditor::set(std::string_view text) {
    *value_ = stringCopy(text, *document_);
}

// The deep copy is complete before the old value is released, so the source may belong to another
// document or lie inside the value being replaced. An empty view sets null.
void JsonEditor::set(JsonView value) {
    *value_ = value.value_ ? Value(*value.value_, document_->GetAllocator()) : Value();
}

JsonEditor JsonEditor::setEmptyObject() {
    value_->SetObject();
    return *this;
}

JsonEditor JsonEditor::setEmptyArray() {
    value_->SetArray();
    return *this;
}

// Starts as an empty object, so lookups and edits work without parsing anything.
Json::Json() : document_(std::make_unique<rapidjson::Document>(rapidjson::kObjectType)) {}
// The document stays at its heap address when moved, so existing views and editors remain usable
// through the new owner.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::parse(std::string_view text) {
    Json json;
    rapidjson::Document& document = *json.document_;
    // The iterative parser keeps its nesting off the call stack, so deeply nested text cannot
    // overflow it before `prune` cuts the depth.
    document.Parse<rapidjson::kParseIterativeFlag>(text.empty() ? "" : text.data(), text.size());
    if (document.HasParseError()) {
        const auto line = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n') + 1;
        json.error_ = fmt::format("line {}: {}", line, rapidjson::GetParseError_En(document.GetParseError()));
        // Leaves an empty object as root, so a caller that ignores the error reads only fallbacks.
        document.SetObject();
    }
    prune(document, MAX_DEPTH);
    return json;
}

Json Json::load(std::string_view path) {
    // A document takes many times its text's size in memory.
    constexpr std::size_t LARGEST_FILE = 8 << 20;
    // 8 MiB, well under the default limit of `files::read`, which also looks relative paths up in
    // the search paths.
    if (const auto text = files::read(path, LARGEST_FILE))
        return parse(*text);
    Json json;
    json.error_ = "the file is missing, unreadable or too large";
    return json;
}

JsonView Json::root() const& {
    return JsonView(document_.get());
}

JsonEditor Json::edit() {
    // The document is passed twice: as the value to edit and as the owner of the pool that new
    // content is allocated from.
    return {*document_, *document_};
}

} // namespace engine
