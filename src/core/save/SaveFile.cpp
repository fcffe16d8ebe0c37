#include "core/save/SaveFile.h"

#include "engine/io/Files.h"

using namespace engine;

namespace vq {

Json SaveFile::read() const {
    Json document = Json::load(path_);
    return document.root().isObject() ? std::move(document) : Json();
}

void SaveFile::update(const std::function<void(JsonEditor)>& change) const {
    Json document = read();
    change(document.edit());
    write(document);
}

void SaveFile::write(const Json& document) const {
    if (isDamaged() && !setAside(path_))
        return;
    files::write(path_, document.text());
}

bool SaveFile::isDamaged() const {
    if (files::resolve(path_).empty())
        return false;
    // A folder, say, in the file's place would refuse every write.
    if (!files::isFile(path_))
        return true;
    const Json document = Json::load(path_);
    return !document.isValid() || !document.root().isObject();
}

bool setAside(const std::string& path) {
    std::string name = path + ".damaged";
    for (int number = 2; !files::resolve(name).empty(); ++number)
        name = path + ".damaged" + std::to_string(number);
    return files::rename(path, name);
}

} // namespace vq
