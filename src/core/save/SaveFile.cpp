/*
 * Reads, changes and writes the JSON save files as whole documents and checks that they have the
 * expected layout. A SaveFile derives its path, kind and layout from the PathId, and both reading
 * and writing ask isDamaged() first. A file that fails the check is set aside instead of being
 * overwritten, and reading goes on with an empty document. The text form of isLaidOut() offers the
 * same check for robot programs and the level list, which the data store reads without a SaveFile.
 */
#include "core/save/SaveFile.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <initializer_list>

using namespace engine;

namespace vq {
namespace {

// A key that is not there is fine, so a file may hold just some of its parts; only a present value
// of the wrong type counts as damage.
bool isAbsentOr(JsonView value, bool (*isRight)(JsonView)) {
    return !value.exists() || isRight(value);
}

bool areNumbers(JsonView object, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) {
        return isAbsentOr(object[key], [](JsonView value) { return value.isNumber(); });
    });
}

/// [{"id": 3}, ...]
bool isIdList(JsonView list) {
    // Stricter than readIdList(), which skips an entry without a whole number: here a single one
    // makes the file damaged.
    const std::vector<JsonView> entries = list.items();
    return list.isArray() &&
           std::ranges::all_of(entries, [](JsonView entry) { return entry.isObject() && entry["id"].isInt(); });
}

bool areIdLists(JsonView object, std::initializer_list<const char*> keys) {
    return std::ranges::all_of(keys, [&](const char* key) { return isAbsentOr(object[key], isIdList); });
}

/// {"level_1": {"min_time": 900, "min_chips": 3, "beaten": 1}, ...}
bool isRecordList(JsonView records) {
    const std::vector<JsonMember> levels = records.members();
    return records.isObject() && std::ranges::all_of(levels, [](const JsonMember& level) {
               return level.value.isObject() &&
                      areNumbers(level.value, {"min_time", "min_chips", "min_changes", "beaten"});
           });
}

// Only the listed options are checked; an unknown key does no harm.
bool isOptionList(JsonView options) {
    return options.isObject() && areNumbers(options, {"winmode", "lang", "music", "sound", "challenge",
                                                      "previous_level", "previous_player_levels_page"});
}

bool isVersioned(JsonView root) {
    return isAbsentOr(root["version"], [](JsonView version) { return version.isString(); });
}

// Unlike the optional keys elsewhere, "ai" is required: {} is no program, while {"ai": []} is an
// empty one.
bool isProgram(JsonView root) {
    const std::vector<JsonView> lines = root["ai"].items();
    return root["ai"].isArray() && std::ranges::all_of(lines, [](JsonView line) { return line.isObject(); });
}

bool isLaidOut(SaveLayout layout, JsonView root) {
    // The level list is the one layout with an array at the root, so it is settled before the test
    // for an object.
    if (layout == SaveLayout::LEVEL_LIST)
        return root.isArray();
    if (!root.isObject())
        return false;
    switch (layout) {
    case SaveLayout::PROGRESS: return isVersioned(root) && isAbsentOr(root["progress"], isRecordList);
    case SaveLayout::SETTINGS: return isAbsentOr(root["options"], isOptionList);
    case SaveLayout::USED_CHIPS:
        return areIdLists(root, {"used_condition", "used_command", "used_movemode", "used_attackmode"}) &&
               areNumbers(root, {"waypoint_end_op_used"}) && isVersioned(root) &&
               isAbsentOr(root["progress"], isRecordList) && isAbsentOr(root["options"], isOptionList);
    case SaveLayout::HELP: return areIdLists(root, {"read_help", "done_task"}) && areNumbers(root, {"help_index"});
    case SaveLayout::PROGRAM: return isProgram(root);
    case SaveLayout::PROGRAM_CHOICE: return areNumbers(root, {"tag"});
    // Already answered above; it is listed so that the switch names every layout.
    case SaveLayout::LEVEL_LIST: break;
    }
    return true;
}

// The default serves both progress files, the campaign's and the player levels'. An id for a new
// kind of file needs a case here and in kindOf(), or it is checked and reported as progress.
SaveLayout layoutOf(PathId id) {
    switch (id) {
    case PATH_USER_FILE: return SaveLayout::USED_CHIPS;
    case PATH_SETTINGS_FILE: return SaveLayout::SETTINGS;
    case PATH_HELP_FILE: return SaveLayout::HELP;
    default: return SaveLayout::PROGRESS;
    }
}

SaveKind kindOf(PathId id) {
    switch (id) {
    case PATH_USER_FILE: return SaveKind::USED_CHIPS;
    case PATH_SETTINGS_FILE: return SaveKind::SETTINGS;
    case PATH_HELP_FILE: return SaveKind::HELP;
    default: return SaveKind::PROGRESS;
    }
}

} // namespace

bool isLaidOut(SaveLayout layout, std::string_view text) {
    const Json document = Json::parse(text);
    return document.isValid() && isLaidOut(layout, document.root());
}

SaveFile::SaveFile(PathId id) : path_(getPath(id)), kind_(kindOf(id)), layout_(layoutOf(id)) {}

// The caller always gets an object or an empty document, so keys can be looked up without checking
// first. Reading is not free of effects: a damaged file is moved out of the way here.
Json SaveFile::read() const {
    if (isDamaged()) {
        saving::setAside(kind_, path_);
        return {};
    }
    Json document = Json::parse(saving::read(path_).value_or(""));
    return document.root().isObject() ? std::move(document) : Json();
}

// The change is applied to what the file holds now, so keys it does not touch are kept. After
// damage it starts from an empty document.
bool SaveFile::update(const std::function<void(JsonEditor)>& change) const {
    Json document = read();
    change(document.edit());
    return write(document);
}

bool SaveFile::write(const Json& document) const {
    // Checked here as well, because setting aside in read() may have failed and the file may still
    // be in place. If it fails again, nothing is written and the result is false.
    if (isDamaged() && !saving::setAside(kind_, path_))
        return false;
    return saving::write(kind_, path_, document.text());
}

bool SaveFile::isDamaged() const {
    const std::optional<std::string> held = saving::read(path_);
    // No text and nothing at the path means a file that has not been written yet, which is not
    // damage.
    if (!held && files::resolve(path_).empty())
        return false;
    // A folder, say, in the file's place would refuse every write.
    if (!held)
        return true;
    return !isLaidOut(layout_, *held);
}

} // namespace vq
