/*
 * Turns a session's state and the core's constant tables into JSON text and bit masks, and reads
 * the settings of a page's address into start settings. The numbers used in calls come from tables
 * here: numbers_json publishes the place of a state or picture by name, and state_number and
 * picture take that same place back. JSON is built by appending to one string, with json_string
 * doing the quoting, and the text already written tells whether a comma is due. Nothing is kept
 * between calls, so they may come in any order.
 */
#include "web/page_tables.h"

#include <cstddef>
#include <iterator>

#include "run_control/commands.h"
#include "sound/mixing_sound.h"
#include "sound/plot_sound.h"
#include "text/program_texts.h"
#include "text/quoted.h"

namespace web {

namespace {

// One row of a name table. It is a plain aggregate, so the tables below can be constexpr. In
// kStates and kPictures the value is a function pointer made from a lambda without captures, which
// is why such a row can only reach data through the session it is passed.
template <typename Value>
struct Named {
  // Only a view: the characters must outlive the row. The names in the tables here are literals.
  std::string_view name;
  Value value;
};

// state_number's numbers: the place here
constexpr Named<int (*)(const session::Session&)> kStates[] = {
    {"gauge1", [](const session::Session& s) { return s.gauges().gauge1; }},
    {"gauge2", [](const session::Session& s) { return s.gauges().gauge2; }},
    {"temperature", [](const session::Session& s) { return s.temperature(); }},
    {"particleChoice", [](const session::Session& s) { return s.particle_choice(); }},
    // the places in gas::kSpecies of the red and the yellow gas
    {"redGas", [](const session::Session& s) { return s.species(gas::Gas::kRed); }},
    {"yellowGas", [](const session::Session& s) { return s.species(gas::Gas::kYellow); }},
    {"minTemperature", [](const session::Session&) { return run::kMinTemperature; }},
    {"maxTemperature", [](const session::Session&) { return run::kMaxTemperature; }},
    {"runsRecorded",
     [](const session::Session& s) { return static_cast<int>(s.recording().runs().size()); }},
    // changes whenever the runs recorded do
    {"measurementsRevision", [](const session::Session& s) {
       // Keeps the low 31 bits, so the number is not negative as an int. A revision of 0x80000001
       // comes out as 1, so compare two of these for being different, not for which is larger.
       return static_cast<int>(s.recording().revision() & 0x7fffffff);
     }}};

// Unlike in kStates, the place of a row means nothing here: the session's own values are handed
// on, so rows can be moved freely.
constexpr Named<int> kChanges[] = {{"frame", session::kFrameDrawn},
                                   {"clock", session::kClockChanged},
                                   {"descriptions", session::kDescriptionsDue}};

// The values are the numbers description_json writes before a run's text. A mark added to the
// enumeration needs a row here too, or its number reaches the script without a name.
constexpr Named<text::Mark> kMarks[] = {{"none", text::Mark::None},
                                        {"blue", text::Mark::Blue},
                                        {"yellow", text::Mark::Yellow},
                                        {"red", text::Mark::Red},
                                        {"link", text::Mark::Link}};

// the pictures' numbers: the place here
constexpr Named<const drawing::Picture& (*)(const session::Session&)> kPictures[] = {
    {"vessel", [](const session::Session& s) -> const drawing::Picture& { return s.vessel(); }},
    {"speeds", [](const session::Session& s) -> const drawing::Picture& { return s.speeds(); }}};

using namespace text;
// the texts the page shows outside its menu bar, by the names its document gives them
constexpr Named<Translatable> kTexts[] = {
    {"speedsCaption", main_window::kSpeedsCaption},
    {"temperatureCaption", main_window::kTemperatureCaption},
    {"tmin", main_window::kTmin},
    {"tmax", main_window::kTmax},
    {"particlesCaption", main_window::kParticlesCaption},
    {"vesselName", main_window::kVesselName},
    {"temperatureRange", main_window::kTemperatureRange},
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
    {"saveCommand", measurements::kSaveCommand},
    {"repeatTitle", measurements::kRepeatCommand},
    {"repeatByAddress", measurements::kRepeatByAddress},
    {"copy", measurements::kCopy},
    {"copied", measurements::kCopied},
    {"measurementsTitle", measurements::kWindowTitle},
    {"savePlot", measurements::kSavePlot},
    {"close", measurements::kClose},
    {"traceTitle", measurements::kTraceTitle},
    {"traceNone", measurements::kTraceNone},
    {"tableName", measurements::kTableName},
    {"seriesTableName", measurements::kSeriesTableName},
    {"seriesRuns", measurements::kSeriesRuns},
    {"seriesStart", measurements::kSeriesStart},
    {"seriesStop", measurements::kSeriesStop},
    {"seriesProgress", measurements::kSeriesProgress},
    {"plotName", measurements::kPlotName},
    {"csvFile", measurements::kFileName},
    {"plotFile", measurements::kPlotFileName},
    {"saveBeforeLeaving", page::kSaveBeforeLeaving},
    {"languages", page::kLanguages},
    {"ended", page::kEnded},
    {"startAgain", page::kStartAgain},
    {"missingName", page::kMissingName},
    {"soundNoDevice", audio::kNoDevice},
    {"soundWaitsForKey", audio::kWaitsForKey},
    {"soundNoRun", audio::kNoRun},
};

// `numbers` as the JSON group `group`, after the groups already in `json`
void add_group(std::string& json, std::string_view group, const std::vector<Named<int>>& numbers) {
  // The caller starts `json` with the opening brace alone, so a size of 1 means that no group has
  // been written and no comma is due.
  json += json.size() > 1 ? "," : "";
  json += json_string(group);
  json += ":{";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) json += ',';
    json += json_string(numbers[i].name);
    json += ':';
    json += std::to_string(numbers[i].value);
  }
  json += '}';
}

