// merenka-mixing: runs the gas model as the program does, without a window,
// over many seeds for every temperature and both particle counts, and prints
// the times to mixing, the settled speeds against the laws, the temperature
// dependence and the far jumps as plain text tables.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "case_result.h"
#include "free_path.h"
#include "gas/random_source.h"
#include "graham.h"
#include "program_run.h"
#include "report.h"
#include "run_control/start_settings.h"
#include "run_record.h"
#include "sound_file.h"

namespace {

// What the command line asks for. A zero in groups, free_path_seeds or graham_seeds leaves that
// mode off, which works because parse refuses values below 1.
struct Options {
  int seeds = 100;
  std::uint64_t first_seed = 1;
  int groups = 0;           // a class's measurement of that many groups instead of the tables
  int free_path_seeds = 0;  // the mean free path over that many seeds instead of the tables
  int graham_seeds = 0;     // Graham's law over that many seeds instead of the tables
  mixing::RunPlan plan;
};

constexpr const char* kUsage =
    "usage: merenka-mixing [--seeds N] [--ticks N] [--first-seed S] [--class K]\n"
    "                      [--free-path K] [--graham K]\n"
    "  --seeds N       runs per particle count and temperature (default 100)\n"
    "  --ticks N       ticks of 33 ms after Start per run (default 3000, 99 s)\n"
    "  --first-seed S  shifts every run's seed (default 1)\n"
    "  --class K       a class of K groups instead: group k runs the seed k at every\n"
    "                  setting, as the program does with --seed k\n"
    "  --free-path K   the mean free path at T = 4 instead, seeds 1..K, 303 ticks (10 s)\n"
    "                  unless --ticks\n"
    "  --graham K      Graham's law at T = 4 instead: NH3/HCl and He/Ar, seeds 1..K,\n"
    "                  1818 ticks (60 s) unless --ticks\n"
    "       merenka-mixing --sound FILE.wav [--seed N] [--temperature T] [--particles 76|152]\n"
    "                      [--red GAS] [--yellow GAS] [--seconds S]\n"
    "  --sound         the sound of that run (seed 1 and the program's settings unless\n"
    "                  given), Start at once, its first S seconds (default 30) as WAV\n"
    "The run of count n at temperature T with index r uses the seed\n"
    "S + 1000003 (10 n + T) + r.\n";

// Reads the arguments as pairs of name and number; with none the defaults stand. After false,
// options may be partly filled and must not be used. The equilibration ticks are set after the
// loop so that they follow --ticks wherever it appears: 3000 ticks give 1000.
bool parse(int argc, char** argv, Options& options) {
  for (int k = 1; k < argc; ++k) {
    const std::string name = argv[k];
    if (k + 1 >= argc) return false;
    const long value = std::strtol(argv[++k], nullptr, 10);
    // strtol gives 0 for text that does not begin with a number, so this turns away words as well
    // as zero and negative values.
    if (value <= 0) return false;
    if (name == "--seeds") {
      options.seeds = static_cast<int>(value);
    } else if (name == "--ticks") {
      options.plan.ticks = static_cast<int>(value);
    } else if (name == "--first-seed") {
      options.first_seed = static_cast<std::uint64_t>(value);
    } else if (name == "--graham") {
      options.graham_seeds = static_cast<int>(value);
    } else if (name == "--free-path") {
      options.free_path_seeds = static_cast<int>(value);
    } else if (name == "--class") {
      options.groups = static_cast<int>(value);
      // Each group is one run per setting, so the run loop in main serves this mode unchanged.
      options.seeds = options.groups;
    } else {
      return false;
    }
  }
  // settled speeds are sampled in the last two thirds of the run
  options.plan.equilibration_ticks = options.plan.ticks / 3;
  return true;
}

// Derives a run's seed from its setting and index: 76 particles, T = 4, index 0 and first seed 1
// give 1 + 1000003 x 764 = 764002293. Settings whose 10 n + T differ start at least 1000003 apart,
// so that many runs fit before their seeds could meet. The usage text states the same formula and
// must change with it.
std::uint64_t seed_of(const Options& options, int n_particles, int temperature, int run) {
  // A group keeps one seed in every setting, and --first-seed has no effect here.
  if (options.groups > 0) return static_cast<std::uint64_t>(run) + 1;
  return options.first_seed +
         1000003ull * static_cast<std::uint64_t>(10 * n_particles + temperature) +
         static_cast<std::uint64_t>(run);
}

}  // namespace

