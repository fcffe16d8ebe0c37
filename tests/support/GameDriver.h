#pragma once

#include "support/Driver.h"

#include <memory>

namespace vq {
class GameApplication;
}

namespace vq::test {

/// A `Driver` that has launched the real application, which therefore stands in its intro. A test plays on from there,
/// asks the router for a scene, or shows an empty one and puts what it tests on it.
class GameDriver : public Driver {
public:
    /// To begin with saves, write them to a `TempFolder` and name it in the options.
    explicit GameDriver(const DriverOptions& options = {});
    ~GameDriver() override;

    /// Ends the application as closing the window does, and launches it again on the same save folder.
    void relaunch();

    [[nodiscard]] GameApplication& application() const { return *application_; }

    /// The addresses handed to the browser since the last call.
    std::vector<std::string> takeOpenedPages();
    /// From now on no page that the game opens finds a browser.
    void removeBrowser();

private:
    class RecordingHost;

    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<GameApplication> application_;
};

} // namespace vq::test
