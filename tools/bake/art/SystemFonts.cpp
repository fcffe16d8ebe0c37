/*
 * Finds the game's font files among the installed ones, checks that a file holds the expected
 * face, and limits Fontconfig to those fonts. The other functions get their paths from locate(),
 * so a missing font stops the bake with the name of its package. FreeType reads the faces for the
 * check, while Fontconfig gets only the files.
 */
#include "bake/art/SystemFonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <memory>
#include <mutex>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its patterns by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace bake {
namespace {

/// Whether the face's name table names its family `family` in `language`, as Windows reads it (UTF-16, big-endian).
bool namesFamilyIn(FT_Face face, std::string_view family, vq::FaceLanguage language) {
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt index = 0; index < count; ++index) {
        FT_SfntName name{};
        // The length is compared before any letter is read, which keeps the loop below inside the
        // record's string.
        if (FT_Get_Sfnt_Name(face, index, &name) != 0 || name.platform_id != TT_PLATFORM_MICROSOFT ||
            name.encoding_id != TT_MS_ID_UNICODE_CS || name.name_id != TT_NAME_ID_FONT_FAMILY ||
            name.language_id != static_cast<FT_UShort>(language) || name.string_len != 2 * family.size())
            continue;
        bool same = true;
        // Each letter of an ASCII name is a zero byte and then its code: "Ab" is stored as 0, 65,
        // 0, 98.
        for (std::size_t letter = 0; letter < family.size(); ++letter)
            same = same && name.string[2 * letter] == 0 &&
                   name.string[2 * letter + 1] == static_cast<unsigned char>(family[letter]);
        if (same)
            return true;
    }
    return false;
}

} // namespace

Path locate(const vq::FontFile& font) {
    // The first folder that has the file wins, so a copy under /usr/local counts only when
    // /usr/share has none.
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        const std::vector<Path> found = filesBelow(folder, font.installed);
        if (!found.empty())
            return found.front();
    }
    throw BakeError(font.installed, fmt::format("is not installed; it comes with the package {}", font.package));
}

Path locate(std::string_view nameInRes) {
    for (const vq::FontFile& font : vq::FONT_FILES)
        if (font.name == nameInRes)
            return locate(font);
    throw BakeError(nameInRes, "is none of the game's fonts");
}

void checkFace(const vq::NamedFace& face) {
    const Path file = locate(vq::fileOf(face));
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0)
        throw BakeError(file, "cannot be read: the font library does not start");
    // Owns the library from here on, so that the throws in the loop release it too.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(raw, FT_Done_FreeType);
    // The number of faces is known only once one is open. Starting from 1 opens face 0, which then
    // gives the real count: a collection of four is searched from 0 to 3.
    FT_Long faces = 1;
    for (FT_Long index = 0; index < faces; ++index) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library.get(), file.c_str(), index, &opened) != 0)
            throw BakeError(file, "is not a font");
        faces = opened->num_faces;
        // Either name can be null, so both are tested before they are compared. The result is kept
        // in a variable because the names belong to the face, which is closed before the function
        // returns or goes on.
        const bool matches = opened->family_name && opened->style_name && opened->family_name == face.family &&
                             opened->style_name == face.style && namesFamilyIn(opened, face.family, face.language);
        FT_Done_Face(opened);
        if (matches)
            return;
    }
    throw BakeError(
        file, fmt::format("has no face of the family {} in {} that names its family in the language {:#06x}, which {} "
                          "names",
                          face.family, face.style, static_cast<unsigned>(face.language), face.name));
}

void useOnlyGameFonts() {
    static std::once_flag once;
    // When the function throws, the flag stays unset, and the next call tries again.
    std::call_once(once, [] {
        // A newly created configuration has loaded no settings files and no fonts; it holds just
        // what is added below.
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(), FcConfigDestroy);
        for (const vq::FontFile& font : vq::FONT_FILES) {
            const Path file = locate(font);
            if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
                throw BakeError(file, "is not a font");
            }
        }
        // Comes last, so that a missing or unreadable font leaves the process's configuration as
        // it was. Fontconfig takes its own reference, so the configuration outlives the pointer
        // here.
        FcConfigSetCurrent(config.get());
    });
}

} // namespace bake
