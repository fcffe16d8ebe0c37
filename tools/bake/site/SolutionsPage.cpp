/*
 * Builds a web page by filling forms with ever smaller pieces of markup. The constructor loads
 * what the levels share: the words, the looks of the chips and the level form. From there body
 * goes through the level folders, level fills one form, programs groups the robots, and lines,
 * chips and chip turn a stored program into nested lists. Words are escaped as they are loaded,
 * because fillIn inserts text as it stands. A missing word or look raises an exception instead of
 * leaving a gap.
 */
#include "bake/site/SolutionsPage.h"

#include "bake/site/MapSketch.h"
#include "engine/base/Strings.h"
#include "engine/text/NumberUnits.h"

#include <fmt/core.h>

using engine::Json;
using engine::JsonView;

namespace bake {
namespace {

/// The keys of the operators' texts, by their stored numbers.
constexpr const char* OPERATORS[] = {"OP_LESS_THAN",     "OP_GREATER_THAN", "OP_LESS_OR_EQ",
                                     "OP_GREATER_OR_EQ", "OP_EQUAL",        "OP_NOT_EQUAL"};
/// The keys of the texts that follow a number on a chip.
constexpr const char* UNITS[] = {"SECOND", "OCLOCK"};
constexpr char LOOP_MARK = '&';
constexpr std::string_view ROBOT_PREFIX = "robot_";

} // namespace

// content_ is declared first in the class, so it is ready when looks_ and levelForm_ are read
// through it.
SolutionsPage::SolutionsPage(Path content, std::string language)
    : content_(std::move(content)), language_(std::move(language)),
      looks_(readJson(content_ / "site/solutions/chips.json")),
      levelForm_(readFile(content_ / "site/solutions/level.html")) {
    const Json texts = readJson(content_ / "texts/langs" / (language_ + ".json"));
    for (const auto& [key, text] : texts.root().members())
        words_.emplace(key, escapeHtml(text.asString()));
    // emplace keeps an entry that is already there, so a game text wins over a page word with the
    // same key.
    const Json own = readJson(content_ / "site/solutions/words.json");
    for (const auto& [key, translations] : own.root().members())
        words_.emplace(key, escapeHtml(translations[language_].asString()));
}

std::string SolutionsPage::body() const {
    Blanks blanks = words_;
    std::string& index = blanks["index"];
    std::string& levels = blanks["levels"];
    // Keyed by number, so that level 2 comes before level 10. std::size counts the literal's
    // closing null, so substr drops 6 characters: "level" and the one after it.
    std::map<int, Path> folders;
    for (const Path& map : filesBelow(content_ / "levels", "map.tmx"))
        folders[engine::leadingInt(map.parent_path().filename().string().substr(std::size("level")))] =
            map.parent_path();
    for (const auto& [number, folder] : folders) {
        index += fmt::format(R"(<a href="#level-{0}">{0:02}</a>)", number);
        levels += level(number, folder);
    }
    return fillIn(readFile(content_ / "site/solutions/page.html"), blanks);
}

std::string SolutionsPage::level(int number, const Path& folder) const {
    const Json info = readJson(folder / fmt::format("info_{}.json", language_));
    Blanks blanks = words_;
    // These values replace a word of the same key, in this level's copy of the words only.
    for (const char* field : {"name", "task", "hint"})
        blanks[field] = escapeHtml(info[field].asString());
    blanks["number"] = std::to_string(number);
    // The sketch and the listings are markup already, so they go in unescaped.
    blanks["map"] = sketchMap(folder / "map.tmx");
    blanks["programs"] = programs(folder / "solution");
    return fillIn(levelForm_, blanks);
}

std::string SolutionsPage::programs(const Path& solution) const {
    // Robots that run the same program share its listing.
    std::map<int, std::string> listings;
    for (const Path& file : filesBelow(solution, "ai_1.json")) {
        const Json program = readJson(file);
        const int robot = engine::leadingInt(file.parent_path().filename().string().substr(ROBOT_PREFIX.size()));
        // Numbering starts again for each robot, so equal programs give equal text and can be
        // grouped below.
        int lineNumber = 0;
        try {
            listings[robot] = lines(program["ai"], lineNumber);
        } catch (const std::exception& error) {
            throw BakeError(file, error.what());
        }
    }

    std::string html = exists(solution / "input.txt") ? fmt::format("<p>{}</p>\n", words_.at("steer")) : "";
    while (!listings.empty()) {
        // A copy, since erase_if removes the entry it came from while still comparing with it. If
        // robots 1 and 3 share a program and 2 has another, the headings show 1 and 3, then 2.
        const std::string listing = listings.begin()->second;
        std::string robots;
        for (const auto& [robot, text] : listings)
            if (text == listing)
                robots += fmt::format("<b>{}</b>", robot);
        std::erase_if(listings, [&](const auto& entry) { return entry.second == listing; });
        html += fmt::format("<h3>{} {}</h3>\n{}", words_.at("robot"), robots, listing);
    }
    return html;
}

std::string SolutionsPage::lines(JsonView list, int& lineNumber) const {
    std::string html;
    for (const JsonView line : list.items()) {
        const int number = ++lineNumber;
        html += fmt::format(R"(<li><div class="line"><i>{}</i>{}{}</div>)", number, chips(line, "conds"),
                            chips(line, "comds"));
        html += lines(line["children"], lineNumber) + "</li>\n";
    }
    return html.empty() ? html : "<ol class=\"program\">\n" + html + "</ol>\n";
}

std::string SolutionsPage::chips(JsonView line, const std::string& kind) const {
    std::string html;
    for (const JsonView stored : line[kind].items())
        html += chip(stored, kind);
    return html.empty() ? html : fmt::format(R"(<span class="{}"><em>{}</em>{}</span>)", kind, words_.at(kind), html);
}

std::string SolutionsPage::chip(JsonView stored, const std::string& kind) const {
    const int id = stored["cid"].asInt();
    const int param = stored["param"].asInt();
    // A look for the exact mode comes first: cid 5 with param 2 tries "5/2" and then "5".
    const JsonView modeLook = looks_[kind][fmt::format("{}/{}", id, param)];
    const JsonView look = modeLook.exists() ? modeLook : looks_[kind][std::to_string(id)];
    // A negative number becomes a huge unsigned one, so the single comparison below refuses it
    // too.
    const auto op = static_cast<std::size_t>(stored["op"].asInt());
    if (!look.exists() || op >= std::size(OPERATORS))
        throw std::runtime_error("site/solutions/chips.json has no look for " + stored.text());

    const std::string data = stored["data"].asString();
    // The blanks are filled whatever the chip is; the look's "value" form picks the ones it needs.
    Blanks blanks = words_;
    blanks["op"] = words_.at(OPERATORS[op]);
    blanks["param"] = std::to_string(param);
    // A direction is an hour of the clock, and straight ahead is 12 rather than 0.
    blanks["hour"] = std::to_string(param == 0 ? 12 : param);
    blanks["route"] = route(data);
    blanks["state"] = words_.at(data == "0" ? "OFF" : "ON");
    for (const char* unit : UNITS)
        blanks[unit] = engine::unitAfterNumber(words_.at(unit));
    return fmt::format(R"(<span class="chip"><img src="chips/{}.png" alt=""><span>{}<b>{}</b></span></span>)",
                       look["sign"].asString(), words_.at(look["name"].asString()),
                       fillIn(look["value"].asString(), blanks));
}

std::string SolutionsPage::route(std::string_view letters) const {
    std::string text;
    // "AB&" becomes A › B › and the word for LOOP.
    for (const char& letter : letters)
        text += (text.empty() ? "" : " › ") + (letter == LOOP_MARK ? words_.at("LOOP") : escapeHtml({&letter, 1}));
    return text;
}

} // namespace bake
