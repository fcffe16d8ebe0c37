#pragma once

/// The fonts that the game's texts are set in. Each file in res/fonts is a link to an installed open font, made by the
/// bake; a collection's face is named by its family, and the bake checks that each file has the faces named here, each
/// with its family named in its own language.

#include <string_view>

namespace vq {

struct FontFile {
    std::string_view name;      ///< In res/.
    std::string_view installed; ///< The file's name among the system's fonts.
    std::string_view package;   ///< The Debian package that installs it.
};

inline constexpr FontFile FONT_FILES[] = {
    {"fonts/xolonium.ttf", "Play-Regular.ttf", "fonts-play"},
    {"fonts/acknowtt.ttf", "Play-Bold.ttf", "fonts-play"},
    {"fonts/conthrax.ttf", "Jura-Bold.otf", "fonts-jura"},
    // Collections of one design with the forms of each region, and the same again with fixed widths.
    {"fonts/syht.ttf", "NotoSansCJK-Regular.ttc", "fonts-noto-cjk"},
    {"fonts/title_ch.ttf", "NotoSansCJK-Bold.ttc", "fonts-noto-cjk"},
};

/// A language in which a face names its family, by the number that a font's name table gives it. A face made for one
/// region names its family in that region's language, which tells the faces of a collection apart beyond their names.
enum class FaceLanguage : unsigned short {
    ENGLISH = 0x0409,
    CHINESE_MAINLAND = 0x0804,
    CHINESE_TAIWAN = 0x0404,
};

struct NamedFace {
    /// As code and layouts name it: the file, and for a collection '#' and the face's family.
    const char* name;
    std::string_view family;
    std::string_view style;
    FaceLanguage language;
};

/// The Chinese faces of the body and title collections, with the forms and punctuation of mainland China or of Taiwan.
inline constexpr NamedFace SIMPLIFIED_FACE{"fonts/syht.ttf#Noto Sans CJK SC", "Noto Sans CJK SC", "Regular",
                                           FaceLanguage::CHINESE_MAINLAND};
inline constexpr NamedFace TRADITIONAL_FACE{"fonts/syht.ttf#Noto Sans CJK TC", "Noto Sans CJK TC", "Regular",
                                            FaceLanguage::CHINESE_TAIWAN};
inline constexpr NamedFace SIMPLIFIED_TITLE_FACE{"fonts/title_ch.ttf#Noto Sans CJK SC", "Noto Sans CJK SC", "Bold",
                                                 FaceLanguage::CHINESE_MAINLAND};
inline constexpr NamedFace TRADITIONAL_TITLE_FACE{"fonts/title_ch.ttf#Noto Sans CJK TC", "Noto Sans CJK TC", "Bold",
                                                  FaceLanguage::CHINESE_TAIWAN};
/// Latin text, and numbers and single letters, which look the same in every language.
inline constexpr NamedFace LATIN_FACE{"fonts/xolonium.ttf", "Play", "Regular", FaceLanguage::ENGLISH};
inline constexpr NamedFace LATIN_BOLD_FACE{"fonts/acknowtt.ttf", "Play", "Bold", FaceLanguage::ENGLISH};
inline constexpr NamedFace LATIN_TITLE_FACE{"fonts/conthrax.ttf", "Jura", "Bold", FaceLanguage::ENGLISH};

inline constexpr NamedFace NAMED_FACES[] = {SIMPLIFIED_FACE,        TRADITIONAL_FACE, SIMPLIFIED_TITLE_FACE,
                                            TRADITIONAL_TITLE_FACE, LATIN_FACE,       LATIN_BOLD_FACE,
                                            LATIN_TITLE_FACE};

/// The file part of a face's name.
constexpr std::string_view fileOf(const NamedFace& face) {
    const std::string_view name = face.name;
    return name.substr(0, name.find('#'));
}

/// Whether a face's name is its file alone or its file, '#' and its own family, and the file is one of `FONT_FILES`.
constexpr bool isWellNamed(const NamedFace& face) {
    const std::string_view name = face.name;
    const std::string_view file = fileOf(face);
    const bool namesFamily = file.size() == name.size() || name.substr(file.size() + 1) == face.family;
    bool isKnown = false;
    for (const FontFile& known : FONT_FILES)
        isKnown = isKnown || known.name == file;
    return namesFamily && isKnown;
}

static_assert([] {
    bool allWell = true;
    for (const NamedFace& face : NAMED_FACES)
        allWell = allWell && isWellNamed(face);
    return allWell;
}());

} // namespace vq