// each entry of `table` by its name: what `value` makes of its place and itself
template <typename Value, std::size_t size, typename Number>
std::vector<Named<int>> numbered(const Named<Value> (&table)[size], Number value) {
  // Value-specific rows become plain numbers here, so that add_group needs to know only one kind
  // of row. The order of the table is kept.
  std::vector<Named<int>> numbers;
  for (std::size_t i = 0; i < size; ++i) numbers.push_back({table[i].name, value(i, table[i])});
  return numbers;
}

// For tables whose rows are numbered by where they stand. The entry is ignored, and taken only to
// fit the call that numbered makes.
int place(std::size_t i, const auto&) { return static_cast<int>(i); }

// `strings` as a JSON array of strings
std::string strings_json(const std::vector<std::string>& strings) {
  // One character, the bracket; the loop then takes a longer string as the sign that an item is
  // already there. This holds for an empty first item too, since its two quotes count.
  std::string json(1, '[');
  for (const std::string& item : strings) {
    if (json.size() > 1) json += ',';
    json += json_string(item);
  }
  json += ']';
  return json;
}

// the name of a command's menu: "" for the bar itself, "keys" for a key alone
std::string_view menu_name(run::Menu menu) {
  // Answered before the search, because a menu found in no row ends as "", which would present a
  // command of a key alone as standing on the bar.
  if (menu == run::Menu::kKeyOnly) return "keys";
  for (const run::MenuRow& row : run::menu_rows()) {
    if (row.menu == menu) return row.name;
  }
  return "";
}

}  // namespace

// Escapes only what JSON requires: the quote, the backslash and the control characters below 0x20.
// Other bytes are copied one by one, so multi-byte UTF-8 passes through unchanged and the input
// must already be UTF-8. An empty text gives a pair of quotes.
std::string json_string(std::string_view text) {
  std::string json = "\"";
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
  return json;
}

