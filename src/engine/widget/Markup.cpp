/*
 * Parses tagged text as XML and flattens it into a list of runs, each with its complete style.
 * Styles are passed down by value, so the end of a tag brings the outer style back by itself. Text
 * that does not parse or nests too deeply comes back as one run in the base style, with its tags
 * visible.
 */
#include "engine/widget/Markup.h"

#include "engine/base/ColorText.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <pugixml.hpp>

namespace engine {

namespace {

constexpr std::size_t MAX_BYTES = 32 << 10;
constexpr int MAX_DEPTH = 32;
constexpr int MAX_IMAGES = 64;
constexpr float MIN_FONT_SIZE = 4;
constexpr float MAX_FONT_SIZE = 160;
constexpr float MAX_IMAGE_SIDE = 2048;

class MarkupReader {
public:
    /// False when the tags nest too deeply.
    bool readChildren(pugi::xml_node parent, const TextStyle& style, int depth) {
        // The wrapper is read at depth 0 and its content at 1, so text may stand inside 31 nested
        // tags; a 32nd fails.
        if (depth > MAX_DEPTH)
            return false;
        for (const pugi::xml_node node : parent.children()) {
            const std::string_view tag = node.name();
            if (node.type() != pugi::node_element)
                addText(node.value(), style);
            else if (tag == "br")
                runs.push_back({"\n", style});
            else if (tag == "img")
                addImage(node, style);
            else if (!readChildren(node, styleInside(node, style), depth + 1))
                return false;
        }
        return true;
    }

    std::vector<MarkupRun> runs;

private:
    // An unknown tag changes nothing, but its content is still read.
    static TextStyle styleInside(pugi::xml_node element, TextStyle style) {
        const std::string_view tag = element.name();
        style.bold |= tag == "b";
        style.italic |= tag == "i";
        style.underline |= tag == "u";
        if (tag != "font")
            return style;
        if (const char* face = element.attribute("face").value(); files::staysInside(face))
            style.font = face;
        // An inherited size is clamped too. A size of 500 gives 160, and 1 gives 4.
        style.size =
            std::clamp(leadingFloat(element.attribute("size").value(), style.size), MIN_FONT_SIZE, MAX_FONT_SIZE);
        style.color = parseColor(element.attribute("color").value()).value_or(style.color);
        return style;
    }

    void addText(std::string_view text, const TextStyle& style) {
        // A line end between two tags, or just after a break, only lays out the source.
        const bool afterBreak = runs.empty() || runs.back().text.ends_with('\n');
        // After a break, "\n  Hello" becomes "Hello". After "abc", a blank "\n  " is dropped
        // whole, but "\n  more" is kept as it is.
        if (text.starts_with('\n') && (afterBreak || trim(text).empty()))
            text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
        if (!text.empty())
            runs.push_back({std::string(text), style});
    }

    void addImage(pugi::xml_node element, const TextStyle& style) {
        const auto side = [&](const char* name) {
            return std::clamp(leadingFloat(element.attribute(name).value()), 0.0f, MAX_IMAGE_SIDE);
        };
        const char* file = element.attribute("src").value();
        // Only accepted paths are counted; the 65th image is left out.
        if (files::staysInside(file) && images_++ < MAX_IMAGES)
            runs.push_back({{}, style, file, {side("width"), side("height")}});
    }

    int images_ = 0;
};

} // namespace

std::vector<MarkupRun> parseMarkup(std::string_view markup, const TextStyle& base) {
    markup = markup.substr(0, MAX_BYTES);
    pugi::xml_document document;
    // XML needs a single root element, which plain text lacks.
    const std::string wrapped = "<markup>" + std::string(markup) + "</markup>";
    MarkupReader reader;
    // `parse_ws_pcdata` keeps the blank between two tags, as in "<b>a</b> <i>b</i>", which the
    // default would drop.
    if (document.load_buffer(wrapped.data(), wrapped.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                             pugi::encoding_utf8) &&
        reader.readChildren(document, base, 0))
        return std::move(reader.runs);
    return {{std::string(markup), base}};
}

} // namespace engine
