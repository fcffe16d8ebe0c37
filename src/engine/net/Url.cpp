/*
 * Percent-encodes paths for use in addresses, and resolves `file:` addresses against the files on
 * disk.
 */
#include "engine/net/Url.h"

#include "engine/io/Files.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace engine {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

bool isUnreserved(char byte) {
    const auto within = [byte](char first, char last) { return byte >= first && byte <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') ||
           std::string_view("/-._~").find(byte) != std::string_view::npos;
}

std::string unescape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> plain(curl_easy_unescape(nullptr, text.c_str(), 0, nullptr),
                                                            curl_free);
    return plain ? plain.get() : "";
}

} // namespace

std::string escapeUrlPath(std::string_view path) {
    std::string escaped;
    // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast keeps bytes above 127 from
    // being formatted as negative numbers.
    for (const char byte : path)
        escaped += isUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return escaped;
}

std::string servedFileUrl(const std::string& url) {
    if (!url.starts_with(FILE_SCHEME))
        return url;
    const std::string file = url.substr(0, url.find('?'));
    const std::string index = file + (file.ends_with('/') ? "" : "/") + "index.html";
    return files::isFile(unescape(index.substr(FILE_SCHEME.size()))) ? index : file;
}

} // namespace engine
