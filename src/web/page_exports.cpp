// The narrow door between the page's script and the core: plain functions of numbers and strings
// that take the user's events in and hand the session's state, texts and pixels out. Every
// number both sides must agree on is defined in the core and reaches the script by name through
// merenka_numbers (see page_tables.h); the script types none of them.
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
#include "measuring/trace.h"
#include "run_control/start_settings.h"
#include "session/session.h"
#include "session/timers.h"
#include "sound/plot_sound.h"
#include "text/description_text.h"
#include "text/language.h"
#include "text/program_texts.h"
#include "text/quoted.h"
#include "text/table_catalog.h"
#include "views/view_descriptions.h"
#include "web/canvas_pixels.h"
#include "web/page_tables.h"

namespace {

/// The face the pictures meet the page with: the desktop's classic light grey.
constexpr drawing::Color kFace = drawing::rgb(239, 239, 239);

// the experiment of the page, from merenka_open on, with its one timer's two
struct Page {
  Page(const run::StartSettings& settings, double now)
      : session(simulation, settings, kFace, now),
        timers(session, now),
        pixels{web::CanvasPixels(session.vessel()), web::CanvasPixels(session.speeds())} {}
  // what a call that may change the run returned, once the timers follow the run and a new
  // frame's pixels are where the canvases take them
  int Followed(int changes, double now) {
    timers.Follow(session, now);
    return Shown(changes);
  }
  int Shown(int changes) {
    if (changes & session::kFrameDrawn) {
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i].CopyFrom(*web::picture(session, static_cast<int>(i)));
      }
    }
    return changes;
  }
  gas::SimulationState simulation;
  session::Session session;
  session::Timers timers;
  std::array<web::CanvasPixels, 2> pixels;  // by picture number, see web::picture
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

// a value of the page's address as the script hands it over: its UTF-8 bytes and their number,
// so that a NUL inside is part of it; a negative length for none
std::optional<std::string_view> given(const char* bytes, int length) {
  if (length < 0) return std::nullopt;
  return std::string_view(bytes, static_cast<std::size_t>(length));
}

}  // namespace

extern "C" {

/// Every number the script and the core must agree on (see web::numbers_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_numbers() {
  return give(experiment ? web::numbers_json(experiment->session) : "{}");
}

/// The commands of the menu bar in the page's language (see web::commands_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_commands() { return give(web::commands_json(catalog)); }

/// The choices of the number of particles in the page's language (see
/// web::particle_choices_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_particle_choices() {
  return give(web::particle_choices_json(catalog));
}

/// The commands that can be chosen now, bit i for the i-th of merenka_commands.
EMSCRIPTEN_KEEPALIVE int merenka_enabled() {
  return experiment ? web::enabled_bits(experiment->session) : 0;
}

/// The checkable commands that are on, bit i for the i-th of merenka_commands.
EMSCRIPTEN_KEEPALIVE int merenka_checked() {
  return experiment ? web::checked_bits(experiment->session) : 0;
}

/// A click or a tap on the vessel at (`x`, `y`), pixels of its picture: the molecule there is
/// traced. Returns the Change bits; the frame's pixels are ready for the canvases.
EMSCRIPTEN_KEEPALIVE int merenka_pick(double x, double y, double now) {
  if (!experiment) return 0;
  return experiment->Shown(experiment->session.Pick(x, y, now));
}

/// The traced molecule's numbers as a JSON array of [name, value] rows in the page's language
/// (see measuring::trace_rows); [] while no molecule is traced.
EMSCRIPTEN_KEEPALIVE const char* merenka_trace_rows() {
  const std::optional<measuring::TraceFacts> facts =
      experiment ? experiment->session.trace_facts() : std::nullopt;
  if (!facts) return give("[]");
  std::vector<std::pair<std::string_view, std::string>> rows;
  const auto named = measuring::trace_rows(*facts, catalog);
  for (const auto& [name, value] : named) rows.emplace_back(name, value);
  return give(web::pairs_json(rows));
}

/// The language the page speaks: `asked` (the address's, `asked_length` bytes, none when
/// negative) when it is one the program speaks, Polish or one of the comma-separated
/// `translated`; otherwise the first of the comma-separated `preferred` (the browser's
/// languages) that it speaks, Polish when none is (see text::choose_language). A language asked
/// for and not spoken is refused (see merenka_language_refused).
EMSCRIPTEN_KEEPALIVE const char* merenka_choose_language(const char* preferred,
                                                         const char* translated, const char* asked,
                                                         int asked_length) {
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
  if (const std::optional<std::string_view> code = given(asked, asked_length)) {
    if (const std::optional<std::string> offered = text::offered_language(*code, spoken)) {
      return give(*offered);
    }
    refused_language = *code;
  }
  return give(text::choose_language(list(preferred), spoken));
}

