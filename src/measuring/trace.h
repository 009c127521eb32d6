// One molecule followed since it was picked, as the measurements keep it and show it: where it
// is at each tick with its collisions, and the numbers a class reads off it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/translatable.h"

namespace measuring {

/// The traced molecule at one tick of a run.
struct TracedTick {
  std::uint8_t molecule = 0;              ///< its number, 1..152; 0: none traced at this tick
  std::uint16_t x10 = 0, y10 = 0;         ///< its centre, tenths of a pixel
  std::uint16_t molecule_collisions = 0;  ///< since it was picked, at most 65535
  std::uint16_t wall_collisions = 0;      ///< likewise
  bool operator==(const TracedTick&) const = default;
};

/// What the numbers of a traced molecule are, since it was picked.
struct TraceFacts {
  int molecule = 0;        ///< its number
  bool red = false;        ///< of the red gas, otherwise the yellow
  bool left_half = false;  ///< its centre in the vessel's left half
  int ticks = 0;           ///< time steps since it was picked
  double distance = 0;     ///< the length of its path, pixels
  int molecule_collisions = 0;
  int wall_collisions = 0;  ///< with the walls and the partition
  double displacement = 0;  ///< from where it was picked to where it is, in a straight line
  double density = 0;       ///< molecules per square pixel of the part of the vessel it is in
  double contact = 0;       ///< the distance at which two molecules collide, pixels
  bool operator==(const TraceFacts&) const = default;

  /// The mean free path: the distance over the collisions with molecules; none before the first.
  std::optional<double> mean_free_path() const;
  /// The mean free path kinetic theory gives for discs in a plane: 1 / (2 √2 n d).
  double theory() const;
};

/// The numbers of `facts` as (name, value) rows in the catalogue's language: the time, the
/// distance, the collisions, the mean free path, the straight-line distance and the theory's
/// mean free path with its formula.
std::vector<std::pair<std::string, std::string>> trace_rows(const TraceFacts& facts,
                                                            const text::Catalog& catalog);

}  // namespace measuring