// Collects the groups one after another with add_group, which places the commas. The session is
// needed only for the sizes of its pictures; the other groups come from constants and tables.
std::string numbers_json(const session::Session& session) {
  std::string json = "{";
  // The switches have a table of their own in run, so their rows are converted here. The bit
  // itself is published, the same value that switch_bits sets.
  std::vector<Named<int>> switches;
  for (const run::NamedSwitch& named : run::kSwitches) {
    switches.push_back({named.name, static_cast<int>(named.bit)});
  }
  add_group(json, "switch", switches);
  // The place is the number, as state_number indexes kStates with it. Moving a row therefore
  // changes both sides together.
  add_group(json, "state",
            numbered(kStates, [](std::size_t i, const auto& e) { return place(i, e); }));
  add_group(json, "change", numbered(kChanges, [](std::size_t, const auto& e) { return e.value; }));
  add_group(json, "mark",
            numbered(kMarks, [](std::size_t, const auto& e) { return static_cast<int>(e.value); }));
  // Numbered by place as well, to agree with the comparison in picture.
  add_group(json, "picture",
            numbered(kPictures, [](std::size_t i, const auto& e) { return place(i, e); }));
  add_group(json, "interval", {{"measurements", static_cast<int>(session::kMeasurementsInterval)}});
  add_group(json, "series",
            {{"runs", measuring::kSeriesRuns}, {"maxRuns", measuring::kMaxSeriesRuns}});
  add_group(json, "sound",
            {{"rate", sound::kSampleRate},
             {"leadFrames", sound::kLeadFrames},
             {"plotFrames", sound::kPlotSeconds * sound::kSampleRate}});
  // Here a picture's name becomes the name of a whole group, beside "switch", "state" and the
  // rest. A new picture must not take one of those names, or the object would hold the same key
  // twice.
  for (const auto& [name, shown] : kPictures) {
    const drawing::Picture& drawn = shown(session);
    add_group(json, name, {{"width", drawn.width()}, {"height", drawn.height()}});
  }
  json += '}';
  return json;
}

// Writes two arrays into one object, menus first. Texts are translated through the catalogue,
// while names and keys go out as they are, so the script can find a command by name in whatever
// language the page is shown.
std::string commands_json(const text::Catalog& catalog) {
  std::string json = "{\"menus\":[";
  for (const run::MenuRow& row : run::menu_rows()) {
    // The last character decides: an opening bracket means the array is still empty, whereas after
    // an entry it is a closing brace.
    if (json.back() != '[') json += ',';
    json += "{\"name\":" + json_string(row.name) +
            ",\"text\":" + json_string(catalog.translate(row.text)) + ",\"choices\":[";
    // The flag is part of the loop's condition, so a menu without gas choices skips the loop and
    // keeps an empty "choices" array.
    for (std::size_t gas = 0; row.gas_choices && gas < std::size(gas::kGases); ++gas) {
      std::vector<std::string> items;
      // An item's place in this array is the species' place in gas::kSpecies, the number that the
      // states "redGas" and "yellowGas" report.
      for (std::size_t place = 0; place < std::size(gas::kSpecies); ++place) {
        items.push_back(run::gas_item_text(static_cast<int>(place), catalog));
      }
      json += gas > 0 ? "," : "";
      json += "{\"heading\":" + json_string(catalog.translate(run::kGasHeadings[gas])) +
              ",\"items\":" + strings_json(items) + '}';
    }
    json += "]}";
  }
  json += "],\"commands\":[";
  for (const run::CommandRow& row : run::command_rows()) {
    // The test for a comma works anew here, because the text just appended ends in the bracket
    // that opens the second array.
    if (json.back() != '[') json += ',';
    // "core" and "checkable" are written as bare JSON booleans; quoted, "false" would count as
    // true in a script's condition.
    json += "{\"name\":" + json_string(row.name) +
            ",\"text\":" + json_string(catalog.translate(row.text)) +
            ",\"menu\":" + json_string(menu_name(row.menu)) +
            ",\"core\":" + (row.actor != run::Actor::kFrontEnd ? "true" : "false") +
            ",\"checkable\":" + (row.checkable ? "true" : "false") +
            ",\"key\":" + json_string(run::key_text(row.key)) + '}';
  }
  json += "]}";
  return json;
}

std::string particle_choices_json(const text::Catalog& catalog) {
  std::string json = "[";
  for (std::size_t choice = 0; choice < std::size(run::kParticleChoices); ++choice) {
    if (json.size() > 1) json += ',';
    // The name and the count come from two tables matched by place, so run::kParticleChoices and
    // gas::kParticleCounts must keep the same order and length.
    const run::ParticleChoice& shown = run::kParticleChoices[choice];
    json += "{\"name\":" + json_string(catalog.translate(shown.name)) + ",\"particles\":" +
            json_string(text::arg(catalog.translate(shown.particles),
                                  {std::to_string(gas::kParticleCounts[choice])})) +
            '}';
  }
  return json + ']';
}

// The bit is the command's number in its enumeration: number 3 contributes 8. The rows of
// run::command_rows must stand in the enumeration's order for bit i to mean the i-th command of
// commands_json, and the numbers must stay below the width of an int.
int enabled_bits(const session::Session& session) {
  int bits = 0;
  for (const run::CommandRow& row : run::command_rows()) {
    if (session.Enabled(row.command)) bits |= 1 << static_cast<int>(row.command);
  }
  return bits;
}

