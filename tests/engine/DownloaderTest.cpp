/*
 * Runs a Downloader against a local HTTP server and follows each task to its end. The fixture
 * notes every finished task in ended and every failure in errors, both under the task's
 * identifier, which is also its path on the server and its file name. Endings arrive while the
 * driver runs, so tests start downloads, wait for a number of endings and then compare results and
 * files.
 */
#include "engine/net/Downloader.h"
#include "engine/io/Files.h"
#include "support/Driver.h"
#include "support/HttpServer.h"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <map>

namespace vq::test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() { open({}); }

    // Replaces the downloader that the constructor made, so a test that needs other settings calls
    // this before it starts anything.
    void open(const DownloaderSettings& settings) {
        downloader = std::make_unique<Downloader>(settings);
        downloader->onSuccess = [this](const DownloadTask& task) { ended.push_back(task.identifier); };
        downloader->onError = [this](const DownloadTask& task, const DownloadError& error) {
            ended.push_back(task.identifier);
            errors[task.identifier] = error;
        };
    }

    void fetch(const std::string& name) { downloader->start({server.url() + "/" + name, stored(name), name}); }
    // The fixture never creates this folder, so a download has to do it.
    [[nodiscard]] std::string stored(const std::string& name) const { return folder.path() + "new/" + name; }
    [[nodiscard]] bool waitForEndings(std::size_t count) {
        // Accepts more endings than asked for, which is why tests step on afterwards and then
        // compare the exact count.
        return driver.waitInRealTime([&] { return ended.size() >= count; });
    }

    Driver driver;
    TempFolder folder;
    // Declared before the downloader, so it is still there when the downloader is destroyed.
    HttpServer server;
    std::unique_ptr<Downloader> downloader;
    std::vector<std::string> ended;
    std::map<std::string, DownloadError> errors;
};

TEST_F(DownloaderTest, StoresTheFileAndReportsProgress) {
    const std::string body(300'000, '\n');
    server.serve("/real", body);
    server.redirect("/moved", "/real");
    std::int64_t sum = 0;
    downloader->onProgress = [&](const DownloadTask&, std::int64_t fresh, std::int64_t soFar, std::int64_t expected) {
        // Holds only if each report counts fresh bytes once. The expected size is that of the
        // final file, not of the redirect on the way to it.
        EXPECT_EQ(sum += fresh, soFar);
        EXPECT_EQ(expected, std::ssize(body));
    };
    fetch("moved");
    ASSERT_TRUE(waitForEndings(1));
    driver.step(5);

    EXPECT_THAT(ended, testing::ElementsAre("moved"));
    EXPECT_EQ(sum, std::ssize(body));
    EXPECT_EQ(files::read(stored("moved")), body);
    EXPECT_THAT(files::list(stored("")), testing::ElementsAre("moved"));
}

TEST_F(DownloaderTest, EveryFailureEndsInOneErrorAndKeepsTheOldFile) {
    // Six tasks share two places, so most have to wait for another to end.
    open({.maxParallelTasks = 2, .maxBytes = 1000});
    server.serve("/broken", "sorry", 500);
    server.serve("/unchanged", "", 304);
    // At 800 bytes it stays under the limit of 1000, so it can fail only for being short. The next
    // one is over by a single byte.
    server.cutShort("/cut", std::string(800, 'x'));
    server.serve("/huge", std::string(1001, 'x'));
    // A server must not be able to send the downloader to a local file, even though such an
    // address is accepted when a task names it directly.
    server.redirect("/local", "file:///etc/passwd");
    using enum DownloadFailure;
    const std::map<std::string, std::pair<int, DownloadFailure>> expected{
        {"missing", {404, NOT_FOUND}},
        {"broken", {500, SERVER}},
        {"unchanged", {304, SERVER}},
        {"cut", {CURLE_PARTIAL_FILE, CUT_SHORT}},
        {"huge", {CURLE_FILESIZE_EXCEEDED, TOO_LARGE}},
        {"local", {CURLE_UNSUPPORTED_PROTOCOL, SERVER}}};
    for (const auto& [name, code] : expected) {
        files::write(stored(name), "old");
        fetch(name);
    }
    ASSERT_TRUE(waitForEndings(expected.size()));
    driver.step(5);

    EXPECT_EQ(ended.size(), expected.size());
    for (const auto& [name, result] : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errors[name].code, DownloadError::TRANSFER);
        EXPECT_EQ(errors[name].internalCode, result.first);
        EXPECT_EQ(errors[name].failure, result.second);
        EXPECT_NE(errors[name].message, "");
        EXPECT_EQ(files::read(stored(name)), "old");
    }
    // No partial file is left behind, least of all that of the endless one.
    EXPECT_THAT(files::list(stored("")),
                testing::ElementsAre("broken", "cut", "huge", "local", "missing", "unchanged"));
}

