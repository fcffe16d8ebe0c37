#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <cmath>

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

/// A mark as wide as a Chinese character, such as 「，」 or 「“」 in a Chinese font, holds half of that blank on one
/// side.
constexpr float FULL_WIDTH = 0.9f;
/// What the squeezing takes from two marks that meet, and the least room that it leaves between their inks.
constexpr float SQUEEZE = 0.5f;
constexpr float LEAST_INK_GAP = 0.08f;
/// How far from the middle of its em a full stop set in the middle may stand, in shares of the em.
constexpr float CENTRED_STOP_TOLERANCE = 0.1f;

/// Where a mark's ink lies in its width, in shares of its font size; none for what is not a full-width mark.
struct MarkInk {
    bool fullWidth = false;
    float blankBefore = 0;
    float blankAfter = 0;
};

bool endsQuestionOrExclamation(char32_t character) {
    return character == U'？' || character == U'！';
}

bool isClosingQuote(char32_t character) {
    return character == U'”' || character == U'’';
}

MarkInk inkOfMark(const Item& item) {
    if (!item.font || item.span->box || !isPunctuation(item.character))
        return {};
    const float width = item.font->advance(item.glyph);
    const Font::Ink ink = item.font->inkOf(item.glyph);
    if (width < FULL_WIDTH || ink.right <= ink.left)
        return {};
    return {true, ink.left, width - ink.right};
}