// Uses the same bit positions as enabled_bits, so one position in both masks speaks of the same
// command.
int checked_bits(const session::Session& session) {
  int bits = 0;
  for (const run::CommandRow& row : run::command_rows()) {
    if (session.Checked(row.command)) bits |= 1 << static_cast<int>(row.command);
  }
  return bits;
}

int switch_bits(const run::Switches& switches) {
  int bits = 0;
  for (const run::NamedSwitch& named : run::kSwitches) {
    // `member` is a pointer to a field of Switches, so a switch is read through its row in
    // run::kSwitches. The bit comes from the row, not from its place.
    if (switches.*named.member) bits |= static_cast<int>(named.bit);
  }
  return bits;
}

int state_number(const session::Session& session, int what) {
  // The number comes from the caller and would index past the table. As 0 is also a proper value
  // of some states, the answer does not tell an unknown number from a real zero.
  if (what < 0 || what >= static_cast<int>(std::size(kStates))) return 0;
  return kStates[what].value(session);
}

// The pointer leads to the picture the session's accessor refers to, not to a copy, so it must not
// be used after the session is gone. A negative number matches no place and gives null.
const drawing::Picture* picture(const session::Session& session, int number) {
  for (std::size_t i = 0; i < std::size(kPictures); ++i) {
    if (static_cast<int>(i) == number) return &kPictures[i].value(session);
  }
  return nullptr;
}

// The numbers from 0 up to one less than this are those picture accepts.
int picture_count() { return static_cast<int>(std::size(kPictures)); }

// A series under way takes precedence over the last one kept; with neither, the numbers stay 0 and
// "said" stays empty.
std::string series_json(const session::Session& session, const text::Catalog& catalog) {
  const measuring::Series* running = session.series();
  const auto& kept = session.recording().series();
  int done = 0, size = 0;
  std::string said;
  // With 3 runs finished of 10, this gives "done" 3 and "size" 10. "said" is left empty, as it is
  // meant for a finished series.
  if (running) {
    done = static_cast<int>(running->runs().size());
    size = running->size();
  } else if (!kept.empty()) {
    // The runs held are counted apart from the number asked for, so the two can differ.
    done = static_cast<int>(kept.back().runs.size());
    size = kept.back().asked;
    said = measuring::series_done(kept.back(), catalog);
  }
  return "{\"title\":" + json_string(measuring::series_title(catalog)) +
         ",\"about\":" + json_string(measuring::series_about(session.seed(), catalog)) +
         ",\"running\":" + (running ? "true" : "false") + ",\"done\":" + std::to_string(done) +
         ",\"size\":" + std::to_string(size) +
         ",\"count\":" + json_string(measuring::series_count(done, size, catalog)) +
         ",\"said\":" + json_string(said) + "}";
}

// Cells are written as strings, numbers included, so the page shows them exactly as the table
// words them. An empty table gives two empty arrays.
std::string mixing_table_json(const measuring::MixingTable& table) {
  std::string json = "{\"headings\":[";
  for (std::size_t i = 0; i < table.headings.size(); ++i) {
    if (i > 0) json += ',';
    json += json_string(table.headings[i]);
  }
  json += "],\"rows\":[";
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    json += row > 0 ? ",[" : "[";
    for (std::size_t i = 0; i < table.rows[row].size(); ++i) {
      if (i > 0) json += ',';
      json += json_string(table.rows[row][i]);
    }
    json += ']';
  }
  json += "]}";
  return json;
}

// Nests three arrays: paragraphs, runs, and the pair of mark and text. A run with mark number 1
// and text ab becomes [1,"ab"]. A paragraph without runs is kept as [], so the number of
// paragraphs is unchanged.
std::string description_json(const std::vector<std::vector<text::MarkedRun>>& paragraphs) {
  std::string json = "[";
  for (const std::vector<text::MarkedRun>& paragraph : paragraphs) {
    json += json.size() > 1 ? ",[" : "[";
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
      if (i > 0) json += ',';
      json += '[' + std::to_string(static_cast<int>(paragraph[i].mark)) + ',';
      json += json_string(paragraph[i].text);
      json += ']';
    }
    json += ']';
  }
  json += ']';
  return json;
}

