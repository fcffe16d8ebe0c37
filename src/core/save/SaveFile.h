#pragma once

#include "core/save/Paths.h"
#include "core/save/Saving.h"
#include "engine/io/Json.h"

#include <functional>
#include <string>

namespace vq {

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

    /// Whether something is in the file's place but no file that holds a JSON object.
    [[nodiscard]] bool isDamaged() const;

private:
    std::string path_;
    SaveKind kind_;
};

} // namespace vq
