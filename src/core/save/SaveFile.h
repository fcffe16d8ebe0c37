#pragma once

#include "core/save/Paths.h"
#include "engine/io/Json.h"

#include <functional>
#include <string>

namespace vq {

/// One of the player's saves: a JSON object that several writers share.
/// A write replaces the file in one step, so a crash leaves the old text or the new.
class SaveFile {
public:
    explicit SaveFile(PathId id) : path_(getPath(id)) {}

    /// The file's object; empty when the file is missing or damaged.
    [[nodiscard]] engine::Json read() const;

    /// Lets `change` set its own keys and keeps all the others.
    void update(const std::function<void(engine::JsonEditor root)>& change) const;

    /// Replaces the file. A damaged one is first set aside as "NAME.damaged", where it can be mended by hand.
    void write(const engine::Json& document) const;

    /// Whether something is in the file's place but no file that holds a JSON object.
    [[nodiscard]] bool isDamaged() const;

private:
    std::string path_;
};

/// Renames a damaged file to "NAME.damaged", or to that with the first free number. False when it is still in its
/// place.
[[nodiscard]] bool setAside(const std::string& path);

} // namespace vq
