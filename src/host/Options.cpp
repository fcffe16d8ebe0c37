/*
 * Turns the command line into either the options to play with or an exit code and a message to
 * print. The parser writes into one local `Options`, whose defaults stand for whatever is left
 * out. Sizes, addresses and minutes are checked during the parse, so a bad value surfaces as a
 * parse error.
 */
#include "host/Options.h"

#include "engine/base/Strings.h"
#include "engine/io/Desktop.h"
#include "engine/io/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace engine;

namespace vq {
namespace {

constexpr int SMALLEST_SIDE = 240;
constexpr int LARGEST_SIDE = 8192;
constexpr int LONGEST_PLAY_MINUTES = 24 * 60;

// The parser library takes an empty string as approval. Asking `parseWindowSize()` itself keeps
// the check and the later conversion in agreement.
std::string checkSize(const std::string& text) {
    if (parseWindowSize(text))
        return {};
    return fmt::format("expected a landscape size such as 1280x720, each side from {} to {}", SMALLEST_SIDE,
                       LARGEST_SIDE);
}

std::string tidyAddress(std::string& url) {
    while (url.ends_with('/'))
        url.pop_back();
    const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file:///");
    return known ? "" : "expected an address that begins with http://, https:// or file:///";
}

} // namespace

WebAddresses Options::defaultWebAddresses() {
    const std::string site = desktop::fileUrl(files::installFolder() + "res/site");
    // Each address falls back on its own, so a build may set one and leave the others to the local
    // site.
    const auto orSite = [&](const std::string& setting) { return setting.empty() ? site : setting; };
    return {orSite(VQ_LEVEL_SERVER_URL), orSite(VQ_PRIVACY_PAGE_URL), orSite(VQ_SUPPORT_PAGE_URL)};
}

std::optional<Size> parseWindowSize(std::string_view text) {
    const std::vector<std::string_view> sides = split(text, 'x');
    // The character test keeps out signs and spaces, and "1280x720x2" fails because it splits into
    // three parts.
    if (sides.size() != 2 || text.find_first_not_of("0123456789x") != text.npos)
        return std::nullopt;
    const int width = leadingInt(sides[0]);
    const int height = leadingInt(sides[1]);
    // These three tests bound both sides, since the height is at most the width: 240x240 passes,
    // 720x1280 does not.
    if (height < SMALLEST_SIDE || width < height || width > LARGEST_SIDE)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

CommandLine parseCommandLine(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Program robots with chips and watch them fight.", "voltarquine");
    app.set_version_flag("--version", "Voltarquine " VQ_VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseWindowSize(text); },
           "Size of the window (1280x720, or less to fit the screen)")
        ->type_name("WxH")
        ->check(checkSize);
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
           "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
           "Keep the saves in this folder")
        ->type_name("FOLDER");

    const auto addAddress = [&](const std::string& name, std::string& address, const std::string& help) {
        // A transform rather than a check, because the tidied text must replace what the player
        // typed.
        app.add_option(name, address, help)->type_name("URL")->transform(CLI::Validator(tidyAddress, ""));
    };
    addAddress("--level-server", options.addresses.levelServerUrl, "Where player levels come from");
    addAddress("--privacy-page", options.addresses.privacyPageUrl, "Where the privacy policy and the terms are");
    addAddress("--support-page", options.addresses.supportPageUrl, "Where the solutions page is");
    // The range starts at 1, so "no limit" is chosen by leaving the option out, which keeps the
    // default of 0.
    app.add_option("--play-minutes", options.playMinutes, "Return to the title after this much play")
        ->type_name("N")
        ->check(CLI::Range(1, LONGEST_PLAY_MINUTES).description(""));

    // Help and version are also parse errors to the library, so their handlers must stand before
    // the general one.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, std::string(trim(app.help()))};
    } catch (const CLI::CallForVersion& version) {
        return {std::nullopt, 0, version.what()};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, 2, fmt::format("voltarquine: {} (see --help)", error.what())};
    }
    return {options};
}

} // namespace vq