// Picks one mode and returns from it: sound, then Graham's law, then the free path, otherwise the
// sweep over all settings, which ends in either the class table or the general reports. The exit
// code is 2 for bad arguments and 1 for a sound file that could not be written.
int main(int argc, char** argv) {
  // Tested ahead of parse, which takes only positive numbers as values and would refuse a file
  // name.
  if (argc > 1 && std::string(argv[1]) == "--sound") {
    const std::optional<mixing::SoundRequest> request =
        mixing::parse_sound(std::vector<std::string>(argv + 2, argv + argc));
    if (!request) {
      std::cerr << kUsage;
      return 2;
    }
    // Binary mode keeps bytes of the WAV from being translated as line ends.
    std::ofstream file(request->path, std::ios::binary);
    file << mixing::wav_file(mixing::run_sound(request->settings, request->seconds));
    // A failed open shows here too, since the stream stays in its failed state; flushing also
    // brings out errors in writing what was still buffered.
    if (!file.flush()) {
      std::cerr << "merenka-mixing: could not write " << request->path << "\n";
      return 1;
    }
    return 0;
  }
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (options.graham_seeds > 0) {
    const bool ticks_given = options.plan.ticks != mixing::RunPlan{}.ticks;
    mixing::print_graham(std::cout, options.graham_seeds, ticks_given ? options.plan.ticks : 1818);
    return 0;
  }
  if (options.free_path_seeds > 0) {
    const bool ticks_given = options.plan.ticks != mixing::RunPlan{}.ticks;
    mixing::print_free_path(std::cout, 4, options.free_path_seeds,
                            ticks_given ? options.plan.ticks : 303);
    return 0;
  }
  const auto started = std::chrono::steady_clock::now();
  // Ordered by particle count and, within a count, by rising temperature; the reports receive it
  // that way.
  std::vector<mixing::CaseResult> cases;
  for (const int n : gas::kParticleCounts) {
    for (int temperature = run::kMinTemperature; temperature <= run::kMaxTemperature;
         ++temperature) {
      mixing::CaseResult result;
      result.n_particles = n;
      result.temperature = temperature;
      for (int run = 0; run < options.seeds; ++run) {
        const std::uint64_t seed = seed_of(options, n, temperature, run);
        // A new generator for each run lets that run be repeated from its seed alone.
        gas::SeededRandom random(seed);
        const gas::SimulationState state = mixing::started_state(n, temperature, random);
        result.time_step = state.time_step;
        result.add(mixing::record_run(state, options.plan), seed);
      }
      // Progress and timing go to cerr, so redirected output holds just the report.
      std::cerr << "N=" << n << " T=" << temperature << " done\n";
      cases.push_back(std::move(result));
    }
  }
  if (options.groups > 0) {
    mixing::print_class(std::cout, cases);
    return 0;
  }
  std::cout << "merenka-mixing: " << options.seeds << " runs per setting, " << options.plan.ticks
            << " ticks each after Start; speeds sampled every " << options.plan.snapshot_every
            << " ticks after tick " << options.plan.equilibration_ticks << "\n\n";
  mixing::print_mixing(std::cout, cases);
  mixing::print_activation(std::cout, cases);
  mixing::print_speeds(std::cout, cases);
  mixing::print_jumps(std::cout, cases);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cerr << "took " << took.count() << " s\n";
  return 0;
}
