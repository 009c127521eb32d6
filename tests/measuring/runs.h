// Recorded runs made to order, for the tests of what is made of them.
#pragma once

#include <string>
#include <vector>

#include "measuring/recording.h"
#include "text/table_catalog.h"

namespace measuring_test {

/// A tick whose red share of the left half is `gauge1` percent, of a run of 38 per gas.
inline measuring::TickRecord tick(int gauge1) {
  const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
  return {byte(gauge1), byte(100 - gauge1), byte(38 * gauge1 / 100), byte(38 - 38 * gauge1 / 100)};
}

/// Records a run of `settings` whose red share goes through `shares`, one per tick from tick 0.
inline void record(measuring::Recording& recording, const measuring::RunSettings& settings,
                   const std::vector<int>& shares) {
  recording.Begin(settings, tick(shares.front()));
  for (std::size_t i = 1; i < shares.size(); ++i) recording.Record(tick(shares[i]));
  recording.End();
}

/// The English catalogue's texts these tests need.
inline text::TableCatalog english() {
  text::TableCatalog catalog;
  catalog.Add("Measurements", ",", ".");
  catalog.Add("Measurements", "—", "—");
  catalog.Add("Measurements", "Przebieg", "Run");
  catalog.Add("Measurements", "czas [s]", "time [s]");
  return catalog;
}

}  // namespace measuring_test
