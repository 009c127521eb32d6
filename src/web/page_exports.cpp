// The narrow door between the page's script and the core: plain functions of numbers and strings
// that take the user's events in and hand the session's state, texts and pixels out. Every
// number both sides must agree on is defined here, or in the core, and reaches the script by
// name through merenka_numbers; the script types none of them.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gas/model.h"
#include "measuring/format.h"
#include "measuring/mixing_table.h"
#include "measuring/plot.h"
#include "measuring/spreadsheet.h"
#include "run_control/seed.h"
#include "session/session.h"
#include "text/description_text.h"
#include "text/language.h"
#include "text/program_texts.h"
#include "text/table_catalog.h"
#include "views/view_descriptions.h"
#include "web/canvas_pixels.h"

namespace {

/// The face the pictures meet the page with: the desktop's classic light grey.
constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// the experiment of the page, from merenka_open on
struct Page {
  Page(std::optional<std::uint32_t> seed, double now)
      : session(simulation, seed, kFace, now),
        pixels{web::CanvasPixels(session.vessel()), web::CanvasPixels(session.speeds())} {}
  gas::SimulationState simulation;
  session::Session session;
  std::array<web::CanvasPixels, 2> pixels;  // by picture number, see kPictures
};

std::optional<Page> experiment;
text::TableCatalog catalog;
// the language codes the address asked for and the program does not speak, and the codes of
// those it does
std::string refused_language, spoken_codes;
// what a function returning text gives; valid until the next such call
std::string answer;

const char* give(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

// ---- the numbers, each with the name the script knows it by ----

template <typename Value>
struct Named {
  std::string_view name;
  Value value;
};

constexpr Named<session::Command> kCommands[] = {{"start", session::Command::kStart},
                                                 {"pause", session::Command::kPauza},
                                                 {"resume", session::Command::kKontynuacja},
                                                 {"restart", session::Command::kRestart}};

// merenka_switches' bits: 1 << the switch's place here
constexpr Named<bool run::Switches::*> kSwitches[] = {
    {"start", &run::Switches::start},        {"pause", &run::Switches::pauza},
    {"resume", &run::Switches::kontynuacja}, {"restart", &run::Switches::restart},
    {"settings", &run::Switches::settings},  {"animation", &run::Switches::animation},
    {"clock", &run::Switches::clock}};

// merenka_state's numbers: the place here
constexpr Named<int (*)(const session::Session&)> kStates[] = {
    {"gauge1", [](const session::Session& s) { return s.gauges().gauge1; }},
    {"gauge2", [](const session::Session& s) { return s.gauges().gauge2; }},
    {"temperature", [](const session::Session& s) { return s.temperature(); }},
    {"particleChoice", [](const session::Session& s) { return s.particle_choice(); }},
    {"minTemperature", [](const session::Session&) { return run::kMinTemperature; }},
    {"maxTemperature", [](const session::Session&) { return run::kMaxTemperature; }},
    {"runsRecorded",
     [](const session::Session& s) { return static_cast<int>(s.recording().runs().size()); }},
    // changes whenever the runs recorded do
    {"measurementsRevision", [](const session::Session& s) {
       return static_cast<int>(s.recording().revision() & 0x7fffffff);
     }}};

constexpr Named<int> kChanges[] = {{"frame", session::kFrameDrawn},
                                   {"clock", session::kClockChanged},
                                   {"descriptions", session::kDescriptionsDue}};

constexpr Named<text::Mark> kMarks[] = {{"none", text::Mark::None},
                                        {"blue", text::Mark::Blue},
                                        {"yellow", text::Mark::Yellow},
                                        {"red", text::Mark::Red},
                                        {"link", text::Mark::Link}};

// merenka_pixels' and merenka_description's numbers: the place here
constexpr Named<const drawing::Picture& (session::Session::*)() const> kPictures[] = {
    {"vessel", &session::Session::vessel}, {"speeds", &session::Session::speeds}};

// ---- the texts the page shows, by the names its document gives them ----

using namespace text;
constexpr Named<Translatable> kTexts[] = {
    {"start", main_window::kStart},
    {"pause", main_window::kPauza},
    {"resume", main_window::kKontynuacja},
    {"restart", main_window::kRestart},
    {"end", main_window::kKoniec},
    {"help", main_window::kPomoc},
    {"descriptionItem", main_window::kOpisProgramu},
    {"aboutItem", main_window::kOProgramie},
    {"speedsCaption", main_window::kSpeedsCaption},
    {"temperatureCaption", main_window::kTemperatureCaption},
    {"tmin", main_window::kTmin},
    {"tmax", main_window::kTmax},
    {"particlesCaption", main_window::kParticlesCaption},
    {"n", main_window::kN},
    {"twoN", main_window::k2N},
    {"vesselName", main_window::kVesselName},
    {"redGaugeName", main_window::kRedGaugeName},
    {"yellowGaugeName", main_window::kYellowGaugeName},
    {"temperatureRange", main_window::kTemperatureRange},
    {"nParticles", main_window::kNParticles},
    {"twoNParticles", main_window::k2NParticles},
    {"clockName", main_window::kClockName},
    {"ok", info_window::kOk},
    {"aboutTitle", about::kTitle},
    {"termsName", about::kTermsName},
    {"terms", about::kTerms},
    {"aboutFreeware", about::kFreeware},
    {"descriptionTitle", description::kTitle},
    {"descriptionTextName", description::kTextName},
    {"linkHint", description::kLinkHint},
    {"descriptionFreeware", description::kFreeware},
    {"webAddress", description::kWebAddress},
    {"measurements", measurements::kMenu},
    {"plotCommand", measurements::kPlotCommand},
    {"saveCommand", measurements::kSaveCommand},
    {"measurementsTitle", measurements::kWindowTitle},
    {"savePlot", measurements::kSavePlot},
    {"close", measurements::kClose},
    {"tableName", measurements::kTableName},
    {"plotName", measurements::kPlotName},
    {"csvFile", measurements::kFileName},
    {"plotFile", measurements::kPlotFileName},
    {"saveBeforeLeaving", page::kSaveBeforeLeaving},
    {"languages", page::kLanguages},
    {"ended", page::kEnded},
    {"startAgain", page::kStartAgain},
    {"seedRefused", page::kSeedRefused},
    {"missingName", page::kMissingName},
};

template <typename Value, std::size_t size>
const Value* find(const Named<Value> (&table)[size], std::string_view name) {
  for (const Named<Value>& entry : table) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

void add_group(std::string& json, std::string_view group, const std::vector<Named<int>>& numbers) {
  json += json.size() > 1 ? ",\"" : "\"";
  json += group;
  json += "\":{";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) json += ',';
    json += '"';
    json += numbers[i].name;
    json += "\":";
    json += std::to_string(numbers[i].value);
  }
  json += '}';
}

// each entry of `table` by its name: its place, or what `value` makes of it
template <typename Value, std::size_t size, typename Number>
std::vector<Named<int>> numbered(const Named<Value> (&table)[size], Number value) {
  std::vector<Named<int>> numbers;
  for (std::size_t i = 0; i < size; ++i) numbers.push_back({table[i].name, value(i, table[i])});
  return numbers;
}

// `text`, UTF-8, as a JSON string
void append_json_string(std::string& json, std::string_view text) {
  json += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr char kHex[] = "0123456789abcdef";
      json += "\\u00";
      json += kHex[(c >> 4) & 0xf];
      json += kHex[c & 0xf];
    } else {
      json += c;
    }
  }
  json += '"';
}

}  // namespace

