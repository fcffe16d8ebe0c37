#include "engine/io/Files.h"
#include "host/Options.h"
#include "support/Folders.h"
#include "support/SmallDisk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace vq;
using namespace engine;
using testing::HasSubstr;

namespace {

CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "voltarquine");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

struct Outcome {
    int exitCode;
    std::string errors;
};

/// Runs a shell command in which $GAME is the real program, with saves and stderr in a folder of its own.
Outcome run(const std::string& command) {
    const test::TempFolder folder;
    const int status =
        std::system(fmt::format("cd '{}' && GAME='{}bin/voltarquine' && export XDG_DATA_HOME=\"$PWD\" && "
                                "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && {{ {}; }} 2>errors",
                                folder.path(), files::installFolder(), command)
                        .c_str());
    return {WEXITSTATUS(status), files::read(folder.path() + "errors").value_or("")};
}

} // namespace

TEST(Options, OverrideTheDefaults) {
    const CommandLine line = parse({"--size", "1024x768", "--level-server", "https://levels.example/", "--fullscreen"});
    ASSERT_TRUE(line.options);
    EXPECT_EQ(line.options->size, (Size{1024, 768}));
    EXPECT_TRUE(line.options->fullscreen);
    EXPECT_EQ(line.options->addresses.levelServerUrl, "https://levels.example");
    EXPECT_EQ(line.options->addresses.supportPageUrl, Options::defaultWebAddresses().supportPageUrl);
}

TEST(Host, SaysInOneLineWhyItCannotStart) {
    const std::pair<const char*, const char*> cases[] = {
        {"\"$GAME\" --wings", "--wings"},
        {"\"$GAME\" --size 12x", "--size"},
        {"\"$GAME\" --level-server ftp://levels.example", "--level-server"},
        {"\"$GAME\" --play-minutes 0", "--play-minutes"},
        {"\"$GAME\" --data-dir /dev/null/saves", "--data-dir"},
        {"timeout 20 \"$GAME\"", "display"},
        {"mkdir bin && cp \"$GAME\" bin && bin/voltarquine", "resources"},
        {"mkdir bin && cp \"$GAME\" bin && cp -rs \"${GAME%/bin/voltarquine}/res\" res && "
         "ln -sfn /nowhere/NotoSansCJK-Bold.ttc res/fonts/title_ch.ttf && bin/voltarquine",
         "the font NotoSansCJK-Bold.ttc is missing; it comes with the package fonts-noto-cjk"},
    };
    for (const auto& [command, reason] : cases) {
        const Outcome outcome = run(command);
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(reason)) << command;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(Host, TakesAnEmptyOrRelativeFolderVariableForAnUnsetOne) {
    for (const char* variables : {"HOME= XDG_DATA_HOME=", "HOME=home XDG_DATA_HOME=", "HOME= XDG_DATA_HOME=data"}) {
        // Nothing is made in the folder that the game was started from.
        const Outcome unset = run(fmt::format(
            "mkdir home data && {} \"$GAME\"; echo \"exit $?\" >&2; find home data -mindepth 1 >&2", variables));
        EXPECT_EQ(unset.errors, "voltarquine: neither XDG_DATA_HOME nor HOME names an absolute folder for the saves; "
                                "choose one with --data-dir\nexit 1\n")
            << variables;
    }

    for (const char* data : {"XDG_DATA_HOME=", "XDG_DATA_HOME=data"}) {
        const Outcome home = run(fmt::format("HOME=\"$PWD\" {} timeout 20 \"$GAME\"; "
                                             "test -d .local/share/voltarquine && echo 'saves in the home folder' >&2",
                                             data));
        EXPECT_THAT(home.errors, HasSubstr("display"));
        EXPECT_THAT(home.errors, HasSubstr("saves in the home folder"));
    }
}

TEST(Host, RefusesASaveFolderThatIsNoneOrCannotBeUsedAndSaysWhy) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"\"$GAME\" --data-dir ''", "voltarquine: --data-dir names no folder; ", ""},
        {"\"$GAME\" --data-dir '   '", "voltarquine: --data-dir names no folder; ", ""},
        {"HOME=/proc/1 XDG_DATA_HOME= \"$GAME\"",
         "voltarquine: cannot keep saves in \"/proc/1/.local/share/voltarquine/\" (", ""},
        {"touch file && \"$GAME\" --data-dir file/saves", "voltarquine: \"/", "/file\" is a file, not a folder; "},
        {"touch file && \"$GAME\" --data-dir file", "voltarquine: \"/", "/file\" is a file, not a folder; "},
    };
    for (const auto& [command, line, reason] : cases) {
        const Outcome outcome = run(fmt::format("{}; echo \"exit $?\" >&2; find . -mindepth 1 -type d >&2", command));
        EXPECT_THAT(outcome.errors, testing::StartsWith(line)) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(reason)) << command;
        EXPECT_THAT(outcome.errors, testing::EndsWith("--data-dir\nexit 1\n")) << command;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 2) << outcome.errors;
    }
}

