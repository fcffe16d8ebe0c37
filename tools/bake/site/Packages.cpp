/*
 * Plans the files of the level server: a zip for each level folder, a completed level list and a
 * copied notice. For a package, planning gathers the sources and their fingerprint, while the
 * drawing and zipping wait in a function given to the plan. The list is built during planning,
 * since its finished text serves as its fingerprint and so covers each level's information too.
 */
#include "bake/site/Packages.h"

#include "bake/art/Bitmap.h"
#include "engine/base/Strings.h"
#include "engine/io/ZipWriter.h"

#include <algorithm>

using engine::Json;
using engine::JsonEditor;
using engine::JsonView;

namespace bake {
namespace {

const Path SERVER_FOLDER = "site/level";
constexpr std::string_view END_OF_LEVELS = "end_of_levels";

struct PackageSources {
    std::string key;
    /// By their names in the level's folder.
    std::map<std::string, Path> files;
    std::vector<Picture> pictures;
};

std::string pack(const PackageSources& sources) {
    const std::string folder = sources.key + "/";
    std::vector<engine::ZipEntry> entries{{folder, {}}};
    for (const auto& [name, file] : sources.files) {
        // The parsed result is dropped and the archive gets the file's own text; the call is there
        // for the parsing alone.
        if (file.extension() == ".json")
            readJson(file);
        entries.push_back({folder + name, readFile(file)});
    }
    for (const Picture& picture : sources.pictures) {
        entries.push_back({folder + picture.name, encodePng(rasterize(picture, 1))});
        if (picture.hasDoubleSize)
            entries.push_back(
                {folder + Path(picture.name).stem().string() + "@2x.png", encodePng(rasterize(picture, 2))});
    }
    // The map keeps file names distinct, but a drawn picture can still clash with a file or with
    // another picture. An empty archive is taken as that clash.
    std::string archive = engine::zipOf(entries);
    if (archive.empty())
        throw std::runtime_error("two files of the level have the same name");
    return archive;
}

void planPackage(Plan& plan, const Path& folder) {
    PackageSources sources{folder.filename().string(), {}, {}};
    Fingerprint inputs;
    for (const Path& file : filesBelow(folder)) {
        const Path name = file.lexically_relative(folder);
        if (file.extension() == ".svg") {
            std::ranges::move(readPictures(plan.content(), file), std::back_inserter(sources.pictures));
        } else if (*name.begin() != "solution") {
            sources.files[name.string()] = file;
            // The name counts as well as the content, so a renamed file also changes the
            // fingerprint.
            inputs.add(name.string()).addFile(file);
        }
    }
    for (const Picture& picture : sources.pictures)
        picture.addTo(inputs);
    // The sources are captured by value because they are local to this call.
    plan.add({folder, inputs,
              [sources](Output& output) { output.write(SERVER_FOLDER / (sources.key + ".zip"), pack(sources)); }});
}

/// Adds what the list repeats of a level's own information.
void describe(JsonEditor entry, const Path& infoFile) {
    const Json info = readJson(infoFile);
    entry.set("n", info["name"].asString());
    entry.set("a", info["author"].asString());
    entry.set("r", engine::leadingInt(info["rating"].asString(), 1));
    if (!info["joystick"].asString().empty())
        entry.set("j", 1);
}

std::string completeList(const Path& site) {
    const Json source = readJson(site / "list.json");
    Json complete;
    JsonEditor list = complete.edit().setEmptyArray();
    for (const JsonView listed : source.root().items()) {
        JsonEditor entry = list.append();
        entry.set(listed);
        // The closing entry stands for no level, so it is passed on as listed and no information
        // file is read.
        if (const std::string key = listed["f"].asString(); key != END_OF_LEVELS)
            describe(entry, site / "levels" / key / "info.json");
    }
    return complete.text();
}

} // namespace

void planLevelServer(Plan& plan) {
    const Path site = plan.content() / "site";
    for (const Path& map : filesBelow(site / "levels", "map.tmx"))
        planPackage(plan, map.parent_path());

    const std::string list = completeList(site);
    plan.add({site / "list.json", Fingerprint().add(list),
              [list](Output& output) { output.write(SERVER_FOLDER / "list.json", list); }});
    plan.addCopy(site / "notice.json", SERVER_FOLDER / "info.json");
}

} // namespace bake
