#pragma once

#include "bake/Source.h"
#include "bake/site/Html.h"

namespace bake {

/// The campaign's winning programs as the body of a web page, in one language. It is made from the forms and words in
/// content/site/solutions, the game's own texts, and each level's map, information and solution.
class SolutionsPage {
public:
    /// `language` is "en", "ch" or "ct".
    SolutionsPage(Path content, std::string language);

    [[nodiscard]] std::string body() const;
    /// The game's texts and the page's own words, by their keys.
    [[nodiscard]] const Blanks& words() const { return words_; }

private:
    [[nodiscard]] std::string level(int number, const Path& folder) const;
    [[nodiscard]] std::string programs(const Path& solution) const;
    /// `lineNumber` counts on through nested lines.
    [[nodiscard]] std::string lines(engine::JsonView list, int& lineNumber) const;
    /// `kind` is the list's key in a program, "conds" or "comds".
    [[nodiscard]] std::string chips(engine::JsonView line, const std::string& kind) const;
    [[nodiscard]] std::string chip(engine::JsonView stored, const std::string& kind) const;
    [[nodiscard]] std::string route(std::string_view letters) const;

    Path content_;
    std::string language_;
    Blanks words_;
    engine::Json looks_;
    std::string levelForm_;
};

} // namespace bake
