#include "bake/art/SystemFonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its patterns by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace bake {

Path locate(const SystemFont& font) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        const std::vector<Path> found = filesBelow(folder, font.fileName);
        if (!found.empty())
            return found.front();
    }
    throw BakeError(font.fileName, fmt::format("is not installed; it comes with the package {}", font.package));
}

void useOnlyGameFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        for (const SystemFont& font : {PLAY_REGULAR, PLAY_BOLD, JURA_BOLD, NOTO_SANS_CJK, NOTO_SANS_CJK_BOLD}) {
            const Path file = locate(font);
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
                throw BakeError(file, "is not a font");
            }
        }
        FcConfigSetCurrent(config.get());
    });
}

} // namespace bake
