/*
 * Starts and ends the program. `main()` parses the command line and either prints its message or
 * passes the options to `play()`, which checks the resources, fonts and save folder, opens the
 * window and runs the main loop. A check that fails ends the program with one line on stderr and a
 * failure code. The save folder is set and locked before the saved fullscreen choice is read.
 */
#include "core/DataManager.h"
#include "core/GameApplication.h"
#include "core/text/Fonts.h"
#include "engine/base/Strings.h"
#include "engine/input/EventPump.h"
#include "engine/io/Desktop.h"
#include "engine/io/Files.h"
#include "engine/io/FolderLock.h"
#include "engine/render/Window.h"
#include "engine/scene/FrameDriver.h"
#include "host/DesktopHost.h"
#include "host/MainLoop.h"
#include "host/Options.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace vq {
namespace {

int fail(std::string_view reason) {
    fmt::print(stderr, "voltarquine: {}\n", reason);
    return EXIT_FAILURE;
}

/// Why a save folder cannot be used, in plain words: a file where a folder should be is named as such.
std::string whyNotUsable(const std::string& folder, const std::error_code& error) {
    // Failures of the probing itself do not matter; the message reports the error that was passed
    // in.
    std::error_code ignored;
    // Climbs from the nearest folder until only the root is left. For "/a/b/saves/" it looks at
    // "/a/b/saves", since the parent of a path with a closing slash is the folder itself, then at
    // "/a/b" and "/a".
    for (std::filesystem::path path = std::filesystem::path(folder).parent_path(); path.has_relative_path();
         path = path.parent_path()) {
        if (std::filesystem::exists(path, ignored) && !std::filesystem::is_directory(path, ignored))
            return fmt::format("\"{}\" is a file, not a folder", path.string());
    }
    return fmt::format("cannot keep saves in \"{}\" ({})", folder, error.message());
}

int play(const Options& options) {
    const std::string resources = files::installFolder() + "res";
    if (!files::isFolder(resources))
        return fail(fmt::format("the game's resources are not in {}; ./play.sh builds them", resources));
    // res/fonts links to the system's fonts, which a removed package takes away.
    for (const FontFile& font : FONT_FILES) {
        if (!files::isFile(fmt::format("{}/{}", resources, font.name)))
            return fail(
                fmt::format("the font {} is missing; it comes with the package {}", font.installed, font.package));
    }

    std::string saves = options.dataFolder.value_or(desktop::dataFolder("voltarquine"));
    // A blank name that was given is told apart from a missing default folder, because the player
    // has to mend something different.
    if (options.dataFolder && trim(saves).empty())
        return fail("--data-dir names no folder; leave it out for the usual folder, or name one with --data-dir");
    if (saves.empty())
        return fail(
            "neither XDG_DATA_HOME nor HOME names an absolute folder for the saves; choose one with --data-dir");
    // Must come before the lock, which is taken on `files::writablePath()`.
    if (const std::error_code error = files::setWritablePath(saves))
        return fail(
            fmt::format("{}; choose another folder with --data-dir", whyNotUsable(files::writablePath(), error)));
    // Two games on one folder would overwrite each other's programs and undo records.
    const files::FolderLock savesInUse(files::writablePath());
    if (savesInUse.isTaken())
        return fail(fmt::format("another game is using the saves in \"{}\"; close it, or choose another folder with "
                                "--data-dir",
                                files::writablePath()));
    // Here no other game is in the way, but the lock could not be had; its own error says why.
    if (!savesInUse.isHeld())
        return fail(fmt::format("cannot keep saves in \"{}\" ({}); choose another folder with --data-dir",
                                files::writablePath(), std::generic_category().message(savesInUse.error())));

    EventPump::catchTermination();
    DesktopHost host(options.addresses, desktop::locale());
    // Declared empty and opened later: it has to outlive the application, yet opening it needs the
    // application's surface attributes.
    std::unique_ptr<Window> window;
    GameApplication application; // After the window, so that it ends first.

    std::string error;
    // Either source is enough for a full screen, so the command line can turn it on but not
    // override a saved choice to turn it off.
    window = Window::open({.title = GameApplication::NAME,
                           .size = options.size,
                           .fullScreen = options.fullscreen || DataManager::isFullscreenSaved(),
                           .surface = application.surfaceAttributes()},
                          error);
    if (!window)
        return fail(error);

    frameDriver().setFrameSize(window->pixelSize());
    application.launch();
    if (const std::optional<Image> icon = Image::load("icon.png"))
        window->setIcon(*icon);
    // The loop is a temporary, so it and its event callbacks into the application are gone before
    // the shutdown.
    MainLoop(application, *window, PlayTimer(options.playMinutes)).run();
    frameDriver().shutDown();
    // A lost window ends the loop just as a quit request does, so it is asked about here to report
    // a failure.
    return window->isLost() ? fail("the window was taken away") : EXIT_SUCCESS;
}

} // namespace
} // namespace vq

int main(int argc, char** argv) {
    const vq::CommandLine commandLine = vq::parseCommandLine(argc, argv);
    if (commandLine.options)
        return vq::play(*commandLine.options);
    // Help and the version go to stdout, where they can be piped; a mistake, with code 2, goes to
    // stderr.
    fmt::print(commandLine.exitCode == 0 ? stdout : stderr, "{}\n", commandLine.message);
    return commandLine.exitCode;
}
