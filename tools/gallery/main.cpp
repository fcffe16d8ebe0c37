// Drives the real game offscreen and saves a picture of each thing worth looking at.

#include "ContactSheet.h"
#include "Gallery.h"
#include "host/Options.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

using namespace vq;

// Makes either contact sheets or tours: a single `--skeleton` is enough to skip all tours. A
// failed tour is noted and the rest still run, whereas an exception from a contact sheet ends the
// program through the outer handler.
int main(int argc, char** argv) try {
    std::string outFolder;
    std::string size = "1280x720";
    std::string only;
    std::vector<std::string> skeletons;
    test::DriverOptions options;

    CLI::App app("Saves a PNG of each screen, dialog and battlefield. Fails when a resource is missing.");
    app.add_option("OUT_FOLDER", outFolder, "Where the pictures go")->required();
    app.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "ch", "ct"}));
    // CLI11 takes an empty string from a check as acceptance and any other text as the error to
    // show.
    app.add_option("--size", size, "The window's size (1280x720)")->check([](const std::string& text) {
        return parseWindowSize(text) ? "" : "expected a size such as 1280x720";
    });
    app.add_option("--only", only, "Only the tours, or animations, whose name holds this text");
    app.add_option("--skeleton", skeletons, "Instead of the tours, the animations of these skeletons (anims/paotai)");
    CLI11_PARSE(app, argc, argv);
    options.pixels = parseWindowSize(size).value_or(options.pixels);

    bool failed = false;
    // Must be connected before the first game is launched and stay so until the end. A reported
    // problem stops nothing, but turns the exit status into a failure.
    const engine::Connection problems = test::EVENT_PROBLEM_IGNORED.listen([&](std::string_view) { failed = true; });
    for (const std::string& skeleton : skeletons)
        gallery::saveContactSheets(options, skeleton, only, outFolder);
    for (const gallery::Tour* tour : gallery::Tour::all()) {
        // An empty `only` matches each tour's name.
        if (!skeletons.empty() || tour->name.find(only) == std::string_view::npos)
            continue;
        try {
            // Each tour gets its own Gallery, which is destroyed with its game before the next
            // tour begins, even when the walk throws.
            gallery::Gallery gallery(outFolder, options);
            tour->walk(gallery);
        } catch (const std::exception& error) {
            fmt::print(stderr, "tour \"{}\": {}\n", tour->name, error.what());
            failed = true;
        }
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "gallery: {}\n", error.what());
    return EXIT_FAILURE;
}
