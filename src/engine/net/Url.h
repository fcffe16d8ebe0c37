#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `path` as it stands in an address: every byte but letters, digits and "/-._~" is percent-encoded.
std::string escapeUrlPath(std::string_view path);

/// Does for a `file:` address what a web server would: leaves out the query, and leads from a folder to its
/// "index.html" when it has one. Any other address stays as it is.
std::string servedFileUrl(const std::string& url);

} // namespace engine
