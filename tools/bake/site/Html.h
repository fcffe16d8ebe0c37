#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

using Blanks = std::map<std::string, std::string, std::less<>>;

/// `form` with each "{{name}}" replaced by that blank's text, as it stands. Throws for a name that `blanks` lacks.
std::string fillIn(std::string_view form, const Blanks& blanks);

/// Plain text as it must be written in a page.
std::string escapeHtml(std::string_view text);

} // namespace bake
