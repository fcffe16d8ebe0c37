/*
 * Builds the stored text of a robot program from lines of chips. Chips are copied from the
 * catalogue and given their operator, parameter and data; `program` then sorts them into a
 * document, whose `text` gives the result.
 */
#include "support/TestProgram.h"

#include "battle/program/ProgramDocument.h"
#include "core/chips/ChipCatalogue.h"

namespace vq::test {

namespace {

template <class Id>
ChipInfo newChip(Id id, ComparisonOp op, int param, std::string data) {
    // Made at the first call and kept, once for each type of id.
    static const ChipCatalogue catalogue;
    ChipInfo chip = catalogue.chip(id);
    chip.op = op;
    chip.param = param;
    chip.data = std::move(data);
    return chip;
}

} // namespace

TestLine nested(TestLine line, int indent) {
    line.indent = indent;
    return line;
}

std::string program(const std::vector<TestLine>& lines) {
    ProgramDocument document;
    for (const TestLine& line : lines) {
        ProgramLine& added = document.lines.emplace_back(ProgramLine{.indent = line.indent});
        // Conditions and commands may be mixed in a line; within each kind their order stays.
        for (const ChipInfo& chip : line.chips)
            (chip.isCondition() ? added.conditions : added.commands).push_back({.info = chip});
    }
    return document.text();
}

ChipInfo when(ConditionId id, ComparisonOp op, int param, std::string data) {
    return newChip(id, op, param, std::move(data));
}

ChipInfo command(CommandId id, int param, std::string data) {
    return newChip(id, {}, param, std::move(data));
}

} // namespace vq::test