/// Two full-width marks that meet, as in 「：（」, 「。」」 or 「”，」, leave a blank half between them that a
/// typesetter takes out, so that the pair does not open a hole in the line: the half of the first that follows its ink,
/// or else that of the second before its ink. Where a question or exclamation mark meets the closing quote after it, as
/// in 「正门？”」, neither may hold half of its blank on that side, and they come as near as the least gap lets them.
///
/// A face that sets its full stop in the middle of the em, as Traditional faces do, is set as Traditional type is in
/// Taiwan, every mark on a full em, and its marks keep their blanks: 「：「」 as wide as 「」的「」.
void squeezeMarks(std::vector<Item>& items) {
    std::vector<std::pair<const Font*, bool>> centred;
    const auto centresStops = [&](Font* font) {
        const auto known = std::ranges::find(centred, font, &std::pair<const Font*, bool>::first);
        if (known != centred.end())
            return known->second;
        const unsigned glyph = font->glyphOf(U'。');
        const Font::Ink ink = font->inkOf(glyph);
        const float width = font->advance(glyph);
        const bool middle = glyph != Font::NO_GLYPH && ink.right > ink.left &&
                            std::abs(ink.left - (width - ink.right)) < CENTRED_STOP_TOLERANCE * width;
        centred.emplace_back(font, middle);
        return middle;
    };
    for (std::size_t i = 1; i < items.size(); ++i) {
        Item& first = items[i - 1];
        const MarkInk before = inkOfMark(first);
        const MarkInk after = before.fullWidth ? inkOfMark(items[i]) : MarkInk{};
        if (!after.fullWidth || centresStops(first.font) || centresStops(items[i].font))
            continue;
        const float firstSize = sizeOf(first.span->style);
        const float secondSize = sizeOf(items[i].span->style);
        const float squeeze = SQUEEZE * std::min(firstSize, secondSize);
        const float blankAfter = before.blankAfter * firstSize;
        const float blankBefore = after.blankBefore * secondSize;
        const float halfBlank = squeeze * (1 - LEAST_INK_GAP);
        const float leastGap = LEAST_INK_GAP * std::min(firstSize, secondSize);
        if ((blankAfter >= halfBlank || blankBefore >= halfBlank) && blankAfter + blankBefore - squeeze >= leastGap)
            first.advance -= squeeze;
        else if (endsQuestionOrExclamation(first.character) && isClosingQuote(items[i].character))
            first.advance -= std::clamp(blankAfter + blankBefore - leastGap, 0.0f, squeeze);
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
    squeezeMarks(items);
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

bool contains(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool isLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// How many Chinese characters after a number go with it, as in 「3 向我的右侧」 or 「12点钟」, unless punctuation
/// comes first.
constexpr int NUMBER_WORD_LENGTH = 5;

/// The last item before `next` that is not a space; none at the start.
const Item* lastShownBefore(std::span<const Item> items, std::size_t next) {
    while (next > 0 && isBlankCharacter(items[next - 1].character))
        --next;
    return next > 0 ? &items[next - 1] : nullptr;
}

/// Whether the Chinese character at `next` follows a number, with only spaces between.
bool followsNumber(std::span<const Item> items, std::size_t next) {
    const Item* before = lastShownBefore(items, next);
    return isChineseCharacter(items[next].character) && before && isDigit(before->character);
}

/// A letter that stands alone, as a waypoint's name does in 「走到 C」.
bool isLoneLetter(std::span<const Item> items, std::size_t at) {
    return isLetter(items[at].character) && (at == 0 || !isLetter(items[at - 1].character)) &&
           (at + 1 == items.size() || !isLetter(items[at + 1].character));
}

/// Whether the Chinese number just before `at` follows 分之, as in 「百分之四十」, and so is whole without the word
/// after it.
bool endsFraction(std::span<const Item> items, std::size_t at) {
    std::size_t first = at;
    while (first > 0 && isChineseNumeral(items[first - 1].character))
        --first;
    return first >= 2 && items[first - 1].character == U'之' && items[first - 2].character == U'分';
}

/// Whether a break before `at` would part a number from what it counts or orders: 「第/1 行」, 「八十/一盏」,
/// 「一/台」, 「百分/之四十」; or a figure or a waypoint's letter from the Chinese word before it, 「为/0 时」,
/// 「走到/C」.
bool splitsNumber(std::span<const Item> items, std::size_t at) {
    const char32_t character = items[at].character;
    const char32_t before = items[at - 1].character;
    const Item* shownBefore = lastShownBefore(items, at);
    if ((isDigit(character) || isLoneLetter(items, at)) && shownBefore && isChineseCharacter(shownBefore->character))
        return true;
    if (before == U'第' && isChineseNumeral(character))
        return true;
    if (isChineseNumeral(before) && isChineseCharacter(character) && !endsFraction(items, at))
        return true;
    const bool afterFraction = at >= 2 && isChineseNumeral(items[at - 2].character);
    return (before == U'分' && character == U'之' && afterFraction) ||
           (before == U'之' && at >= 2 && items[at - 2].character == U'分' && isChineseNumeral(character));
}

/// For each item, whether a break before it would split what belongs together: a Chinese term in brackets, such as
/// 「路點距離」, one set in a style of its own that holds no more than a phrase, or a number and the words that go with
/// it. A space inside a term still breaks as usual, so that a quotation or a highlight in English wraps as any other
/// text, unless a Chinese character stands beside it, as in 「WASD 键」; a bracket left open ends with its paragraph.
std::vector<std::uint8_t> findKeptTogether(std::span<const Item> items) {
    std::vector<std::uint8_t> kept(items.size());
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
        const Item* shownBefore = i > 0 ? lastShownBefore(items, i) : nullptr;
        const bool besideChinese =
            isChineseCharacter(character) || (shownBefore && isChineseCharacter(shownBefore->character));
        // A waypoint's letter goes with the verb after it, as in 「在 A 和 B 稍作停留」.
        const bool afterLetter = shownBefore && isChineseCharacter(character) &&
                                 isLoneLetter(items, static_cast<std::size_t>(shownBefore - items.data()));
        kept[i] =
            ((depth > 0 || inHighlight) && i > 0 && (!isBlankCharacter(items[i - 1].character) || besideChinese)) ||
            inNumberWord || afterLetter || (i > 0 && splitsNumber(items, i));
        if (character == U'\n')
            depth = 0;
        else if (opensTerm(character))
            ++depth;
        else if (closesTerm(character))
            depth = std::max(0, depth - 1);
    }
    return kept;
}

/// What a break costs, beyond the room that it leaves free, in squared shares of a line: nothing after a sentence, a
/// little after a clause or between words, and much inside a word. Between two words of one character, which are most
/// often one word that the dictionary does not know, beside a first or last character alone, as in 「，選/第一關」 or
/// 「核心/管，」, and before a particle such as 的 or 了 or a direction such as 过来, which never open a line, it costs
/// as much. After 的, which goes with what follows, as in 「你的/朋友」, and before or after a measure word,
/// which goes with the number before it and the noun after it, as in 「提前/一点」 or 「一座/核心管」, it costs less;
/// after the comma of a list, as much as between words, since the list is one phrase.
constexpr float CLAUSE_BREAK_COST = 0.03f;
constexpr float WORD_BREAK_COST = 0.12f;
constexpr float PHRASE_BREAK_COST = 0.25f;
constexpr float INSIDE_WORD_BREAK_COST = 1.5f;
/// After a word that leans on the next, as in 「完全/照」, or before a note in brackets.
constexpr float LEANING_BREAK_COST = 0.5f;
/// For a break that leaves a clause of a word or two alone, at the start of a line or at its end.
constexpr float SHORT_CLAUSE_BREAK_COST = 1.0f;
/// Each line costs this much, so that a text takes one more line rather than split a word, but not to gain a little
/// room.
constexpr float LINE_COST = 0.4f;
/// For a break that the rules forbid, made because nothing else fits: worse before closing punctuation.
constexpr float FORCED_BEFORE_CLOSING_COST = 1;
/// For a paragraph's last line of one short word, or of fewer than three Chinese characters.
constexpr float LONELY_LAST_LINE_COST = 0.5f;
/// How much the room left on a line counts in a long text, where full lines matter more than in a bubble: a hole of a
/// quarter of a line costs about as much as a break between words.
constexpr float LONG_SLACK_WEIGHT = 2;
/// How much more the room left on a line counts where the line ends before a term or a number that stays whole: a
/// line should not stop far short because the next word is long, as in 「在移动方式中点击/路点移动旁」.
constexpr float HOLE_BEFORE_KEPT_WEIGHT = 3;
/// How much more a break inside a Chinese clause counts in a short text, whose lines had better end where its clauses
/// do.
constexpr float BALANCED_BREAK_WEIGHT = 3;
/// A Chinese paragraph's last line holds at least this many characters, and in a long text fills at least this share of
/// the line.
constexpr std::size_t FEWEST_LAST_CHARACTERS = 3;
constexpr float LEAST_LAST_LINE_SHARE = 0.2f;
/// A text of this many lines at most is short, like a speech bubble or a question: the room left on its last line
/// counts too, so that it is set in lines of much the same length.
constexpr int BALANCED_LINES = 4;
/// How much the room left on the last line of a short text counts against that on the others; so that it may end
/// shorter than them where a sentence ends.
constexpr float BALANCED_LAST_LINE_WEIGHT = 0.75f;
/// How much the room left on a line of a short text that ends a sentence counts: such a line may be shorter, as a
/// greeting is in 「你好。/我是八十一盏小灯，」.
constexpr float BALANCED_SENTENCE_LINE_WEIGHT = 0.6f;
/// Particles that close what comes before them, as 的 does in 「要紧的目标」.
constexpr std::u32string_view PARTICLES = U"的了着著们們地得吗嗎呢吧啊呀嘛";
/// Postpositions, which close the phrase before them and so never open a line where they stand alone: 「到来/前」,
/// 「清空/后」, 「看不到/时」, 「家/里」, 「视野/中」, 「秒/内」, 「地板/上」; but 上 and 下 before a number open
/// one, and keep the number, as in 「下一波」.
constexpr std::u32string_view POSTPOSITIONS = U"前后後时時里裡中内內间間上下外旁边邊";
/// What follows 不 or 得 after a verb to say whether it can be done, or how well, as in 「够不着」, 「守不住」,
/// 「看得见」, 「挡得住」 or 「伤得很重」.
constexpr std::u32string_view COMPLEMENTS = U"着著了到见見住动動完起下上过過来來去出开開清懂及成掉好走透够夠倒中很";
/// What stands before 不 or 得 without being a verb that they complete: 「你得左转」, 「它不会」.
constexpr std::u32string_view PRONOUNS = U"我你妳他她它这這那";
/// The words that finish a verb of one character by its direction, as in 「绕过来」, and so never open a line.
constexpr std::u32string_view DIRECTIONS[] = {U"过来", U"過來", U"过去", U"過去", U"上来", U"上來", U"下来", U"下來",
                                              U"起来", U"起來", U"出来", U"出來", U"进来", U"進來", U"回来", U"回來",
                                              U"回去", U"出去", U"进去", U"進去", U"上去", U"下去"};
/// Words that lean on what follows them, so that a line had better not end with them: prepositions, as in
/// 「朝另一个方向」 or 「用更少的行数」, adverbs, as in 「完全照你写的做」, 「也变绿了」 or 「本来就是」, and modal
/// verbs, as in 「会完全照」, which go with the verb after them, as 所 does in 「所请求的文件」, 自己, which goes with
/// what it owns or with the verb it is the object of, 「有自己想法」, and the words that join the last item of a list
/// to the rest: 「游荡与探索」.
constexpr std::u32string_view LEANING_CHARACTERS = U"把被让讓给給在从從对對向朝往跟比离離按照将將用也就才都还還再又刚剛"
                                                   U"没沒不很最更只别別有等到当當会會能要和与與及或所";
constexpr std::u32string_view LEANING_WORDS[] = {U"完全", U"通常", U"已经", U"已經", U"一直", U"从来", U"從來",
                                                 U"总是", U"總是", U"正在", U"马上", U"馬上", U"立刻", U"一定",
                                                 U"必须", U"必須", U"应该", U"應該", U"能够", U"能夠", U"只要",
                                                 U"自己", U"本来", U"本來", U"原来", U"原來", U"终于", U"終於"};
/// Words that speak of the whole sentence after them, and so may stand alone at the end of a line: 「看来/有自己想法」.
constexpr std::u32string_view SENTENCE_ADVERBS[] = {U"看来", U"看來", U"也许", U"也許", U"或许",
                                                    U"或許", U"其实", U"其實", U"当然", U"當然"};
/// Measure words, which go with the number before them and lean on the noun after them: 「一盏/状态指示灯」 had better
/// be 「是/一盏状态指示灯」.
constexpr std::u32string_view MEASURE_WORDS = U"个個盏盞座台臺条條只隻张張位名件次发發颗顆枚架辆輛道扇层層块塊种種段根";
/// Words after which the next word goes with the verb that follows it, as the object does in 「把自己写出来」 or
/// 「等它们聊完」.
constexpr std::u32string_view OBJECT_MARKERS = U"把将將被让讓叫使等";
/// 是 is a word of its own wherever the dictionary leaves it alone, so that a line may end after it: 「就当是/朝」.
constexpr char32_t COPULA = U'是';
/// Words that join two names, as in 「在 A 和 B」.
constexpr std::u32string_view CONJUNCTIONS = U"和与與或及跟";

/// What a break before each item would cost, by the rules of where lines end and of what goes together.
struct BreakRules {
    std::vector<std::uint8_t> allowed;
    std::vector<std::uint8_t> kept;
    std::vector<float> cost;
};

/// A line had better neither begin with the last word of a clause, as in 「绕过来/支援；」, nor end with a clause of
/// this many Chinese characters at most that opens a sentence, as in 「瞧，/你们」 or 「注意：/战斗时间」.
constexpr std::size_t SHORTEST_CLAUSE = 2;

/// Whether a clause or a sentence ends within `count` Chinese characters from `at`.
bool endsClauseWithin(std::u32string_view characters, std::size_t at, std::size_t count) {
    for (std::size_t i = at; i < characters.size() && i <= at + count; ++i) {
        if (endsClause(characters[i]) || endsSentence(characters[i]))
            return true;
        if (!isChineseCharacter(characters[i]))
            return false;
    }
    return false;
}

/// Whether the clause that ends just before `at`, with its mark, is short and began a sentence or the text.
bool beginsClauseWithin(std::u32string_view characters, std::size_t at) {
    std::size_t count = 0;
    for (std::size_t i = at - 1; i > 0; --i) {
        const char32_t character = characters[i - 1];
        if (endsSentence(character) || character == U'\n')
            return true;
        if (!isChineseCharacter(character) || ++count > SHORTEST_CLAUSE)
            return false;
    }
    return count > 0;
}

/// Whether the item at `at` is a lone letter or a figure: the name of a waypoint or a number.
bool isNameOrFigure(std::span<const Item> items, std::size_t at) {
    return isDigit(items[at].character) || isLoneLetter(items, at);
}

/// The index of the last item before `next` that is not a space, or `next` at the start.
std::size_t lastShownIndex(std::span<const Item> items, std::size_t next) {
    std::size_t at = next;
    while (at > 0 && isBlankCharacter(items[at - 1].character))
        --at;
    return at > 0 ? at - 1 : next;
}

/// A name or a figure stays with the whole word before it, 「走到 C」 not 「走/到 C」, and with a word that joins it to
/// the next one, 「A 和 B」.
void keepNamesWithTheirWords(std::span<const Item> items, const std::vector<std::uint8_t>& wordStarts,
                             std::vector<std::uint8_t>& kept) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        const std::size_t before = lastShownIndex(items, i);
        if (before == i)
            continue;
        if (contains(CONJUNCTIONS, items[i].character) && isNameOrFigure(items, before))
            kept[i] = 1;
        if (!isNameOrFigure(items, i) || !isChineseCharacter(items[before].character))
            continue;
        for (std::size_t inside = before;
             inside > 0 && !wordStarts[inside] && isChineseCharacter(items[inside - 1].character); --inside)
            kept[inside] = 1;
    }
}

