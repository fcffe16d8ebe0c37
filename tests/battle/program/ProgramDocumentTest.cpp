/*
 * Checks how the JSON text of a program is read and written back. A well-formed document must
 * return byte for byte, while a damaged but readable one comes back in a normal form. Both tests
 * read through parse(), which supplies a default ChipCatalogue, and compare text() with the string
 * they expect.
 */
#include "battle/program/ProgramDocument.h"

#include "core/chips/ChipCatalogue.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

std::optional<ProgramDocument> parse(std::string_view text) {
    return ProgramDocument::parse(text, ChipCatalogue());
}

TEST(ProgramDocument, ReadsLinesTopToBottomAndWritesTheSameBytesBack) {
    const std::string text = R"({"ai":[{"conds":[{"uid":0,"cid":2},{"uid":1,"cid":11,"op":3,"param":2,"data":"A"}],)"
                             R"("comds":[{"uid":2,"cid":1,"param":8,"data":"AB&"}],)"
                             R"("children":[{"comds":[{"uid":3,"cid":5,"param":-36}],"children":[{}]}]},)"
                             R"({"conds":[{"uid":4,"cid":15,"param":3,"data":"0"}],"children":[]}]})";
    const ProgramDocument document = parse(text).value();
    std::vector<int> indents;
    for (const ProgramLine& line : document.lines)
        indents.push_back(line.indent);
    // Nested lines are stored flat, a parent before its children, and the nesting survives as the
    // indent. The empty {} at indent 2 has its place in this list, but lineCount() leaves it out:
    // 3, not 4.
    EXPECT_EQ(indents, (std::vector{0, 1, 2, 0}));
    EXPECT_EQ(document.lines[0].conditions[1].info.op, ComparisonOp::OP_GREATER_OR_EQ);
    EXPECT_EQ(document.lines[1].commands[0].uid, 3);
    EXPECT_EQ(document.chipCount(), 5);
    EXPECT_EQ(document.lineCount(), 3);
    EXPECT_EQ(document.text(), text);
}

TEST(ProgramDocument, MakesTheBestOfAnyObjectAndNothingOfAnythingElse) {
    for (const char* text : {"", "[]", "7", R"({"ai":[)", "{} x"})
        EXPECT_FALSE(parse(text)) << text;

    // Each pair is an input and its normal form. Chips are numbered anew in reading order, so uid
    // 9 becomes 1, and a null chip still takes a number.
    const std::pair<const char*, const char*> rewritten[] = {
        {"{}", R"({"ai":[]})"},
        {R"({"ai":{"conds":[]}})", R"({"ai":[]})"},
        {R"({"ai":[3,{"conds":5,"children":"x"}]})", R"({"ai":[{},{}]})"},
        {R"({"ai":[{"conds":[null,{"uid":9,"cid":3,"param":1}]}]})",
         R"({"ai":[{"conds":[{"uid":0,"cid":0},{"uid":1,"cid":0}]}]})"},
        {R"({"ai":[{"conds":[{"cid":1,"op":4}],"comds":[{"cid":6,"op":4,"param":2.5,"data":0}]}]})",
         R"({"ai":[{"conds":[{"uid":0,"cid":1}],"comds":[{"uid":1,"cid":6,"param":1,"data":"1"}]}]})"},
    };
    for (const auto& [text, expected] : rewritten)
        EXPECT_EQ(parse(text).value().text(), expected) << text;
}

} // namespace
} // namespace vq
