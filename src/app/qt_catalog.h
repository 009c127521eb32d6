// The program's texts in the window's language, through Qt's translations.
#pragma once

#include <QString>

#include "text/translatable.h"

/// The translations installed for the window's language (see installTranslations).
class QtCatalog final : public text::Catalog {
 public:
  std::string translate(const text::Translatable& text) const override;
};

/// `text` in the window's language.
QString translated(const text::Translatable& text);