extern "C" {

/// Every number the script and the core must agree on, as one JSON object of groups of named
/// whole numbers: "command" (merenka_command), "switch" (merenka_switches' bits), "state"
/// (merenka_state), "change" (the Change bits the calls return), "mark" (the marks of
/// merenka_description_text), "picture" (merenka_pixels, merenka_description) and, for each
/// picture, its "width" and "height" under its own name.
EMSCRIPTEN_KEEPALIVE const char* merenka_numbers() {
  std::string json = "{";
  add_group(json, "command", numbered(kCommands, [](std::size_t, const auto& entry) {
              return static_cast<int>(entry.value);
            }));
  add_group(json, "switch", numbered(kSwitches, [](std::size_t i, const auto&) { return 1 << i; }));
  add_group(json, "state",
            numbered(kStates, [](std::size_t i, const auto&) { return static_cast<int>(i); }));
  add_group(json, "change", numbered(kChanges, [](std::size_t, const auto& e) { return e.value; }));
  add_group(json, "mark", numbered(kMarks, [](std::size_t, const auto& entry) {
              return static_cast<int>(entry.value);
            }));
  add_group(json, "picture",
            numbered(kPictures, [](std::size_t i, const auto&) { return static_cast<int>(i); }));
  add_group(json, "interval", {{"measurements", static_cast<int>(session::kMeasurementsInterval)}});
  if (experiment) {
    for (const auto& [name, picture] : kPictures) {
      const drawing::Picture& shown = (experiment->session.*picture)();
      add_group(json, name, {{"width", shown.width()}, {"height", shown.height()}});
    }
  }
  json += '}';
  return give(std::move(json));
}

/// The language the page speaks: `asked` (the address's, may be null) when it is one the program
/// speaks, Polish or one of the comma-separated `translated`; otherwise the first of the
/// comma-separated `preferred` (the browser's languages) that it speaks, Polish when none is
/// (see text::choose_language). A language asked for and not spoken is refused (see
/// merenka_language_refused).
EMSCRIPTEN_KEEPALIVE const char* merenka_choose_language(const char* preferred,
                                                         const char* translated,
                                                         const char* asked) {
  const auto list = [](const char* csv) {
    std::vector<std::string> items;
    std::string_view rest = csv ? csv : "";
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      items.emplace_back(rest.substr(0, comma));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    return items;
  };
  const std::vector<std::string> spoken = list(translated);
  spoken_codes = text::language_codes(spoken);
  if (asked) {
    if (const std::optional<std::string> offered = text::offered_language(asked, spoken)) {
      return give(*offered);
    }
    refused_language = asked;
  }
  return give(text::choose_language(list(preferred), spoken));
}

/// What the page says of a language its address asked for and the program does not speak, in
/// the page's language; null when none was refused.
EMSCRIPTEN_KEEPALIVE const char* merenka_language_refused() {
  if (refused_language.empty()) return nullptr;
  return give(
      text::arg(catalog.translate(text::page::kLanguageRefused), {refused_language, spoken_codes}));
}

/// Files `translation` as the text of the page's language for `source` in `context`.
EMSCRIPTEN_KEEPALIVE void merenka_add_translation(const char* context, const char* source,
                                                  const char* translation) {
  if (context && source && translation) catalog.Add(context, source, translation);
}

/// Opens the experiment: seeded with the seed written in `seed_text` when it is a valid one (see
/// run::parse_seed), from the clock otherwise. Returns 1 when the seed was taken, 0 when none was
/// given or it was not valid. Draws the first frame at once.
EMSCRIPTEN_KEEPALIVE int merenka_open(const char* seed_text, double now) {
  const std::optional<std::uint32_t> seed =
      seed_text ? run::parse_seed(std::string_view(seed_text)) : std::nullopt;
  experiment.emplace(seed, now);
  return seed ? 1 : 0;
}

/// The page's text named `name` in the page's language, the lowest and highest temperature
/// filled in where it names them; null for a name the page does not have.
EMSCRIPTEN_KEEPALIVE const char* merenka_text(const char* name) {
  const text::Translatable* found = find(kTexts, name ? name : "");
  if (!found) return nullptr;
  return give(text::arg(catalog.translate(*found), {std::to_string(run::kMinTemperature),
                                                    std::to_string(run::kMaxTemperature)}));
}

/// The page's text named `name` with `value` for its %1 (the seed refused, the name missing);
/// null for a name the page does not have.
EMSCRIPTEN_KEEPALIVE const char* merenka_text_with(const char* name, const char* value) {
  const text::Translatable* found = find(kTexts, name ? name : "");
  if (!found) return nullptr;
  return give(text::arg(catalog.translate(*found), {value ? value : ""}));
}

/// The page's text named `name`, a file name, with the date for its %1.
EMSCRIPTEN_KEEPALIVE const char* merenka_dated_text(const char* name, int year, int month,
                                                    int day) {
  const text::Translatable* found = find(kTexts, name ? name : "");
  if (!found) return nullptr;
  return give(measuring::dated(catalog.translate(*found), year, month, day));
}

/// The mixing plot of the runs recorded, as SVG.
EMSCRIPTEN_KEEPALIVE const char* merenka_plot_svg() {
  if (!experiment) return give("");
  return give(measuring::plot_svg(experiment->session.recording(), catalog));
}

/// What the mixing plot shows, in words.
EMSCRIPTEN_KEEPALIVE const char* merenka_plot_description() {
  if (!experiment) return give("");
  return give(measuring::plot_description(experiment->session.recording(), catalog));
}

/// The table of times to mixing as JSON: {"headings": [...], "rows": [[...], ...]}.
EMSCRIPTEN_KEEPALIVE const char* merenka_mixing_table() {
  if (!experiment) return give("");
  const measuring::MixingTable table =
      measuring::mixing_table(experiment->session.recording(), catalog);
  std::string json = "{\"headings\":[";
  for (std::size_t i = 0; i < table.headings.size(); ++i) {
    if (i > 0) json += ',';
    append_json_string(json, table.headings[i]);
  }
  json += "],\"rows\":[";
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    json += row > 0 ? ",[" : "[";
    for (std::size_t i = 0; i < table.rows[row].size(); ++i) {
      if (i > 0) json += ',';
      append_json_string(json, table.rows[row][i]);
    }
    json += ']';
  }
  json += "]}";
  return give(std::move(json));
}

