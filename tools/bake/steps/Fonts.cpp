#include "bake/Steps.h"
#include "bake/art/SystemFonts.h"

#include <string>

namespace bake {

// The fonts are the system's own, linked and not copied. Where a face is looked for by its family, the bake checks
// that the installed file has it, in its language, so that a changed package fails here and not on a player's screen.
void planFonts(Plan& plan) {
    Fingerprint checked;
    for (const vq::FontFile& font : vq::FONT_FILES) {
        const Path file = locate(font);
        plan.addLink(file, font.name);
        checked.add(file.string())
            .add(std::to_string(file_size(file)))
            .add(std::to_string(last_write_time(file).time_since_epoch().count()));
    }
    // The check is done again when a face of the table changes, as when a file does.
    for (const vq::NamedFace& face : vq::NAMED_FACES)
        checked.add(face.name).add(face.family).add(face.style).add(std::to_string(static_cast<int>(face.language)));
    plan.add({locate(vq::FONT_FILES[0]), checked, [](Output&) {
                  for (const vq::NamedFace& face : vq::NAMED_FACES)
                      checkFace(face);
              }});
}

} // namespace bake
