/*
 * Fills the named blanks of a form and escapes text for HTML; `fillIn` inserts values as they are,
 * so text must be escaped beforehand.
 */
#include "bake/site/Html.h"

#include <stdexcept>

namespace bake {

std::string fillIn(std::string_view form, const Blanks& blanks) {
    std::string text;
    for (std::size_t open = form.find("{{"); open != form.npos; open = form.find("{{")) {
        const std::size_t close = form.find("}}", open);
        const std::string_view name = form.substr(open + 2, close - open - 2);
        const auto found = blanks.find(name);
        // Without a closing "}}" the name is the rest of the form, and this throws before `close`
        // is used.
        if (close == form.npos || found == blanks.end())
            throw std::runtime_error("there is nothing to fill {{" + std::string(name) + "}} with");
        text.append(form.substr(0, open)).append(found->second);
        // Goes on behind the blank, so braces within a value are not filled in.
        form.remove_prefix(close + 2);
    }
    return text.append(form);
}

std::string escapeHtml(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        switch (byte) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += byte;
        }
    }
    return escaped;
}

} // namespace bake
