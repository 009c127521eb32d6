// The Description window's text as both front ends lay it out.
#pragma once

#include <vector>

#include "text/marked_text.h"
#include "text/translatable.h"

namespace text {

/// The Description's paragraphs in the catalogue's language, each as its marked runs, the web
/// address of the language standing where a paragraph names it; a paragraph of one space, a
/// visually empty line, parts the phenomenon (the first three) from the program.
std::vector<std::vector<MarkedRun>> description_paragraphs(const Catalog& catalog);

}  // namespace text