/// Whether the word at `at` is a small number and its measure word, such as 一点 or 两台, which goes with the word
/// before it as much as with the one after: 「提前一点」, 「另一个」.
bool countsFew(std::u32string_view characters, const std::vector<std::uint8_t>& wordStarts, std::size_t at) {
    constexpr std::u32string_view FEW = U"一两兩几幾";
    return FEW.find(characters[at]) != std::u32string_view::npos && at + 2 <= characters.size() &&
           !wordStarts[at + 1] && isChineseCharacter(characters[at + 1]) &&
           (at + 2 == characters.size() || wordStarts[at + 2]);
}

/// Whether the word at `at` gives the direction of a verb of one character before it.
bool finishesVerb(std::u32string_view characters, const std::vector<std::uint8_t>& wordStarts, std::size_t at) {
    if (at < 1 || !wordStarts[at] || !wordStarts[at - 1] || !isChineseCharacter(characters[at - 1]))
        return false;
    return std::ranges::any_of(DIRECTIONS, [&](std::u32string_view word) {
        return characters.substr(at, word.size()) == word &&
               (at + word.size() == characters.size() || wordStarts[at + word.size()]);
    });
}

/// Whether a break before `at` parts a verb from the 不 or 得 and the complement after it, which the dictionary cuts
/// apart where it does not know the whole: 「够/不着」, 「保护/不了」, 「挡得/住」, 「看得/見」.
bool splitsComplement(std::u32string_view characters, const std::vector<std::uint8_t>& wordStarts, std::size_t at) {
    const auto completes = [&](std::size_t verb) {
        const std::size_t marker = verb + 1;
        const std::size_t complement = verb + 2;
        if (complement >= characters.size() || (!wordStarts[marker] && !wordStarts[complement]))
            return false;
        const char32_t character = characters[verb];
        const bool endsWord = complement + 1 == characters.size() || wordStarts[complement + 1] ||
                              !isChineseCharacter(characters[complement + 1]);
        return isChineseCharacter(character) && !contains(LEANING_CHARACTERS, character) &&
               !contains(PARTICLES, character) && !contains(PRONOUNS, character) &&
               (characters[marker] == U'不' || characters[marker] == U'得') &&
               contains(COMPLEMENTS, characters[complement]) && endsWord;
    };
    return (at >= 1 && completes(at - 1)) || (at >= 2 && completes(at - 2));
}