TEST_F(DownloaderTest, ASilentServerTimesOutAndOnlyThenFreesItsPlace) {
    // With one place, "next" cannot start before "silent" has timed out, which the order of the
    // endings shows. It is not served either, so no file is stored.
    open({.maxParallelTasks = 1, .timeout = 100ms});
    server.stall("/silent");
    fetch("silent");
    fetch("next");
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_THAT(ended, testing::ElementsAre("silent", "next"));
    EXPECT_EQ(errors["silent"].internalCode, CURLE_OPERATION_TIMEDOUT);
    EXPECT_EQ(errors["silent"].failure, DownloadFailure::NO_ANSWER);
    EXPECT_THAT(files::list(stored("")), testing::IsEmpty());
}

TEST_F(DownloaderTest, ReadsAFileAddressAndReportsAPathThatCannotBeWritten) {
    const std::string source = folder.write("source", "local bytes");
    // The query has to be ignored when the file is opened.
    std::string url = "file://" + source + "?a=1";
    // The folder's path may contain spaces, which an address must not. The loop ends because the
    // replacement contains none.
    for (std::size_t space; (space = url.find(' ')) != std::string::npos;)
        url.replace(space, 1, "%20");
    downloader->start({url, stored("copy"), "copy"});
    // Uses a regular file as if it were a folder, so the target cannot be created.
    downloader->start({url, source + "/below a file", "blocked"});
    downloader->start({url.substr(0, url.find('?')) + ".none", stored("none"), "none"});
    // Even failures that could be known at once are reported later, never from within start().
    EXPECT_THAT(ended, testing::IsEmpty());
    ASSERT_TRUE(waitForEndings(3));
    EXPECT_EQ(files::read(stored("copy")), "local bytes");
    EXPECT_EQ(errors["blocked"].code, DownloadError::STORAGE);
    EXPECT_EQ(errors["blocked"].failure, DownloadFailure::STORAGE);
    EXPECT_EQ(errors["none"].failure, DownloadFailure::NOT_FOUND);
}

TEST_F(DownloaderTest, MayBeDestroyedByAnyOfItsCallbacks) {
    server.serve("/a", "a");
    server.serve("/b", "b");
    server.stall("/silent");
    // One function for all three callbacks, whatever follows the task in their parameters. It goes
    // on to use its capture and the task after the reset, so the downloader must keep both alive
    // until the callback returns.
    const auto destroy = [this](const DownloadTask& task, const auto&...) {
        downloader.reset();
        ended.push_back(task.identifier);
    };
    const std::function<void()> setUps[] = {[&] { downloader->onSuccess = destroy; },
                                            [&] { downloader->onProgress = destroy; },
                                            [&] { downloader->onError = destroy, fetch("missing"); }};
    for (const auto& setUp : setUps) {
        ended.clear();
        downloader = std::make_unique<Downloader>();
        setUp();
        for (const char* name : {"a", "b", "silent"})
            fetch(name);
        ASSERT_TRUE(waitForEndings(1));
        // Gives the abandoned downloads time to report, which they must not do.
        driver.step(20);
        EXPECT_EQ(ended.size(), 1U);
        // What was abandoned leaves no partial file.
        EXPECT_THAT(files::list(stored("")), testing::Not(testing::Contains(testing::EndsWith(".tmp"))));
    }
}

} // namespace
} // namespace vq::test
