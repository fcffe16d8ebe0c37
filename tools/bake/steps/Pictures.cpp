/*
 * Plans the drawings of content/art. A picture without a sheet becomes a job of its own, which
 * also draws it at double size if the picture has one. The others are first gathered by sheet over
 * all the files, and each sheet is planned as one job when no more frames can come.
 */
#include "bake/Steps.h"
#include "bake/art/Bitmap.h"
#include "bake/art/Sheet.h"

namespace bake {
namespace {

/// The path in res/ of a name written in a source whose folder stands for `folder`.
Path resolveName(const Path& folder, const std::string& name) {
    // In folder ui, "a.png" gives ui/a.png and "/a.png" gives a.png. Normalizing makes two
    // spellings of a sheet's path meet in one entry.
    return (name.starts_with('/') ? Path(name.substr(1)) : folder / name).lexically_normal();
}

void planPicture(Plan& plan, const Path& name, const Picture& picture) {
    // `extension()` would give only .ccz for the first kind, hence the test on the whole name.
    if (!name.string().ends_with(".pvr.ccz") && name.extension() != ".png" && name.extension() != ".jpg") {
        throw BakeError(picture.source, "'" + picture.name + "' must end in .png, .jpg or .pvr.ccz");
    }
    Fingerprint inputs;
    picture.addTo(inputs);
    plan.add({picture.source, inputs, [name, picture](Output& output) {
                  writeBitmap(output, name, rasterize(picture, 1), 1);
                  if (picture.hasDoubleSize)
                      writeBitmap(output, name, rasterize(picture, 2), 2);
              }});
}

void planSheet(Plan& plan, const Path& name, const std::vector<Picture>& frames) {
    std::string texture = name.stem().string() + ".png";
    Fingerprint inputs;
    inputs.add(name.string());
    for (const Picture& frame : frames) {
        frame.addTo(inputs);
        // If several frames name a texture, the last one counts.
        if (!frame.sheetTexture.empty())
            texture = frame.sheetTexture;
    }
    // A sheet enters the map together with a frame, so there is a front.
    plan.add({frames.front().source, inputs,
              [name, texture, frames](Output& output) { writeSheet(output, name, texture, frames); }});
}

} // namespace

void planPictures(Plan& plan) {
    const Path art = plan.content() / "art";
    std::map<Path, std::vector<Picture>> sheets;
    for (const Path& file : filesBelow(art, ".svg")) {
        const Path folder = file.lexically_relative(art).parent_path();
        for (Picture& picture : readPictures(plan.content(), file)) {
            if (picture.sheet.empty()) {
                planPicture(plan, resolveName(folder, picture.name), picture);
            } else {
                auto& frames = sheets[resolveName(folder, picture.sheet)];
                frames.push_back(std::move(picture));
            }
        }
    }
    for (const auto& [name, frames] : sheets)
        planSheet(plan, name, frames);
}

} // namespace bake
