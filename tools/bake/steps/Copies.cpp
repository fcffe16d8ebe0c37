/*
 * Plans a plain copy of each file below a few content folders, except those that the folder's own
 * test leaves out.
 */
#include "bake/Steps.h"

#include <algorithm>

namespace bake {
namespace {

struct CopiedFolder {
    std::string_view from;
    std::string_view to;
    bool (*isLeftOut)(const Path& name);
};

bool never(const Path&) {
    return false;
}

bool isSolution(const Path& name) {
    // Iterating a path gives its components, so only one called exactly `solution` counts, at any
    // depth.
    return std::ranges::find(name, Path("solution")) != name.end();
}

bool isDrawing(const Path& name) {
    return name.extension() == ".svg";
}

constexpr CopiedFolder FOLDERS[] = {
    {"shaders", "shaders", never},
    {"texts", "", never},
    {"levels", "levels", isSolution},
    {"art", "", isDrawing},
};

} // namespace

void planCopies(Plan& plan) {
    for (const CopiedFolder& folder : FOLDERS) {
        const Path from = plan.content() / folder.from;
        for (const Path& file : filesBelow(from)) {
            const Path name = file.lexically_relative(from);
            // With an empty `to`, texts/a/b lands at a/b.
            if (!folder.isLeftOut(name))
                plan.addCopy(file, folder.to / name);
        }
    }
}

} // namespace bake
