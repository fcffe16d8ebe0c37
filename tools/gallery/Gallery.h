#pragma once

#include "support/GameDriver.h"
#include "support/TestLevel.h"

#include <memory>
#include <string>
#include <vector>

namespace vq::gallery {

/// What a tour works with: the real game, in the language and size asked for, and a camera.
class Gallery {
public:
    Gallery(std::string outFolder, test::DriverOptions options);

    /// Launches the game afresh, on `dataFolder` or else on an empty save folder, and with `serverUrl` or else the
    /// baked site.
    test::GameDriver& launch(const std::string& dataFolder = {}, const std::string& serverUrl = {});

    /// Saves what is on show as `name`.png.
    void shot(std::string_view name);

    [[nodiscard]] const test::DriverOptions& options() const { return options_; }

private:
    std::string outFolder_;
    test::DriverOptions options_;
    std::unique_ptr<test::GameDriver> game_;
};

/// Installs `level` as the next battle, held for five minutes, so that its clock reads as a real level's does.
void installShownLevel(test::TestLevel level);

/// A walk through one part of the game. Each file in tours/ defines its own:
///
///     const Tour TITLE("title", [](Gallery& gallery) { gallery.launch().wait(5); gallery.shot("title"); });
struct Tour {
    using Walk = void (*)(Gallery&);

    Tour(std::string_view name, Walk walk);

    static std::vector<const Tour*>& all();

    std::string_view name;
    Walk walk;
};

} // namespace vq::gallery
