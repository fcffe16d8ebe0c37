/*
 * Converts lists of ids from and to their JSON form, in order and with any duplicates kept.
 */
#include "core/save/IdList.h"

#include "core/save/SaveFile.h"

using namespace engine;

namespace vq {

std::vector<int> readIdList(JsonView list) {
    std::vector<int> ids;
    for (const JsonView entry : list.items())
        if (entry["id"].isInt())
            ids.push_back(entry["id"].asInt());
    return ids;
}

void writeIdList(PathId file, std::string_view key, const std::vector<int>& ids) {
    SaveFile(file).update([&](JsonEditor root) {
        // The old list goes first, so an empty set is saved as an empty array.
        root.remove(key);
        JsonEditor list = root.member(key).setEmptyArray();
        for (const int id : ids)
            list.append().set("id", id);
    });
}

} // namespace vq
