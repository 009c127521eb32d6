/*
 * Checks the JSON and the numbers a page gets from a session and the program's tables. The JSON is
 * compared as text, so the order of keys and the spacing count as well as the values. The session
 * tests build an Experiment and read its session, one of them running and then ending it; the
 * others need only a catalog or tables written in place.
 */
#include "web/page_tables.h"

#include <string>

#include <gtest/gtest.h>

#include "drawing/colors.h"
#include "run_control/commands.h"
#include "text/program_texts.h"
#include "text/table_catalog.h"

namespace {

using run::Command;

constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// The state must be declared before the session: members are constructed in order of declaration,
// and the session's constructor is given the state.
struct Experiment {
  Experiment() : session(state, {5}, kFace, 0) {}
  gas::SimulationState state;
  session::Session session;
};

// The command's enum value is its bit position, so it has to stay below the width of an int.
int bit(Command command) { return 1 << static_cast<int>(command); }

TEST(PageTables, JsonStringsEscapeWhatJsonMustAndKeepTheRest) {
  EXPECT_EQ(web::json_string("a\"b\\c"), R"("a\"b\\c")");
  EXPECT_EQ(web::json_string(std::string("\n\t\x01", 3)), R"("\u000a\u0009\u0001")");
  EXPECT_EQ(web::json_string("Łódź </script>"), "\"Łódź </script>\"");
}

TEST(PageTables, NumbersNameTheSwitchesBitsAndThePicturesSizes) {
  const Experiment experiment;
  const std::string json = web::numbers_json(experiment.session);
  // Each switch has a bit of its own, so one number can hold several: start and resume together
  // are 1 + 4 = 5.
  EXPECT_NE(json.find(R"("switch":{"start":1,"pause":2,"resume":4,"restart":8,"settings":16,)"
                      R"("animation":32,"clock":64})"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find(R"("vessel":{"width":480,"height":240})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("speeds":{"width":140,"height":110})"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("interval":{"measurements":1000})"), std::string::npos) << json;
}

TEST(PageTables, TheMenuBarIsTheCommandsRowsInTheirOrderAndLanguage) {
  // Only four texts are translated, so the expected JSON mixes languages: a text without an entry
  // stays Polish. The entry for the comma turns 36,5 into 36.5.
  text::TableCatalog english;
  english.Add("TForm1", "Pomoc", "Help");
  english.Add("TForm1", "Koniec", "Quit");
  english.Add("Gases", "amoniak", "ammonia");
  english.Add("Measurements", ",", ".");
  const std::string json = web::commands_json(english);
  EXPECT_EQ(json.substr(0, json.find("\"commands\"")),
            R"({"menus":[{"name":"gases","text":"Gazy","choices":[)"
            R"({"heading":"Gaz czerwony, w lewej połowie","items":["He – hel, 4 u",)"
            R"("NH₃ – ammonia, 17 u","HCl – chlorowodór, 36.5 u","Ar – argon, 39.9 u"]},)"
            R"({"heading":"Gaz żółty, w prawej połowie","items":["He – hel, 4 u",)"
            R"("NH₃ – ammonia, 17 u","HCl – chlorowodór, 36.5 u","Ar – argon, 39.9 u"]}]},)"
            R"({"name":"view","text":"Widok","choices":[]},)"
            R"({"name":"measurements","text":"Pomiary","choices":[]},)"
            R"({"name":"help","text":"Help","choices":[]}],)");
  EXPECT_NE(
      json.find(
          R"({"name":"start","text":"Start","menu":"","core":true,"checkable":false,"key":""})"),
      std::string::npos);
  EXPECT_NE(
      json.find(
          R"({"name":"end","text":"Quit","menu":"","core":false,"checkable":false,"key":""})"),
      std::string::npos);
  // The closing brackets belong to the sought text, which makes this the last command of the list.
  EXPECT_NE(
      json.find(
          R"({"name":"about","text":"O programie","menu":"help","core":false,"checkable":false,"key":""}]})"),
      std::string::npos);
  EXPECT_NE(
      json.find(
          R"({"name":"step","text":"Krok","menu":"","core":true,"checkable":false,"key":"."})"),
      std::string::npos);
  EXPECT_NE(json.find(R"({"name":"slow","text":"Zwolnione tempo","menu":"view","core":true,)"
                      R"("checkable":true,"key":""})"),
            std::string::npos);
  // The menu named here, keys, is not among the four menus expected above.
  EXPECT_NE(json.find(R"({"name":"nextMolecule","text":"Następna cząsteczka","menu":"keys",)"
                      R"("core":true,"checkable":false,"key":"M"})"),
            std::string::npos);
  // every row, in its place: the page calls a command by it
  std::size_t at = 0;
  for (const run::CommandRow& row : run::command_rows()) {
    // The search resumes at the last match, so a name that comes before its predecessor's is not
    // found.
    at = json.find("\"name\":\"" + std::string(row.name) + "\"", at);
    ASSERT_NE(at, std::string::npos) << row.name;
  }
}

TEST(PageTables, TheEnabledCommandsFollowTheRun) {
  Experiment experiment;
  // the window's and the view's commands are there whatever the run does
  int window_commands = 0;
  // Collected from the rows, so a new command of the window or the view needs no change here.
  for (const run::CommandRow& row : run::command_rows()) {
    if (row.actor != run::Actor::kRun) window_commands |= bit(row.command);
  }
  // The comparison is exact: before the start, restart and any further command of the run must be
  // off.
  EXPECT_EQ(web::enabled_bits(experiment.session), bit(Command::kStart) | bit(Command::kPauza) |
                                                       bit(Command::kKontynuacja) |
                                                       window_commands);
  // Starting swaps start for restart and leaves pause and resume as they were.
  experiment.session.Run(Command::kStart, 10);
  EXPECT_EQ(web::enabled_bits(experiment.session), bit(Command::kPauza) |
                                                       bit(Command::kKontynuacja) |
                                                       bit(Command::kRestart) | window_commands);
  // Ending clears the window's and the view's commands too, though both earlier masks held them.
  experiment.session.End();
  EXPECT_EQ(web::enabled_bits(experiment.session), 0);
}

TEST(PageTables, AnUnknownNumberGivesNothing) {
  const Experiment experiment;
  EXPECT_EQ(web::state_number(experiment.session, -1), 0);
  EXPECT_EQ(web::state_number(experiment.session, 1000), 0);
  EXPECT_EQ(web::picture(experiment.session, -1), nullptr);
  // The count is one past the last valid index, the nearest number that must give null.
  EXPECT_EQ(web::picture(experiment.session, web::picture_count()), nullptr);
  // The address is compared, so the result has to be the session's own picture and not a copy.
  EXPECT_EQ(web::picture(experiment.session, 0), &experiment.session.vessel());
  EXPECT_EQ(web::page_text("start"), nullptr);
  EXPECT_EQ(web::page_text("ok")->source, text::info_window::kOk.source);
}

TEST(PageTables, TablesAndParagraphsAsJson) {
  const measuring::MixingTable table{.headings = {"nr", "T"}, .rows = {{"1", "4"}, {"2", "\""}}};
  EXPECT_EQ(web::mixing_table_json(table),
            R"({"headings":["nr","T"],"rows":[["1","4"],["2","\""]]})");
  // An empty table keeps both keys, each with an empty array.
  EXPECT_EQ(web::mixing_table_json({}), R"({"headings":[],"rows":[]})");
  const std::vector<std::vector<text::MarkedRun>> paragraphs = {
      {{"Gaz ", text::Mark::None}, {"czerwony", text::Mark::Red}}, {{" ", text::Mark::None}}};
  // Each run becomes a pair of its mark's number and its text, here 0 for None and 3 for Red,
  // inside one array per paragraph.
  EXPECT_EQ(web::description_json(paragraphs), R"([[[0,"Gaz "],[3,"czerwony"]],[[0," "]]])");
}

}  // namespace
