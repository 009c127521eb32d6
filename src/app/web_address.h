#pragma once

/// The page on diffusion shown by the Description window and opened by its link.
inline constexpr char kWebAddress[] = "https://pl.wikipedia.org/wiki/Dyfuzja";