/// The spreadsheet file of the runs recorded, part by part so that no part is large: part 0 is
/// its beginning, part k the rows of the k-th run kept; null past the last.
EMSCRIPTEN_KEEPALIVE const char* merenka_spreadsheet_part(int part) {
  if (!experiment || part < 0) return nullptr;
  const auto& runs = experiment->session.recording().runs();
  if (part == 0) return give(measuring::spreadsheet_header(catalog));
  if (static_cast<std::size_t>(part) > runs.size()) return nullptr;
  return give(measuring::spreadsheet_rows(runs[static_cast<std::size_t>(part) - 1], catalog));
}

/// The clock's caption, "t=" and its whole seconds.
EMSCRIPTEN_KEEPALIVE const char* merenka_clock_text() {
  if (!experiment) return give("");
  return give(text::arg(catalog.translate(text::main_window::kClock),
                        {std::to_string(experiment->session.simulation().elapsed)}));
}

/// What a screen reader hears of a picture (by its number) as last drawn.
EMSCRIPTEN_KEEPALIVE const char* merenka_description(int picture) {
  if (!experiment) return give("");
  const views::FrameFacts& facts = experiment->session.frame_facts();
  if (picture == 0) return give(views::vessel_description(facts, catalog));
  if (picture == 1) return give(views::speeds_description(facts, catalog));
  return give("");
}