/// Whether the character at `at` is 上 or 下 before a number, as in 「上一行」 or 「下一波」.
bool ordersNumber(std::u32string_view characters, std::size_t at) {
    return (characters[at] == U'上' || characters[at] == U'下') && at + 1 < characters.size() &&
           isChineseNumeral(characters[at + 1]);
}

/// Whether the Chinese character at `at` is a postposition after a Chinese word, such as 前 in 「到来前」.
bool closesPhrase(std::u32string_view characters, std::size_t at) {
    return at > 0 && isChineseCharacter(characters[at - 1]) && contains(POSTPOSITIONS, characters[at]) &&
           !ordersNumber(characters, at);
}

/// Whether the word that ends just before `at` leans on what follows it, or is the word after a 把 that goes with the
/// verb after it.
bool bindsAcross(std::u32string_view characters, const std::vector<std::uint8_t>& wordStarts, std::size_t at) {
    if (at == 0 || at >= characters.size() || !wordStarts[at] || !isChineseCharacter(characters[at - 1]) ||
        !isChineseCharacter(characters[at]))
        return false;
    const auto endsWith = [&](std::u32string_view word) {
        return at >= word.size() && characters.substr(at - word.size(), word.size()) == word &&
               wordStarts[at - word.size()];
    };
    if (wordStarts[at - 1] && contains(LEANING_CHARACTERS, characters[at - 1]))
        return true;
    if (std::ranges::any_of(LEANING_WORDS, endsWith))
        return true;
    std::size_t word = at - 1;
    while (word > 0 && !wordStarts[word])
        --word;
    return word > 0 && wordStarts[word - 1] && contains(OBJECT_MARKERS, characters[word - 1]);
}

