/*
 * Converts between stored JSON, where lines nest as lists within lists, and a flat list of lines
 * with indents. Reading goes depth first, which puts each line directly before those nested under
 * it. Writing relies on that order: it takes lines off the front of a span and opens a nested list
 * when the next indent is deeper. The catalogue fills in missing parameters on reading, and the
 * parameter type decides which ones are written.
 */
#include "battle/program/ProgramDocument.h"

#include "core/chips/ChipCatalogue.h"
#include "engine/io/Json.h"

#include <algorithm>
#include <span>

using namespace engine;

namespace vq {

namespace {

// An indent takes two levels of JSON; the root and a line's chips take six more.
static_assert(2 * ProgramDocument::MAX_INDENT + 6 <= Json::MAX_DEPTH);

int intOr(JsonView value, int fallback) {
    return value.isInt() ? value.asInt() : fallback;
}

ProgramChip readChip(JsonView json, ChipCategory category, const ChipCatalogue& catalogue) {
    ProgramChip chip{.uid = intOr(json["uid"], 0), .info = {.category = category}};
    // An id that the catalogue lacks leaves the chip blank. Its `uid` and category remain, but its
    // stored parameters are not read.
    if (const ChipInfo* entry = catalogue.findChip(category, intOr(json["cid"], 0))) {
        chip.info = *entry;
        // A command keeps the catalogue's operator, whatever the JSON holds under "op".
        if (entry->isCondition())
            chip.info.op = ComparisonOp{intOr(json["op"], numberOf(entry->op))};
        chip.info.param = intOr(json["param"], entry->param);
        chip.info.data = json["data"].asString(entry->data);
    }
    return chip;
}

std::vector<ProgramChip> readChips(JsonView list, ChipCategory category, const ChipCatalogue& catalogue) {
    std::vector<ProgramChip> chips;
    for (const JsonView json : list.items())
        chips.push_back(readChip(json, category, catalogue));
    return chips;
}

void readLine(JsonView json, int indent, const ChipCatalogue& catalogue, std::vector<ProgramLine>& lines) {
    // The line goes in before its children are read, which gives the top to bottom order.
    // `hasChildren` notes the list itself, so a line at `MAX_INDENT` keeps the flag although its
    // nested lines are dropped.
    lines.push_back({.indent = indent,
                     .conditions = readChips(json["conds"], ChipCategory::CHIP_CONDITION, catalogue),
                     .commands = readChips(json["comds"], ChipCategory::CHIP_COMMAND, catalogue),
                     .hasChildren = json["children"].isArray()});
    if (indent < ProgramDocument::MAX_INDENT)
        for (const JsonView child : json["children"].items())
            readLine(child, indent + 1, catalogue, lines);
}

struct StoredParameters {
    bool op = false;
    bool param = false;
    bool data = false;
};

// Which parameters are worth storing, by parameter type and category. A percentage check stores
// all three on a condition and none on a command; a signal setter is the reverse, without an
// operator.
StoredParameters storedParameters(const ChipInfo& chip) {
    const bool condition = chip.isCondition();
    switch (chip.paramType) {
    case ChipParamType::PARAM_CHECK_PERCENT:
    case ChipParamType::PARAM_CHECK_VALUE:
    case ChipParamType::PARAM_WAYPOINT_DISTANCE: return {.op = condition, .param = condition, .data = condition};
    case ChipParamType::PARAM_CHECK_SIGNAL: return {.param = condition, .data = condition};
    case ChipParamType::PARAM_SELECT_MODE:
    case ChipParamType::PARAM_SET_SIGNAL: return {.param = !condition, .data = !condition};
    case ChipParamType::PARAM_SET_VALUE: return {.param = true};
    case ChipParamType::PARAM_NONE: break;
    }
    return {};
}

class ProgramWriter {
public:
    explicit ProgramWriter(std::span<const ProgramLine> lines) : rest_(lines) {}

    /// Writes the coming lines that are indented more than `parentIndent`.
    void writeLines(JsonEditor list, int parentIndent) {
        while (nextIsBelow(parentIndent)) {
            const ProgramLine& line = rest_.front();
            rest_ = rest_.subspan(1);
            saveLine(list.append().setEmptyObject(), line);
        }
    }

private:
    void saveLine(JsonEditor json, const ProgramLine& line) {
        // The list is requested only inside the loop, so a line without conditions gets no "conds"
        // at all. The same goes for "comds".
        for (const ProgramChip& chip : line.conditions)
            writeChip(json.member("conds").append(), chip.info);
        for (const ProgramChip& chip : line.commands)
            writeChip(json.member("comds").append(), chip.info);
        // The flag alone writes an empty list, so that it survives being stored and read again.
        // Deeper lines that follow are written even if the flag is unset.
        if (line.hasChildren || nextIsBelow(line.indent))
            writeLines(json.member("children").setEmptyArray(), line.indent);
    }

    [[nodiscard]] bool nextIsBelow(int indent) const { return !rest_.empty() && rest_.front().indent > indent; }

    void writeChip(JsonEditor json, const ChipInfo& chip) {
        // One writer serves the whole document, so the count runs on through nested lines: a line
        // with two conditions and one command uses 0, 1 and 2, and the first chip nested under it
        // gets 3. The chips in memory keep their own `uid`.
        json.set("uid", nextUid_++);
        json.set("cid", chip.id);
        const StoredParameters stored = storedParameters(chip);
        if (stored.op)
            json.set("op", numberOf(chip.op));
        if (stored.param)
            json.set("param", chip.param);
        if (stored.data && !chip.data.empty())
            json.set("data", chip.data);
    }

    std::span<const ProgramLine> rest_;
    int nextUid_ = 0;
};

} // namespace

std::optional<ProgramDocument> ProgramDocument::parse(std::string_view text, const ChipCatalogue& catalogue) {
    const Json json = Json::parse(text);
    // Only text that is no JSON object gives nothing. An object without "ai" gives a program with
    // no lines.
    if (!json.isValid() || !json.root().isObject())
        return std::nullopt;
    ProgramDocument document;
    for (const JsonView line : json["ai"].items())
        readLine(line, 0, catalogue, document.lines);
    return document;
}

std::string ProgramDocument::text() const {
    Json json;
    ProgramWriter(lines).writeLines(json.edit().member("ai").setEmptyArray(), -1);
    return json.text();
}

int ProgramDocument::chipCount() const {
    int count = 0;
    for (const ProgramLine& line : lines)
        count += line.chipCount();
    return count;
}

int ProgramDocument::lineCount() const {
    // A line that holds only blank chips counts; one without chips does not.
    return static_cast<int>(std::ranges::count_if(lines, [](const ProgramLine& line) { return line.chipCount() > 0; }));
}

} // namespace vq