/// What the page says of a language its address asked for and the program does not speak, in
/// the page's language; null when none was refused.
EMSCRIPTEN_KEEPALIVE const char* merenka_language_refused() {
  if (refused_language.empty()) return nullptr;
  return give(text::arg(catalog.translate(text::page::kLanguageRefused),
                        {text::isolated(text::quoted_value(refused_language)), spoken_codes}));
}

/// Files `translation` as the text of the page's language for `source` in `context`.
EMSCRIPTEN_KEEPALIVE void merenka_add_translation(const char* context, const char* source,
                                                  const char* translation) {
  if (context && source && translation) catalog.Add(context, source, translation);
}

/// The names of the settings the page's address may give, as a JSON array in the order
/// merenka_open takes them.
EMSCRIPTEN_KEEPALIVE const char* merenka_setting_names() {
  std::string json = "[";
  for (const std::string_view name : web::kSettingNames) {
    if (json.size() > 1) json += ',';
    json += web::json_string(name);
  }
  return give(json + ']');
}

/// Opens the experiment with the settings written in `seed`, `temperature`, `particles`, `red`,
/// `yellow` and `sound`, each of the length after it, none when negative (see
/// web::address_settings), and draws its first frame at once. Returns, as a JSON array, what the
/// page says of each setting not used, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* merenka_open(const char* seed, int seed_length,
                                              const char* temperature, int temperature_length,
                                              const char* particles, int particles_length,
                                              const char* red, int red_length, const char* yellow,
                                              int yellow_length, const char* sound,
                                              int sound_length, double now) {
  web::AddressSettings taken =
      web::address_settings(given(seed, seed_length), given(temperature, temperature_length),
                            given(particles, particles_length), given(red, red_length),
                            given(yellow, yellow_length), given(sound, sound_length), catalog);
  experiment.emplace(taken.settings, now);
  return give(std::move(taken.refused));
}

/// The settings that repeat the run as it stands, as a JSON array of [name, value] pairs for
/// the page's address.
EMSCRIPTEN_KEEPALIVE const char* merenka_repeat_settings() {
  if (!experiment) return give("[]");
  return give(web::pairs_json(run::repeat_settings(experiment->session.settings())));
}

/// The page's text named `name` in the page's language, the lowest and highest temperature
/// filled in where it names them; null for a name the page does not have.
EMSCRIPTEN_KEEPALIVE const char* merenka_text(const char* name) {
  const text::Translatable* found = web::page_text(name ? name : "");
  if (!found) return nullptr;
  return give(text::arg(catalog.translate(*found), {std::to_string(run::kMinTemperature),
                                                    std::to_string(run::kMaxTemperature)}));
}

/// The page's text named `name` with `value` for its %1 (the seed refused, the name missing);
/// null for a name the page does not have.
EMSCRIPTEN_KEEPALIVE const char* merenka_text_with(const char* name, const char* value) {
  const text::Translatable* found = web::page_text(name ? name : "");
  if (!found) return nullptr;
  return give(text::arg(catalog.translate(*found), {value ? value : ""}));
}

/// The page's text named `name`, a file name, with the date for its %1.
EMSCRIPTEN_KEEPALIVE const char* merenka_dated_text(const char* name, int year, int month,
                                                    int day) {
  const text::Translatable* found = web::page_text(name ? name : "");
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

/// The table of times to mixing as JSON (see web::mixing_table_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_mixing_table() {
  if (!experiment) return give("");
  return give(
      web::mixing_table_json(measuring::mixing_table(experiment->session.recording(), catalog)));
}

/// A series of `runs` runs of the settings begins (see session::Session::StartSeries).
EMSCRIPTEN_KEEPALIVE void merenka_series_start(int runs) {
  if (experiment) experiment->session.StartSeries(runs);
}

/// One slice of the series' work; 1 while the series is still under way, 0 once it is not.
EMSCRIPTEN_KEEPALIVE int merenka_series_slice() {
  return experiment && experiment->session.SeriesSlice() ? 1 : 0;
}

/// The series under way stops; its runs done are kept.
EMSCRIPTEN_KEEPALIVE void merenka_series_stop() {
  if (experiment) experiment->session.StopSeries();
}

/// The next `frames` frames of the gas heard (see session::Session::RenderSound), two channels
/// interleaved, where the core keeps them until the next call; null after the end.
EMSCRIPTEN_KEEPALIVE const float* merenka_render_sound(int frames) {
  static std::vector<float> samples;
  if (!experiment || frames <= 0) return nullptr;
  samples.resize(2 * static_cast<std::size_t>(frames));
  experiment->session.RenderSound(samples.data(), frames);
  return samples.data();
}

