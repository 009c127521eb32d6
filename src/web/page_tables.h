// What the page's script is handed by the core, as JSON: the numbers both sides must agree on,
// the commands of the menu bar, the table of times to mixing and the Description's text. Plain
// C++, built and tested natively; page_exports.cpp only passes it through.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "measuring/mixing_table.h"
#include "session/session.h"
#include "text/marked_text.h"
#include "text/translatable.h"

namespace web {

/// `text`, UTF-8, as a JSON string.
std::string json_string(std::string_view text);

/// Every number the script and the core must agree on, as one JSON object of groups of named
/// whole numbers: "switch" (the bits of enabled_bits' companion, switch_bits), "state" (the
/// numbers state_number gives), "change" (the Change bits the calls return), "mark" (the marks
/// of description_json), "picture" (the pictures by number, see picture), "interval" (the
/// measurements' interval), "series" (the runs of a series unless chosen, and the most) and, for
/// each picture of `session`, its "width" and "height" under
/// its own name.
std::string numbers_json(const session::Session& session);

/// The menu bar as JSON: {"menus": [{"name", "text", "choices"}...], "commands": [{"name", "text",
/// "menu",
/// "core", "checkable", "key"}...]}, the texts in `catalog`'s language, "menu" the name of the
/// command's menu, "" for the bar itself or "keys" for a command of a key alone, "core" whether
/// the core carries the command out (the run's and the session's, by its place, with the page's
/// command call) rather than the page, "checkable" whether it is on or off (see checked_bits),
/// "key" the program's own key for it as a browser names the key, "" for none; a menu's "choices"
/// are each gas's, in the order of gas::kGases, as {"heading", "items"} (see
/// run::MenuRow::gas_choices), [] for a menu of commands only.
std::string commands_json(const text::Catalog& catalog);

/// The choices of the number of particles as JSON, in the order of gas::kParticleCounts:
/// [{"name", "particles"}...], the choice's name and what a screen reader says of it, in
/// `catalog`'s language.
std::string particle_choices_json(const text::Catalog& catalog);

/// The commands that can be chosen now, bit i for the i-th command of commands_json.
int enabled_bits(const session::Session& session);
/// The checkable commands that are on, likewise.
int checked_bits(const session::Session& session);
/// The run's switches as the bits numbers_json's "switch" names.
int switch_bits(const run::Switches& switches);
/// One number of the session's state, by the place numbers_json's "state" gives it; 0 for an
/// unknown one.
int state_number(const session::Session& session, int what);
/// A picture of the session by its number; null for an unknown one.
const drawing::Picture* picture(const session::Session& session, int number);
/// How many pictures there are.
int picture_count();

/// The table as JSON: {"headings": [...], "rows": [[...], ...]}.
std::string mixing_table_json(const measuring::MixingTable& table);

/// The series window's state as JSON, in `catalog`'s language: {"title", "about" (from the
/// session's seed), "running", "done", "size" (runs done and asked for, of the series under way
/// or else the last kept; 0 and 0 before any), "count" (how far, as words), "said" (that the last
/// kept is done, "" while one is under way or before any)}.
std::string series_json(const session::Session& session, const text::Catalog& catalog);

/// The paragraphs as JSON: an array of paragraphs, each an array of its runs, each run [its
/// mark's number, its text].
std::string description_json(const std::vector<std::vector<text::MarkedRun>>& paragraphs);

/// The settings a page's address gives, and what the page says of those it does not take.
struct AddressSettings {
  run::StartSettings settings;
  std::string refused;  ///< a JSON array of sentences in the catalogue's language
};

/// The settings written in `seed`, `temperature`, `particles`, `red`, `yellow` and `sound`
/// (UTF-8, whole, a NUL inside included; each empty when the address gives none): each that is
/// not valid (see run::parse_seed and the others; the sound run::kSwitchOn or run::kSwitchOff)
/// is not taken, the experiment starting as without it, and is said to be so, quoted shortened
/// and isolated (see text::isolated).
AddressSettings address_settings(std::optional<std::string_view> seed,
                                 std::optional<std::string_view> temperature,
                                 std::optional<std::string_view> particles,
                                 std::optional<std::string_view> red,
                                 std::optional<std::string_view> yellow,
                                 std::optional<std::string_view> sound,
                                 const text::Catalog& catalog);

/// The names of the settings a page's address may give, in the order address_settings takes
/// them.
inline constexpr std::string_view kSettingNames[] = {run::kSeedName,      run::kTemperatureName,
                                                     run::kParticlesName, run::kRedName,
                                                     run::kYellowName,    run::kSoundName};

/// (name, value) pairs as a JSON array of [name, value] arrays; a switch's empty value as the
/// address writes a switch that is on, run::kSwitchOn.
std::string pairs_json(const std::vector<std::pair<std::string_view, std::string>>& pairs);

/// The page's text named `name` (the name the document gives it); null for another name.
const text::Translatable* page_text(std::string_view name);

}  // namespace web
