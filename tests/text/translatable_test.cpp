#include "text/translatable.h"

#include <gtest/gtest.h>

#include "text/description_text.h"
#include "text/program_texts.h"
#include "text/table_catalog.h"

namespace {

TEST(Arg, FillsEachNumberedPlaceWithItsValue) {
  EXPECT_EQ(text::arg("t=%1", {"12"}), "t=12");
  EXPECT_EQ(text::arg("%2 of %1, %2 again", {"a", "b"}), "b of a, b again");
  // a place beyond the values, and a percent sign that is no place, stay as they are
  EXPECT_EQ(text::arg("%1 % and %3", {"50"}), "50 % and %3");
  // a value holding a place is not filled again
  EXPECT_EQ(text::arg("%1, %2", {"%2", "x"}), "%2, x");
}

TEST(TableCatalog, TranslatesByContextAndSourceAndFallsBackToTheSource) {
  text::TableCatalog catalog;
  catalog.Add("TForm1", "Pauza", "Pause");
  EXPECT_EQ(catalog.translate(text::main_window::kPauza), "Pause");
  // the same source in another context is another text
  EXPECT_EQ(catalog.translate(TRANSLATABLE("Other", "Pauza")), "Pauza");
  EXPECT_EQ(catalog.translate(text::main_window::kStart), "Start");
}

TEST(DescriptionParagraphs, TheTranslationsWithTheirAddressAndAnEmptyLineAfterTheThird) {
  text::TableCatalog english;
  english.Add("WebAddress", "https://pl.wikipedia.org/wiki/Dyfuzja",
              "https://en.wikipedia.org/wiki/Diffusion");
  english.Add("Tform3", std::string(text::description::kParagraphs[2].source), "More: <link/>.");
  const auto paragraphs = text::description_paragraphs(english);
  ASSERT_EQ(paragraphs.size(), std::size(text::description::kParagraphs) + 1);
  EXPECT_EQ(paragraphs[2], (std::vector<text::MarkedRun>{
                               {"More: ", text::Mark::None},
                               {"https://en.wikipedia.org/wiki/Diffusion", text::Mark::Link},
                               {".", text::Mark::None}}));
  EXPECT_EQ(paragraphs[3], (std::vector<text::MarkedRun>{{" ", text::Mark::None}}));
  EXPECT_EQ(paragraphs[0].front(), (text::MarkedRun{"Zjawisko ", text::Mark::None}));
}

}  // namespace
