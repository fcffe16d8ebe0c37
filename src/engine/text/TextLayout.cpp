#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>

namespace engine {
namespace {

/// Forgives rounding, so that a text given its own width as its area does not wrap.
constexpr float FIT_TOLERANCE = 0.01f;
/// A box wraps as a Chinese character does.
constexpr char32_t BOX_CHARACTER = U'\u56D7';

/// A character or a box, measured.
struct Item {
    char32_t character = 0;
    const TextSpan* span = nullptr;
    Font* font = nullptr; ///< Null for what has no glyph.
    unsigned glyph = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
};

struct Line {
    std::span<const Item> items;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

float sizeOf(const TextStyle& style) {
    return style.size > 1 ? std::min(style.size, TextLayout::MAX_FONT_SIZE) : 1;
}

void findGlyph(Item& item, Font& font) {
    item.font = &font;
    item.glyph = font.glyphOf(item.character);
    if (Font* fallback = item.glyph == Font::NO_GLYPH ? Font::load({}) : nullptr) {
        item.font = fallback;
        item.glyph = fallback->glyphOf(item.character);
    }
}

void measureCharacters(const Item& blank, Font& font, std::vector<Item>& items) {
    const TextStyle& style = blank.span->style;
    const float size = sizeOf(style);
    for (const char32_t character : decodeUtf8(blank.span->text)) {
        Item item = blank;
        item.character = character == U'\t' ? U' ' : character;
        if (item.character >= U' ') {
            findGlyph(item, font);
            item.advance = (item.font->advance(item.glyph) + (style.bold ? Font::BOLD_GAIN : 0)) * size;
            if (!items.empty() && items.back().span == item.span && items.back().font == item.font)
                items.back().advance += item.font->kerning(items.back().glyph, item.glyph) * size;
        } else if (character != U'\n') {
            continue;
        }
        items.push_back(item);
    }
}

std::vector<Item> measure(std::span<const TextSpan> spans) {
    std::vector<Item> items;
    for (const TextSpan& span : spans) {
        Font* font = span.box || !span.text.empty() ? Font::load(span.style.font) : nullptr;
        // The line's height comes from the chosen font even for borrowed glyphs, so mixed lines stay evenly spaced.
        Item item{.span = &span};
        if (font) {
            item.ascent = font->ascent() * sizeOf(span.style);
            item.descent = font->descent() * sizeOf(span.style);
        }
        if (span.box) {
            const float middle = (item.ascent - item.descent) / 2;
            const float half = span.box->height / 2;
            items.push_back({BOX_CHARACTER, &span, nullptr, 0, span.box->width, half + middle, half - middle});
        } else if (font) {
            measureCharacters(item, *font, items);
        }
    }
    return items;
}

/// The style that most of the characters have: that of the body, against which a highlighted term stands out.
const TextStyle* bodyStyle(std::span<const Item> items) {
    std::vector<std::pair<const TextStyle*, std::size_t>> counts;
    for (const Item& item : items) {
        const TextStyle& style = item.span->style;
        const auto found = std::ranges::find_if(counts, [&](const auto& count) { return *count.first == style; });
        if (found == counts.end())
            counts.emplace_back(&style, 1);
        else
            ++found->second;
    }
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const TextStyle*, std::size_t>::second);
    return most == counts.end() ? nullptr : most->first;
}

/// Whether a highlighted text is a phrase of several clauses rather than a term.
bool holdsClauses(std::string_view text) {
    return std::ranges::any_of(std::initializer_list<std::string_view>{"，", "。", "；", "：", "、", "！", "？"},
                               [&](std::string_view mark) { return text.find(mark) != std::string_view::npos; });
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

/// How many Chinese characters after a number go with it, as in 「3 向我的右侧」 or 「12点钟」, unless punctuation
/// comes first.
constexpr int NUMBER_WORD_LENGTH = 5;

/// Whether the Chinese character at `next` follows a number, with only spaces between.
bool followsNumber(std::span<const Item> items, std::size_t next) {
    if (!isChineseCharacter(items[next].character))
        return false;
    std::size_t i = next;
    while (i > 0 && isBlankCharacter(items[i - 1].character))
        --i;
    return i > 0 && isDigit(items[i - 1].character);
}

/// For each item, whether a break before it would split what belongs together: a Chinese term in brackets, such as
/// 「路點距離」, one set in a style of its own that holds no more than a phrase, or a number and the Chinese word that
/// it counts. A space inside a term still breaks as usual, so that a quotation or a highlight in English wraps as any
/// other text; a bracket left open ends with its paragraph.
std::vector<std::uint8_t> findTermInsides(std::span<const Item> items) {
    std::vector<std::uint8_t> inside(items.size());
    const TextStyle* body = bodyStyle(items);
    int depth = 0;
    int numberWordLeft = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t character = items[i].character;
        const TextSpan& span = *items[i].span;
        const bool inHighlight =
            i > 0 && items[i - 1].span == &span && !span.box && body && span.style != *body && !holdsClauses(span.text);
        if (followsNumber(items, i))
            numberWordLeft = NUMBER_WORD_LENGTH;
        const bool inNumberWord = numberWordLeft > 0 && isChineseCharacter(character);
        numberWordLeft = inNumberWord ? numberWordLeft - 1 : 0;
        inside[i] = ((depth > 0 || inHighlight) && i > 0 && !isBlankCharacter(items[i - 1].character)) || inNumberWord;
        if (character == U'\n')
            depth = 0;
        else if (opensTerm(character))
            ++depth;
        else if (closesTerm(character))
            depth = std::max(0, depth - 1);
    }
    return inside;
}

/// How many of the items go on the line that they begin; at least one. A line ends inside a bracketed term only when
/// it could otherwise end no later than halfway.
std::size_t countFitting(std::span<const Item> items, std::span<const std::uint8_t> termInsides, float maxWidth) {
    std::size_t lastBreak = 0;
    std::size_t lastTermBreak = 0;
    float widthAtBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const char32_t character = items[i].character;
        if (character == U'\n')
            return i + 1;
        if (i > 0 && canBreakBetween(items[i - 1].character, character)) {
            if (termInsides[i]) {
                lastTermBreak = i;
            } else {
                lastBreak = i;
                widthAtBreak = width;
            }
        }
        width += items[i].advance;
        if (i == 0 || maxWidth <= 0 || width <= maxWidth + FIT_TOLERANCE || isBlankCharacter(character))
            continue;
        if (lastBreak > 0 && (lastBreak > lastTermBreak || widthAtBreak >= maxWidth / 2))
            return lastBreak;
        if (lastTermBreak > 0)
            return lastTermBreak;
        return i > 1 && isClosingPunctuation(character) ? i - 1 : i;
    }
    return items.size();
}

float widthOf(std::span<const Item> items) {
    float width = 0;
    for (const Item& item : items)
        width += item.advance;
    return width;
}

Line makeLine(std::span<const Item> items, float maxWidth, bool isLast) {
    Line line;
    for (const Item& item : items) {
        line.ascent = std::max(line.ascent, std::round(item.ascent));
        line.descent = std::max(line.descent, std::round(item.descent));
    }
    // Spaces at the very end count while they fit: a caret stands after them.
    const bool keepsSpaces = isLast && (maxWidth <= 0 || widthOf(items) <= maxWidth);
    while (!items.empty() &&
           (items.back().character == U'\n' || (!keepsSpaces && isBlankCharacter(items.back().character))))
        items = items.first(items.size() - 1);
    line.items = items;
    line.width = widthOf(items);
    return line;
}

/// What a line counts as its characters: neither spaces nor punctuation.
std::size_t countCharacters(std::span<const Item> items) {
    return static_cast<std::size_t>(std::ranges::count_if(items, [](const Item& item) {
        return item.character != U'\n' && !isBlankCharacter(item.character) && !isPunctuation(item.character);
    }));
}

/// The items that a line shows: those that take room, without the spaces and line feed at its end.
float shownWidth(std::span<const Item> items) {
    while (!items.empty() && (items.back().character == U'\n' || isBlankCharacter(items.back().character)))
        items = items.first(items.size() - 1);
    return widthOf(items);
}

/// A stretch of the items, from `first`, that makes one line.
struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// A Chinese paragraph's last line holds at least this many characters, taken from the line above where they fit.
constexpr std::size_t FEWEST_LAST_CHARACTERS = 3;
/// How many characters more it may take, to begin with a clause rather than in the middle of one.
constexpr std::size_t CLAUSE_REACH = 3;

bool endsClause(char32_t character) {
    return std::u32string_view(U"，。；：！？、").find(character) != std::u32string_view::npos;
}

/// Moves the break between a paragraph's last two lines back, so that its last line is not a Chinese character or two
/// alone, and to the start of a clause where one is near. The line above keeps as many at least, and both still fit.
void fillLastLine(std::span<const Item> items, std::span<const std::uint8_t> termInsides, Range& above, Range& last,
                  float maxWidth) {
    const std::span<const Item> lastItems = items.subspan(last.first, last.count);
    if (countCharacters(lastItems) >= FEWEST_LAST_CHARACTERS ||
        std::ranges::none_of(lastItems, [](const Item& item) { return isChineseCharacter(item.character); }))
        return;
    const std::size_t end = last.first + last.count;
    std::size_t chosen = 0;
    std::size_t reachLeft = CLAUSE_REACH;
    for (std::size_t at = last.first - 1; at > above.first; --at) {
        if (termInsides[at] || !canBreakBetween(items[at - 1].character, items[at].character))
            continue;
        const std::span<const Item> moved = items.subspan(at, end - at);
        const bool fits = maxWidth <= 0 || shownWidth(moved) <= maxWidth + FIT_TOLERANCE;
        const bool leavesEnough =
            countCharacters(items.subspan(above.first, at - above.first)) >= FEWEST_LAST_CHARACTERS;
        if (!fits || !leavesEnough)
            break;
        if (countCharacters(moved) < FEWEST_LAST_CHARACTERS)
            continue;
        if (chosen == 0)
            chosen = at;
        if (endsClause(items[at - 1].character)) {
            chosen = at;
            break;
        }
        if (reachLeft-- == 0)
            break;
    }
    if (chosen > 0) {
        above.count = chosen - above.first;
        last = {chosen, end - chosen};
    }
}

std::vector<Line> breakIntoLines(std::span<const Item> items, float maxWidth) {
    const std::vector<std::uint8_t> termInsides = findTermInsides(items);
    std::vector<Range> ranges;
    for (std::size_t first = 0; first < items.size();) {
        const std::size_t count = countFitting(items.subspan(first), std::span(termInsides).subspan(first), maxWidth);
        const bool endsParagraph = first + count == items.size() || items[first + count - 1].character == U'\n';
        ranges.push_back({first, count});
        if (endsParagraph && ranges.size() > 1) {
            Range& above = ranges[ranges.size() - 2];
            if (items[above.first + above.count - 1].character != U'\n')
                fillLastLine(items, termInsides, above, ranges.back(), maxWidth);
        }
        first += count;
    }
    std::vector<Line> lines;
    for (const Range& range : ranges)
        lines.push_back(
            makeLine(items.subspan(range.first, range.count), maxWidth, range.first + range.count == items.size()));
    if (!items.empty() && items.back().character == U'\n')
        lines.push_back(makeLine(items.last(1), maxWidth, true));
    return lines;
}

/// The share of the spare room that goes before the text: none, half or all, in the order of both enumerations.
template <class Align>
float shareBefore(Align align) {
    return static_cast<float>(align) / 2;
}

void place(const Line& line, Vec2 pen, TextLayout& layout) {
    for (const Item& item : line.items) {
        const TextStyle& style = item.span->style;
        if (item.span->box)
            layout.boxes.emplace_back(Vec2{pen.x, pen.y - item.descent}, *item.span->box);
        else
            layout.glyphs.push_back({item.font, item.glyph, pen, item.advance, sizeOf(style), style.color, style.bold,
                                     style.italic, style.underline});
        pen.x += item.advance;
    }
    layout.end = {pen.x, pen.y - line.descent};
}

} // namespace

TextLayout TextLayout::of(std::span<const TextSpan> spans, const TextArea& area) {
    const std::vector<Item> items = measure(spans);
    const std::vector<Line> lines = breakIntoLines(items, area.size.width);

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        layout.textSize.width = std::max(layout.textSize.width, std::ceil(line.width - FIT_TOLERANCE / 2));
        layout.textSize.height += line.ascent + line.descent + (&line == &lines.front() ? 0 : area.lineSpacing);
    }
    layout.size = {area.size.width > 0 ? area.size.width : layout.textSize.width,
                   area.size.height > 0 ? area.size.height : layout.textSize.height};

    float top = layout.size.height - (layout.size.height - layout.textSize.height) * shareBefore(area.verticalAlign);
    layout.end = {layout.size.width * shareBefore(area.align), top};
    layout.glyphs.reserve(items.size());
    for (const Line& line : lines) {
        place(line, {(layout.size.width - line.width) * shareBefore(area.align), top - line.ascent}, layout);
        top -= line.ascent + line.descent + area.lineSpacing;
    }
    return layout;
}

} // namespace engine
