#pragma once

#include "core/save/Paths.h"
#include "core/save/Saving.h"
#include "engine/io/Json.h"

#include <functional>
#include <string>
#include <string_view>

namespace vq {

/// What a file of the save folder holds, each kind with its own layout.
enum class SaveLayout {
    PROGRESS, ///< progress.json and player_level_progress.json
    SETTINGS,
    USED_CHIPS, ///< user.json, which older games also kept settings and records in
    HELP,
    PROGRAM,        ///< a robot's program, and an undo record, which is one
    PROGRAM_CHOICE, ///< which of a robot's programs is in use
    LEVEL_LIST,
};

/// Whether a file's text reads as what a file of its kind holds: JSON of the right type, whose known parts have their
/// own types. Unknown parts are left to whoever wrote them. A file that is not does not count as a save of its kind:
/// it is set aside, and the player is told, like one that does not parse.
[[nodiscard]] bool isLaidOut(SaveLayout layout, std::string_view text);

/// One of the player's saves: a JSON object that several writers share.
/// A write replaces the file in one step, so a crash leaves the old text or the new.
class SaveFile {
public:
    explicit SaveFile(PathId id);

    /// The file's object; empty when the file is missing or damaged. A damaged one is set aside as "NAME.damaged",
    /// where it can be mended by hand, and the player is told so.
    [[nodiscard]] engine::Json read() const;

    /// Lets `change` set its own keys and keeps all the others. False when the disk refused, and the file is held.
    bool update(const std::function<void(engine::JsonEditor root)>& change) const;

    /// Replaces the file, which is first set aside when it is damaged. False when it was held instead.
    bool write(const engine::Json& document) const;

    /// Whether something is in the file's place but no file laid out as its kind is.
    [[nodiscard]] bool isDamaged() const;

private:
    std::string path_;
    SaveKind kind_;
    SaveLayout layout_;
};

} // namespace vq