/// The newest run's line of the plot heard (see sound::plot_sound), two channels interleaved,
/// where the core keeps them until the next call; null while no run is recorded.
EMSCRIPTEN_KEEPALIVE const float* merenka_plot_sound() {
  static std::vector<float> samples;
  if (!experiment || experiment->session.recording().runs().empty()) return nullptr;
  samples = sound::plot_sound(experiment->session.recording().runs().back());
  return samples.data();
}

/// The series window's state as JSON (see web::series_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_series() {
  if (!experiment) return give("");
  return give(web::series_json(experiment->session, catalog));
}

/// The table of the series kept as JSON (see web::mixing_table_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_series_table() {
  if (!experiment) return give("");
  return give(
      web::mixing_table_json(measuring::series_table(experiment->session.recording(), catalog)));
}

/// The spreadsheet file of the runs recorded, part by part so that no part is large: part 0 is
/// its beginning, part k the rows of the k-th run kept (see measuring::Recording::all_runs);
/// null past the last.
EMSCRIPTEN_KEEPALIVE const char* merenka_spreadsheet_part(int part) {
  if (!experiment || part < 0) return nullptr;
  const measuring::Recording& recording = experiment->session.recording();
  const bool gases = measuring::names_gases(recording);
  if (part == 0) return give(measuring::spreadsheet_header(catalog, gases));
  const std::vector<const measuring::RunRecord*> runs = recording.all_runs();
  if (static_cast<std::size_t>(part) > runs.size()) return nullptr;
  return give(
      measuring::spreadsheet_rows(*runs[static_cast<std::size_t>(part) - 1], catalog, gases));
}

/// The name of the gauge of gas `which` (0 red, 1 yellow) with its gas (see run::gauge_name).
EMSCRIPTEN_KEEPALIVE const char* merenka_gauge_name(int which) {
  if (!experiment) return give("");
  const gas::Gas gas = which == 0 ? gas::Gas::kRed : gas::Gas::kYellow;
  return give(run::gauge_name(gas, experiment->session.species(gas), catalog));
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

/// The Description window's text as JSON (see web::description_json).
EMSCRIPTEN_KEEPALIVE const char* merenka_description_text() {
  return give(web::description_json(text::description_paragraphs(catalog)));
}

/// A command of the menu bar, by its place in merenka_commands; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_command(int command, double now) {
  if (!experiment || command < 0 || command >= static_cast<int>(run::command_rows().size())) {
    return 0;
  }
  return experiment->Followed(experiment->session.Run(static_cast<run::Command>(command), now),
                              now);
}

/// A new temperature setting; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_set_temperature(int temperature, double now) {
  if (!experiment) return 0;
  return experiment->Followed(experiment->session.SetTemperature(temperature), now);
}

/// A new gas for the gas `which` (its place in gas::kGases): `species`, its place in the gases'
/// list; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_set_gas(int which, int species, double now) {
  if (!experiment || which < 0 || which >= static_cast<int>(std::size(gas::kGases))) return 0;
  return experiment->Followed(
      experiment->session.SetGas(gas::kGases[static_cast<std::size_t>(which)], species), now);
}

/// A new particle count's choice: 0 for N, 1 for 2N; returns the Change bits.
EMSCRIPTEN_KEEPALIVE int merenka_set_particles(int choice, double now) {
  if (!experiment) return 0;
  return experiment->Followed(experiment->session.SetParticleChoice(choice), now);
}

/// The program has ended: nothing ticks any more.
EMSCRIPTEN_KEEPALIVE void merenka_end() {
  if (!experiment) return;
  experiment->session.End();
  experiment->timers.Follow(experiment->session, 0);
}

/// Runs the ticks due at `now`; returns the Change bits. A new frame's pixels are ready for
/// the canvases when it returns.
EMSCRIPTEN_KEEPALIVE int merenka_advance(double now) {
  if (!experiment) return 0;
  return experiment->Shown(experiment->timers.Advance(experiment->session, now));
}

/// Milliseconds from `now` to the next tick; -1 when nothing ticks.
EMSCRIPTEN_KEEPALIVE double merenka_due_in(double now) {
  const double due = experiment ? experiment->timers.DueIn(now) : -1;
  return due == due && due < 1e300 ? due : -1;
}

/// The Enabled settings as the bits "switch" names.
EMSCRIPTEN_KEEPALIVE int merenka_switches() {
  return experiment ? web::switch_bits(experiment->session.switches()) : 0;
}

/// One number of the session's state, by the number "state" names; 0 for an unknown one.
EMSCRIPTEN_KEEPALIVE int merenka_state(int what) {
  return experiment ? web::state_number(experiment->session, what) : 0;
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
