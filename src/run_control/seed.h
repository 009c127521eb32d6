// The seed that makes an experiment repeatable, as a user writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace run {

/// The seed written in `text`: decimal digits only, with no sign, space or base prefix, from 0
/// to 2^32 - 1. Empty for anything else.
std::optional<std::uint32_t> parse_seed(std::string_view text);

}  // namespace run
