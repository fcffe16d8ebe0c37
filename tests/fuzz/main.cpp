// One libFuzzer program for all targets: FUZZ_TARGET=name fuzz CORPUS_FOLDER [libFuzzer's options].
// Without FUZZ_TARGET it lists them. scripts/fuzz.sh runs them all.

#include "engine/io/Files.h"
#include "fuzz/Target.h"

#include <fmt/core.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace vq::fuzz {
namespace {

std::map<std::string_view, const Target*>& targets() {
    // A static inside the function is built on first use. The targets register from other source
    // files, whose initialization order is not fixed, so a plain global might not exist yet.
    static std::map<std::string_view, const Target*> all;
    return all;
}

const Target* chosen = nullptr;
test::BattleDriver* game = nullptr;

} // namespace

Target::Target(std::string_view name, Seeds seeds, Run run) : name(name), seeds(std::move(seeds)), run(std::move(run)) {
    // The table keeps a bare pointer, and a second target of the same name would replace the
    // first.
    targets()[name] = this;
}

std::vector<std::string> filesBelow(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().string().ends_with(suffix))
            contents.push_back(engine::files::read(entry.path().string()).value_or(""));
    return contents;
}

// The stream is a temporary, so it is closed and flushed by the end of its statement, before the
// game reads the file. Binary mode keeps every byte as it is.
void plant(const std::string& path, std::string_view input) {
    engine::files::createFolders(engine::files::folderOf(path));
    std::ofstream(path, std::ios::binary) << input;
}

void require(bool holds, const char* what) {
    if (!holds) {
        fmt::print(stderr, "Not true: {}\n", what);
        std::abort();
    }
}

} // namespace vq::fuzz

using namespace vq::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* name = std::getenv("FUZZ_TARGET");
    // The null test comes first because a string view cannot be made from null. At least one
    // argument is required, as the corpus folder is read from `(*argv)[1]` below.
    if (!name || !targets().contains(name) || *argc < 2) {
        for (const auto& [known, target] : targets())
            fmt::print("{}\n", known);
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    chosen = targets()[name];

    game = new vq::test::BattleDriver;
    // libFuzzer ends through `exit`, which would take the engine's statics from under the running game.
    std::atexit([] {
        // `_Exit` runs no further handlers or static destructors, so the leak check that normally
        // happens at exit is called by hand. It ends the process with an error itself if it finds
        // a leak.
        __lsan_do_leak_check();
        std::_Exit(EXIT_SUCCESS);
    });
    // When the first argument is not a folder, such as a single input to replay, no seeds are
    // written. Names come from the hash of the contents, so equal seeds share one file.
    if (const std::string corpus = (*argv)[1]; std::filesystem::is_directory(corpus))
        for (const std::string& seed : chosen->seeds())
            plant(fmt::format("{}/seed-{:x}", corpus, std::hash<std::string>{}(seed)), seed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run(*game, {reinterpret_cast<const char*>(data), size});
    game->step();
    // The results are dropped on purpose of the check: a problem that the game reports is an
    // acceptable answer to a bad input, while a crash or a failed `require` is not.
    game->takeProblems();
    game->takeSounds();
    return 0;
}