// Handles the settings independently: a value that is refused adds a sentence and leaves its field
// at the starting value, while the others are still taken. The sentences appear in the order of
// the checks below, not in the order of the address.
AddressSettings address_settings(std::optional<std::string_view> seed,
                                 std::optional<std::string_view> temperature,
                                 std::optional<std::string_view> particles,
                                 std::optional<std::string_view> red,
                                 std::optional<std::string_view> yellow,
                                 std::optional<std::string_view> sound,
                                 const text::Catalog& catalog) {
  AddressSettings taken;
  std::vector<std::string> refused;
  // a value as a notice quotes it; text::arg fills every placeholder at once, so that a value
  // holding "%2" stays as it is
  const auto quote = [](std::string_view value) {
    // Quoting comes first, so that the isolation encloses the finished quotation and shortening
    // cannot cut off its closing mark.
    return text::isolated(text::quoted_value(value));
  };
  if (seed) {
    // Stored directly, because the field is optional itself: a refused seed leaves it empty, just
    // as when no seed is given.
    taken.settings.seed = run::parse_seed(*seed);
    if (!taken.settings.seed) {
      refused.push_back(text::arg(catalog.translate(page::kSeedRefused),
                                  {quote(*seed), std::to_string(run::kMaxSeed)}));
    }
  }
  if (temperature) {
    if (const std::optional<int> value = run::parse_temperature(*temperature)) {
      taken.settings.temperature = *value;
    } else {
      // The last value is the temperature the run will start at. It is still the default here,
      // since a refusal has written nothing to the field.
      refused.push_back(text::arg(
          catalog.translate(page::kTemperatureRefused),
          {quote(*temperature), std::to_string(run::kMinTemperature),
           std::to_string(run::kMaxTemperature), std::to_string(taken.settings.temperature)}));
    }
  }
  if (particles) {
    if (const std::optional<int> choice = run::parse_particles(*particles)) {
      taken.settings.particle_choice = *choice;
    } else {
      // Read from the untouched field for the same reason, so the notice names the choice that
      // stays in force.
      const run::ParticleChoice& start =
          run::kParticleChoices[static_cast<std::size_t>(taken.settings.particle_choice)];
      refused.push_back(text::arg(
          catalog.translate(page::kParticlesRefused),
          {quote(*particles), run::particle_counts_text(catalog), catalog.translate(start.name)}));
    }
  }
  // Red and yellow share one body. The pair holds the address of the field in `taken`, so writing
  // through it changes the result itself, although the pair is a temporary.
  for (const auto& [given, held] :
       {std::pair{red, &taken.settings.red}, std::pair{yellow, &taken.settings.yellow}}) {
    if (!given) continue;
    if (const std::optional<int> species = run::parse_gas(*given)) {
      *held = *species;
    } else {
      // Names the species at place 0 as the one used instead, which is right as long as both gases
      // start at that place.
      refused.push_back(text::arg(
          catalog.translate(page::kGasRefused),
          {quote(*given), run::gas_formulas_text(), std::string(gas::kSpecies[0].formula)}));
    }
  }
  if (sound) {
    // Compared exactly, so another spelling or an empty value is refused. An address naming the
    // switch without a value must first have it filled in, as pairs_json does.
    if (*sound == run::kSwitchOn || *sound == run::kSwitchOff) {
      taken.settings.sound = *sound == run::kSwitchOn;
    } else {
      refused.push_back(text::arg(catalog.translate(page::kSoundRefused), {quote(*sound)}));
    }
  }
  // A valid array even when nothing was refused: it is then [].
  taken.refused = strings_json(refused);
  return taken;
}

// Fills in an empty value whatever the name is, so the caller must pass an empty one only for a
// switch. The order of the pairs and repeated names are kept.
std::string pairs_json(const std::vector<std::pair<std::string_view, std::string>>& pairs) {
  std::string json = "[";
  for (const auto& [name, value] : pairs) {
    if (json.size() > 1) json += ',';
    json +=
        '[' + json_string(name) + ',' + json_string(value.empty() ? run::kSwitchOn : value) + ']';
  }
  return json + ']';
}

const text::Translatable* page_text(std::string_view name) {
  // The entry must be a reference: the address returned below then points into the constant table
  // and stays valid for the whole program, where a copy would end with the loop.
  for (const Named<Translatable>& entry : kTexts) {
    if (entry.name == name) return &entry.value;
  }
  return nullptr;
}

}  // namespace web
