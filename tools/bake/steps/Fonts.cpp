#include "bake/Steps.h"
#include "bake/art/SystemFonts.h"

namespace bake {

void planFonts(Plan& plan) {
    static constexpr std::pair<SystemFont, std::string_view> COPIES[] = {
        {PLAY_REGULAR, "fonts/xolonium.ttf"},       {PLAY_BOLD, "fonts/acknowtt.ttf"},
        {JURA_BOLD, "fonts/conthrax.ttf"},          {NOTO_SANS_CJK, "fonts/syht.ttf"},
        {NOTO_SANS_CJK_BOLD, "fonts/title_ch.ttf"},
    };
    for (const auto& [font, name] : COPIES)
        plan.addCopy(locate(font), name);
}

} // namespace bake
