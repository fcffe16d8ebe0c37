#pragma once

/// A rig file of content/skeletons (docs/content-formats.md). Whatever is wrong with it is thrown.

#include "bake/skeleton/Score.h"

namespace bake {

class Rig {
public:
    /// A name, and the variables that the drawing gets under it.
    struct Variant {
        std::string name;
        Variables variables;
    };

    Rig(const Path& folder, const Path& file);

    [[nodiscard]] const Path& art() const { return art_; }
    /// The rig whose animations this one takes over, if any.
    [[nodiscard]] const std::optional<Path>& baseFile() const { return baseFile_; }
    /// The skeletons to make, named by their stem in res/. Never empty.
    [[nodiscard]] const std::vector<Variant>& outputs() const { return outputs_; }
    /// Never empty.
    [[nodiscard]] const std::vector<Variant>& skins() const { return skins_; }

    /// In the engine's terms, y upward.
    [[nodiscard]] std::optional<engine::Rect> box() const;
    [[nodiscard]] std::vector<engine::Bone> bones(std::span<const Figure::Part> parts) const;
    [[nodiscard]] std::vector<engine::SkeletonAnimation> animations(std::span<const Figure::Part> parts) const;

private:
    using Lines = std::vector<engine::JsonMember>;

    /// Appends the lines of an animation, after those of the animations that it is like.
    void collectLines(std::string_view animation, Lines& lines, int depth) const;
    [[nodiscard]] engine::SkeletonAnimation animationOf(std::string name, const Lines& lines,
                                                        std::span<const Figure::Part> parts) const;

    engine::Json json_;
    std::optional<Path> baseFile_;
    engine::Json base_;
    Path art_;
    std::vector<Variant> outputs_;
    std::vector<Variant> skins_;
    std::vector<std::string> skinNames_;
};

} // namespace bake