/// Whether the Chinese word before `at` is a number's measure word, as in 「一盏/状态指示灯」, and a Chinese word
/// follows.
bool followsMeasureWord(std::u32string_view characters, std::size_t at) {
    return at >= 2 && at < characters.size() && isChineseCharacter(characters[at]) &&
           contains(MEASURE_WORDS, characters[at - 1]) && isChineseNumeral(characters[at - 2]);
}

/// Whether the words before `at` since the start of its clause, or of the text, are one word alone, and the clause goes
/// on after it: a subject or a word that opens a sentence had better not stand alone at a line's end, as in
/// 「机器人/」, 「勇敢是好事，勇敢/」 or 「提示，「设定」/」. A word that leans on what follows, as 「能不能」 does, or
/// that speaks of the whole sentence, may.
bool holdsOneWordOfClause(std::u32string_view characters, const std::vector<std::uint8_t>& wordStarts, std::size_t at) {
    if (at >= characters.size() || !isChineseCharacter(characters[at]))
        return false;
    int words = 0;
    std::size_t i = at;
    for (; i > 0; --i) {
        const char32_t character = characters[i - 1];
        if (isChineseCharacter(character))
            words += wordStarts[i - 1];
        else if (!opensTerm(character) && !closesTerm(character))
            break;
    }
    const auto isSentenceAdverb = [&](std::u32string_view word) {
        return at >= word.size() && characters.substr(at - word.size(), word.size()) == word;
    };
    return words == 1 && !contains(LEANING_CHARACTERS, characters[at - 1]) &&
           !bindsAcross(characters, wordStarts, at) && std::ranges::none_of(SENTENCE_ADVERBS, isSentenceAdverb) &&
           (i == 0 || characters[i - 1] == U'\n' || (endsClause(characters[i - 1]) && characters[i - 1] != U'、') ||
            endsSentence(characters[i - 1]));
}

