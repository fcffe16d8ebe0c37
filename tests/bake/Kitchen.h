/*
 * Gives a baker test its own source and output folders: write() adds sources, bake() runs the
 * chosen steps over them, and baked() lists what came out.
 */
#pragma once

#include "bake/Bake.h"
#include "bake/Steps.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace vq::test {

/// A content/ and a res/ of a test's own.
class Kitchen {
public:
    // Only content/ is created here; res/ is left to the bake.
    explicit Kitchen(std::vector<bake::Step> steps) : steps_(std::move(steps)) { create_directories(content()); }

    [[nodiscard]] bake::Path content() const { return folder_.path() + "content"; }
    [[nodiscard]] bake::Path res() const { return folder_.path() + "res"; }

    // It can be const, as it changes the disk and not the object.
    bake::Path write(const std::string& name, std::string_view text) const {
        return folder_.write("content/" + name, text);
    }

    bake::BakeResult bake() const { return bake::bakeAll(content(), res(), steps_); }

    [[nodiscard]] std::vector<std::string> baked() const {
        std::vector<std::string> names;
        for (const bake::Path& file : bake::filesBelow(res()))
            names.push_back(file.lexically_relative(res()));
        return names;
    }

private:
    TempFolder folder_;
    std::vector<bake::Step> steps_;
};

} // namespace vq::test