/// The Description window's text as JSON: an array of paragraphs, each an array of its runs,
/// each run [its mark's number, its text] (see text::description_paragraphs).
EMSCRIPTEN_KEEPALIVE const char* merenka_description_text() {
  std::string json = "[";
  for (const std::vector<text::MarkedRun>& paragraph : text::description_paragraphs(catalog)) {
    json += json.size() > 1 ? ",[" : "[";
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
      if (i > 0) json += ',';
      json += '[' + std::to_string(static_cast<int>(paragraph[i].mark)) + ',';
      append_json_string(json, paragraph[i].text);
      json += ']';
    }
    json += ']';
  }
  json += ']';
  return give(std::move(json));
}

/// A menu command, by its number; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_command(int command, double now) {
  for (const auto& [name, value] : kCommands) {
    if (experiment && static_cast<int>(value) == command)
      return experiment->session.Run(value, now);
  }
  return 0;
}

/// A new temperature setting; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_set_temperature(int temperature, double now) {
  return experiment ? experiment->session.SetTemperature(temperature, now) : 0;
}

/// A new particle count's choice: 0 for N, 1 for 2N; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_set_particles(int choice, double now) {
  return experiment ? experiment->session.SetParticleChoice(choice, now) : 0;
}

/// The program has ended: nothing ticks any more.
EMSCRIPTEN_KEEPALIVE void merenka_end() {
  if (experiment) experiment->session.End();
}

/// Runs the ticks due at `now`; returns the Change bits. A new frame's pixels are ready for
/// the canvases when it returns.
EMSCRIPTEN_KEEPALIVE int merenka_advance(double now) {
  if (!experiment) return 0;
  const int changes = experiment->session.Advance(now);
  if (changes & session::kFrameDrawn) {
    for (std::size_t i = 0; i < experiment->pixels.size(); ++i) {
      experiment->pixels[i].CopyFrom((experiment->session.*kPictures[i].value)());
    }
  }
  return changes;
}

/// Milliseconds from `now` to the next tick; -1 when nothing ticks.
EMSCRIPTEN_KEEPALIVE double merenka_due_in(double now) {
  const double due = experiment ? experiment->session.DueIn(now) : -1;
  return due == due && due < 1e300 ? due : -1;
}

/// The Enabled settings as the bits "switch" names.
EMSCRIPTEN_KEEPALIVE int merenka_switches() {
  if (!experiment) return 0;
  int bits = 0;
  for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
    if (experiment->session.switches().*kSwitches[i].value) bits |= 1 << i;
  }
  return bits;
}

/// One number of the session's state, by the number "state" names; 0 for an unknown one.
EMSCRIPTEN_KEEPALIVE int merenka_state(int what) {
  if (!experiment || what < 0 || what >= static_cast<int>(std::size(kStates))) return 0;
  return kStates[what].value(experiment->session);
}

/// The pixels of a picture (by its number) as last drawn, as bytes red, green, blue, alpha row by
/// row; null for another number.
///
/// A canvas reads them straight from the core's memory, through an ImageData over the module's
/// heap that the script makes once per picture and puts on its canvas after each frame. That is
/// safe because (1) the heap never grows (ALLOW_MEMORY_GROWTH=0), so its buffer is never
/// replaced and the view never goes dead; (2) each picture's bytes are made once, when the page
/// opens, and never move or go while the page lives; (3) the script only reads them, between
/// calls into the core, and putImageData copies them, so a frame the core draws later cannot tear
/// one the canvas shows.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* merenka_pixels(int picture) {
  if (!experiment || picture < 0 || picture >= static_cast<int>(experiment->pixels.size()))
    return nullptr;
  return experiment->pixels[picture].data();
}

}  // extern "C"