TEST(Host, OneSaveFolderServesOneGameUntilItEnds) {
    // The first game runs on an offscreen window; the second finds its saves taken and says so. Once the first is
    // killed, the third gets as far as the missing display. The wait for the first to hold the lock reads the
    // system's list of locks, since taking the lock to see would now and then keep the first game from it.
    const Outcome outcome =
        run("mkdir saves && { SDL_VIDEODRIVER=offscreen \"$GAME\" --data-dir saves 2>/dev/null & "
            "first=$!; for i in $(seq 600); do awk -v p=$first '$2 == \"FLOCK\" && $5 == p' /proc/locks | grep -q . "
            "&& break; sleep 0.05; done; "
            "\"$GAME\" --data-dir saves; echo \"second: $?\" >&2; kill -9 $first; { wait $first; } 2>/dev/null; "
            "timeout 20 \"$GAME\" --data-dir saves; }");
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("voltarquine: another game is using the saves in [^\n]*saves/\"; "
                                                      "close it, or choose another folder with --data-dir\n"
                                                      "second: 1\n[^\n]*display[^\n]*\n"));
}

TEST(Host, SaysInOneLineOfItsOwnThatItPlaysSilent) {
    // A device that no machine has, so that the sound library fails as it does where there is no sound card.
    const Outcome outcome = run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=hw:97 timeout 5 \"$GAME\"");
    EXPECT_EQ(outcome.errors, "voltarquine: no sound device answers, so the game plays silent\n");
}

TEST(Host, EndsWithoutWaitingOnATerminationSignalAndItsLastLineSaysWhatWasLost) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    const test::TempFolder folder;
    const test::SmallDisk disk(folder.path() + "saves/", 512);
    if (!disk.isMounted())
        GTEST_SKIP() << test::SmallDisk::WHY_NOT_MOUNTED;
    disk.fillUpTo(0);

    // On a window of its own, the terms are accepted on a full disk, so that the privacy choice waits to be written;
    // then the game is ended one way or another, while its question about what would be lost is up or before.
    const std::pair<const char*, const char*> waysOut[] = {
        {"a termination signal while the question is up", "xdotool mousemove 1200 80 click 1; sleep 1; kill -TERM $g"},
        // A press in the moment after a box went is not heard, and a loaded machine stretches that moment: the
        // player presses again.
        {"Quit anyway", "for i in $(seq 6); do xdotool mousemove 1200 80 click 1; sleep 1.5; "
                        "xdotool mousemove 755 464 click 1; sleep 1; kill -0 $g 2>/dev/null || break; done"},
        {"a termination signal", "kill -TERM $g"},
        {"the window taken away", "xdotool search --name '^Voltarquine$' windowclose"},
    };
    for (const auto& [way, leave] : waysOut) {
        const Outcome outcome = run(fmt::format(
            "Xvfb -displayfd 3 -screen 0 1280x720x24 3>display 2>/dev/null & x=$!; "
            "for i in $(seq 100); do test -s display && break; sleep 0.1; done; export DISPLAY=:$(cat display); "
            "\"$GAME\" --data-dir '{}saves' 2>log & g=$!; "
            "timeout 20 xdotool search --sync --name '^Voltarquine$' >/dev/null; "
            "for i in $(seq 40); do grep -q 'privacy.flg cannot be written' log && break; "
            "xdotool mousemove 755 598 click 1; sleep 0.5; done; "
            "xdotool mousemove 640 464 click 1; sleep 2; {}; "
            "for i in $(seq 50); do kill -0 $g 2>/dev/null || break; sleep 0.1; done; "
            "kill -0 $g 2>/dev/null && echo 'still running' >&2 && kill -9 $g; wait $g; "
            "kill $x; tail -n 1 log >&2",
            folder.path(), leave));
        EXPECT_EQ(outcome.errors, "voltarquine: the game ended before it could save the privacy choice, so that is "
                                  "lost (No space left on device)\n")
            << way;
    }
}
