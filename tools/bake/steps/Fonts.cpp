#include "bake/Steps.h"
#include "bake/art/SystemFonts.h"

namespace bake {

// The fonts are the system's own, linked and not copied. Where a face is looked for by its family, the bake checks
// that the installed file has it, so that a changed package fails here and not on a player's screen.
void planFonts(Plan& plan) {
    Fingerprint installed;
    for (const vq::FontFile& font : vq::FONT_FILES) {
        const Path file = locate(font);
        plan.addLink(file, font.name);
        installed.add(file.string())
            .add(std::to_string(file_size(file)))
            .add(std::to_string(last_write_time(file).time_since_epoch().count()));
    }
    plan.add({locate(vq::FONT_FILES[0]), installed, [](Output&) {
                  for (const vq::NamedFace& face : vq::NAMED_FACES)
                      checkFace(face);
              }});
}

} // namespace bake