/// The dictionary takes a verb and the 的 after it for one word, as in 「照你写的做」; the 的 goes with the verb, but a
/// break before the verb splits its clause as much as one after it would.
void splitOffParticles(std::u32string_view characters, std::vector<std::uint8_t>& wordStarts) {
    constexpr std::u32string_view WORDS_WITH_DE[] = {U"目的", U"别的", U"別的", U"有的", U"似的", U"真的", U"是的"};
    for (std::size_t at = 1; at + 1 <= characters.size(); ++at) {
        const bool endsWord = at + 1 == characters.size() || wordStarts[at + 1];
        if (characters[at] != U'的' || wordStarts[at] || !endsWord || !wordStarts[at - 1] ||
            std::ranges::find(WORDS_WITH_DE, characters.substr(at - 1, 2)) != std::end(WORDS_WITH_DE))
            continue;
        wordStarts[at] = 1;
    }
}

BreakRules judgeBreaks(std::span<const Item> items) {
    BreakRules rules{std::vector<std::uint8_t>(items.size()), findKeptTogether(items),
                     std::vector<float>(items.size())};
    std::u32string characters;
    for (const Item& item : items)
        characters += item.span->box ? U'\uFFFC' : item.character;
    std::vector<std::uint8_t> wordStarts = findWordStarts(characters);
    splitOffParticles(characters, wordStarts);
    keepNamesWithTheirWords(items, wordStarts, rules.kept);
    const auto isChinese = [&](std::size_t at) { return at < items.size() && isChineseCharacter(characters[at]); };
    const auto isLoneWord = [&](std::size_t at) {
        return isChinese(at) && wordStarts[at] && (at + 1 == items.size() || wordStarts[at + 1] || !isChinese(at + 1));
    };
    for (std::size_t i = 1; i < items.size(); ++i) {
        rules.allowed[i] = canBreakBetween(characters[i - 1], characters[i]);
        const Item* before = lastShownBefore(items, i);
        if (before && endsSentence(before->character))
            rules.cost[i] = 0;
        else if (before && endsClause(before->character) && before->character != U'、')
            rules.cost[i] = CLAUSE_BREAK_COST;
        else if (!wordStarts[i] ||
                 (isChinese(i - 1) && isChinese(i) && !(wordStarts[i - 1] && characters[i - 1] == COPULA) &&
                  ((wordStarts[i - 1] && (i + 1 == items.size() || wordStarts[i + 1] || i < 2 || !isChinese(i - 2))) ||
                   !isChinese(i + 1))) ||
                 (isLoneWord(i) && (contains(PARTICLES, characters[i]) || closesPhrase(characters, i))) ||
                 finishesVerb(characters, wordStarts, i) || splitsComplement(characters, wordStarts, i) ||
                 (wordStarts[i - 1] && ordersNumber(characters, i - 1)))
            rules.cost[i] = INSIDE_WORD_BREAK_COST;
        else if (bindsAcross(characters, wordStarts, i) || followsMeasureWord(characters, i))
            rules.cost[i] = LEANING_BREAK_COST;
        else if (isChinese(i) && ((characters[i - 1] == U'的' && isChinese(i - 1)) ||
                                  (isChinese(i - 1) && countsFew(characters, wordStarts, i)) ||
                                  (i >= 2 && isChineseNumeral(characters[i - 2]) && isChinese(i - 1) &&
                                   !isChineseNumeral(characters[i - 1]))))
            rules.cost[i] = PHRASE_BREAK_COST;
        else
            rules.cost[i] = WORD_BREAK_COST;
        const bool afterMark = before && (endsClause(before->character) || endsSentence(before->character));
        const bool shortClause = (!afterMark && isChinese(i) && endsClauseWithin(characters, i, SHORTEST_CLAUSE)) ||
                                 (before && endsClause(before->character) && beginsClauseWithin(characters, i));
        if (shortClause || holdsOneWordOfClause(characters, wordStarts, i))
            rules.cost[i] = std::max(rules.cost[i], SHORT_CLAUSE_BREAK_COST);
        // A note in brackets goes with the word it follows, as in 「最近（默认）」, and a term with the 的 that says
        // what it is, as in 「设为“开火”的“攻击方式”」.
        if ((characters[i] == U'（' && isChinese(i - 1)) || (opensTerm(characters[i]) && characters[i - 1] == U'的'))
            rules.cost[i] = std::max(rules.cost[i], LEANING_BREAK_COST);
    }
    return rules;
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

/// Whether a paragraph's last line would look left behind: fewer than three Chinese characters, or in a long text less
/// than a fifth of a line of Chinese, as in 「即可清除/全部数据。」, or one short word. A short text counts the room
/// left on its last line anyway.
bool isLonely(std::span<const Item> line, float shownWidth, float maxWidth, bool balanced) {
    if (std::ranges::any_of(line, [](const Item& item) { return isChineseCharacter(item.character); }))
        return countCharacters(line) < FEWEST_LAST_CHARACTERS ||
               (!balanced && shownWidth < maxWidth * LEAST_LAST_LINE_SHARE);
    while (!line.empty() && (line.back().character == U'\n' || isBlankCharacter(line.back().character)))
        line = line.first(line.size() - 1);
    const bool oneWord = std::ranges::none_of(line, [](const Item& item) { return isBlankCharacter(item.character); });
    return oneWord && shownWidth < maxWidth / 2;
}

/// How bad a way of breaking a paragraph is, compared in this order: breaks that the rules forbid, then what belongs
/// together but is split, then the rest, which counts the lines, the room they leave and where they end.
struct Cost {
    int forced = 0;
    int splits = 0;
    float rest = 0;

    bool operator<(const Cost& other) const {
        if (forced != other.forced)
            return forced < other.forced;
        if (splits != other.splits)
            return splits < other.splits;
        return rest < other.rest;
    }
};

/// How a text is set: a long one keeps its lines full, a short one sets them at much the same length, and may end them
/// only where a clause ends, in Chinese.
enum class Setting { LONG, BALANCED, AT_MARKS };

/// A stretch of the items, from `first`, that makes one line.
struct Range {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// Breaks one paragraph, the items from `begin` to `end`, into the lines that cost least: each as full as the others
/// can leave it, ending between words and after sentences where it can, and keeping together what goes together.
std::vector<Range> breakParagraph(std::span<const Item> items, const BreakRules& rules, std::size_t begin,
                                  std::size_t end, float maxWidth, Setting setting, bool& clean) {
    const bool balanced = setting != Setting::LONG;
    struct Choice {
        Cost cost;
        std::size_t from = 0;
        bool reached = false;
    };
    std::vector<Choice> best(end - begin + 1);
    best[0].reached = true;
    for (std::size_t first = begin; first < end; ++first) {
        if (!best[first - begin].reached)
            continue;
        float width = 0;
        float shownWidth = 0;
        std::size_t shownEnd = first;
        for (std::size_t next = first + 1; next <= end; ++next) {
            const Item& item = items[next - 1];
            width += item.advance;
            if (!isBlankCharacter(item.character) && item.character != U'\n') {
                shownWidth = width;
                shownEnd = next;
            }
            // A line of one character holds it however wide it is.
            if (shownEnd > first + 1 && shownWidth > maxWidth + FIT_TOLERANCE)
                break;
            Cost cost = best[first - begin].cost;
            cost.rest += LINE_COST;
            const float slack = std::max(0.0f, maxWidth - shownWidth) / maxWidth;
            if (next < end) {
                if (isBlankCharacter(items[next].character))
                    continue;
                const Item* last = shownEnd > first ? &items[shownEnd - 1] : nullptr;
                // The comma of a list, 「、」, ends no clause: the list is one phrase.
                const bool atMark = last && (endsSentence(last->character) ||
                                             (endsClause(last->character) && last->character != U'、'));
                const bool inChinese =
                    isChineseCharacter(items[next].character) || isChineseCharacter(items[next - 1].character);
                if (!rules.allowed[next] || (setting == Setting::AT_MARKS && inChinese && !atMark)) {
                    ++cost.forced;
                    cost.rest += isClosingPunctuation(items[next].character) ? FORCED_BEFORE_CLOSING_COST : 0;
                } else if (rules.kept[next]) {
                    ++cost.splits;
                } else {
                    cost.rest += (balanced && inChinese && !atMark ? BALANCED_BREAK_WEIGHT : 1) * rules.cost[next];
                }
                const bool endsASentence = shownEnd > first && endsSentence(items[shownEnd - 1].character);
                // A Chinese line that ends a clause may stop short of what stays whole after it.
                const bool beforeKept =
                    next + 1 < end && rules.kept[next + 1] && !rules.kept[next] && !(atMark && inChinese);
                cost.rest += (balanced ? (endsASentence ? BALANCED_SENTENCE_LINE_WEIGHT : 1) : LONG_SLACK_WEIGHT) *
                                 slack * slack +
                             (beforeKept ? HOLE_BEFORE_KEPT_WEIGHT * slack * slack : 0);
            } else {
                cost.rest += balanced ? BALANCED_LAST_LINE_WEIGHT * slack * slack : 0;
                if (first > begin && isLonely(items.subspan(first, next - first), shownWidth, maxWidth, balanced))
                    cost.rest += LONELY_LAST_LINE_COST;
            }
            Choice& choice = best[next - begin];
            if (!choice.reached || cost < choice.cost)
                choice = {cost, first, true};
        }
    }
    clean = clean && best.back().cost.forced == 0 && best.back().cost.splits == 0;
    std::vector<Range> ranges;
    for (std::size_t next = end; next > begin; next = best[next - begin].from)
        ranges.push_back({best[next - begin].from, next - best[next - begin].from});
    std::ranges::reverse(ranges);
    return ranges;
}

/// The paragraphs, each with the line feed that ends it.
std::vector<Range> findParagraphs(std::span<const Item> items) {
    std::vector<Range> paragraphs;
    for (std::size_t first = 0, i = 0; i < items.size(); ++i) {
        if (items[i].character == U'\n' || i + 1 == items.size()) {
            paragraphs.push_back({first, i + 1 - first});
            first = i + 1;
        }
    }
    return paragraphs;
}

/// Breaks each paragraph; `clean` tells whether every break was allowed and split nothing that goes together.
std::vector<Range> breakParagraphs(std::span<const Item> items, const BreakRules& rules, float maxWidth,
                                   Setting setting, bool& clean) {
    clean = true;
    std::vector<Range> lines;
    for (const Range& paragraph : findParagraphs(items)) {
        if (maxWidth <= 0 || widthOf(items.subspan(paragraph.first, paragraph.count)) <= maxWidth + FIT_TOLERANCE) {
            lines.push_back(paragraph);
            continue;
        }
        for (const Range& line :
             breakParagraph(items, rules, paragraph.first, paragraph.first + paragraph.count, maxWidth, setting, clean))
            lines.push_back(line);
    }
    return lines;
}

std::vector<Line> breakIntoLines(std::span<const Item> items, float maxWidth) {
    const BreakRules rules = judgeBreaks(items);
    bool clean = true;
    std::vector<Range> ranges = breakParagraphs(items, rules, maxWidth, Setting::LONG, clean);
    if (ranges.size() > 1 && ranges.size() <= BALANCED_LINES) {
        const std::size_t fewest = ranges.size();
        ranges = breakParagraphs(items, rules, maxWidth, Setting::BALANCED, clean);
        // A short text whose clauses fit its lines had rather take one more line than break inside a clause.
        std::vector<Range> atMarks = breakParagraphs(items, rules, maxWidth, Setting::AT_MARKS, clean);
        if (clean && atMarks.size() <= std::min<std::size_t>(fewest + 1, BALANCED_LINES))
            ranges = std::move(atMarks);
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
