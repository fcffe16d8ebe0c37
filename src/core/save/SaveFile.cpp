#include "core/save/SaveFile.h"

#include "engine/io/Files.h"

using namespace engine;

namespace vq {
namespace {

SaveKind kindOf(PathId id) {
    switch (id) {
    case PATH_USER_FILE: return SaveKind::USED_CHIPS;
    case PATH_SETTINGS_FILE: return SaveKind::SETTINGS;
    case PATH_HELP_FILE: return SaveKind::HELP;
    default: return SaveKind::PROGRESS;
    }
}

} // namespace

SaveFile::SaveFile(PathId id) : path_(getPath(id)), kind_(kindOf(id)) {}

Json SaveFile::read() const {
    if (isDamaged()) {
        saving::setAside(kind_, path_);
        return {};
    }
    Json document = Json::parse(saving::read(path_).value_or(""));
    return document.root().isObject() ? std::move(document) : Json();
}

bool SaveFile::update(const std::function<void(JsonEditor)>& change) const {
    Json document = read();
    change(document.edit());
    return write(document);
}

bool SaveFile::write(const Json& document) const {
    if (isDamaged() && !saving::setAside(kind_, path_))
        return false;
    return saving::write(kind_, path_, document.text());
}

bool SaveFile::isDamaged() const {
    const std::optional<std::string> held = saving::read(path_);
    if (!held && files::resolve(path_).empty())
        return false;
    // A folder, say, in the file's place would refuse every write.
    if (!held)
        return true;
    const Json document = Json::parse(*held);
    return !document.isValid() || !document.root().isObject();
}

} // namespace vq
