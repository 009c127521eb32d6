#pragma once

#include <QFlags>

/// One style bit of a text run; SetTextAttr replaces all four together.
enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
/// A set of style bits; empty means plain text.
using FontStyles = QFlags<FontStyle>;
