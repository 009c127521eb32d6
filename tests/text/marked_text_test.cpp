/*
 * Feeds marked-up paragraphs to the splitter and compares the resulting runs, text and mark, with
 * the expected ones. Each case goes through the one parameterised test, with the same address
 * given for links. Malformed or unknown marks are expected back as literal text, so no character
 * of the paragraph is lost.
 */
#include "text/marked_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using text::Mark;
using text::MarkedRun;

constexpr char kAddress[] = "https://example.org/page";

struct SplitCase {
  std::string name;
  std::string paragraph;
  std::vector<MarkedRun> runs;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitMarkedText : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitMarkedText, GivesTheRunsInOrder) {
  const SplitCase& c = GetParam();
  const std::vector<MarkedRun> runs = text::split_marked_text(c.paragraph, kAddress);
  // Must stop the test on a mismatch, because the loop indexes both vectors by the size of the
  // first.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    EXPECT_EQ(runs[i].mark, c.runs[i].mark);
  }
}

// Neighbouring runs of equal mark are expected as one: in "a<red></red>b" the empty mark yields
// nothing, so both plain pieces join as "ab". An opening mark without its own close is plain text,
// but marks after it still count: "<red>a <blue>b</blue>" gives "<red>a " plain, then "b" blue.
// Names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Marks, SplitMarkedText,
    testing::Values(
        SplitCase{"PlainOnly", "Zwykły tekst.", {{"Zwykły tekst.", Mark::None}}},
        SplitCase{"ColourInside",
                  "Zjawisko <blue>dyfuzji</blue> polega",
                  {{"Zjawisko ", Mark::None}, {"dyfuzji", Mark::Blue}, {" polega", Mark::None}}},
        SplitCase{"EachColour",
                  "<yellow>„żółtego”</yellow> i <red>„czerwonego”</red>",
                  {{"„żółtego”", Mark::Yellow}, {" i ", Mark::None}, {"„czerwonego”", Mark::Red}}},
        SplitCase{"LinkBecomesTheAddress",
                  "Wikipedia: <link/>.",
                  {{"Wikipedia: ", Mark::None}, {kAddress, Mark::Link}, {".", Mark::None}}},
        SplitCase{"MarkAtTheEndKeepsItsFullStop",
                  "przykładem <blue>transportu masy.</blue>",
                  {{"przykładem ", Mark::None}, {"transportu masy.", Mark::Blue}}},
        SplitCase{
            "NeighbouringSameMarksJoin", "<blue>a</blue><blue>b</blue>", {{"ab", Mark::Blue}}},
        SplitCase{"EmptyMarkLeavesNoRun", "a<red></red>b", {{"ab", Mark::None}}},
        SplitCase{"UnclosedMarkStaysVisible", "a <blue>b", {{"a <blue>b", Mark::None}}},
        SplitCase{"MismatchedCloseStaysVisible", "<blue>b</red>", {{"<blue>b</red>", Mark::None}}},
        SplitCase{
            "UnknownMarkStaysVisible", "<green>b</green>", {{"<green>b</green>", Mark::None}}},
        SplitCase{"UnclosedMarkBeforeAWholeOne",
                  "<red>a <blue>b</blue>",
                  {{"<red>a ", Mark::None}, {"b", Mark::Blue}}},
        SplitCase{"CloseOfAnotherMarkInside", "<blue>a</red>b</blue>", {{"a</red>b", Mark::Blue}}},
        SplitCase{"EmptyParagraph", "", {}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

}  // namespace
