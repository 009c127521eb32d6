// The language of the windows: Polish, the language the texts are written in,
// or one of the translations embedded in the program.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "text/language.h"

/// The language the program's texts are written in.
inline constexpr const char* kSourceLanguage = text::kSourceLanguage.data();

/// `code` in lower case when the program speaks that language (see text::offered_language).
std::optional<QString> offeredLanguage(const QString& code);

/// The codes of the languages the program speaks, Polish first: "pl, en, uk".
QString languageCodes();

/// The languages of the embedded translations, as ISO 639 codes, e.g. {"en"}.
QStringList translatedLanguages();

/// The language to show for the user's `uiLanguages` (most wanted first, as
/// QLocale::uiLanguages gives them): the first that is Polish or among
/// `translated`; Polish when none is, as for the C locale.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translated);

/// Installs the program's and Qt's own translations into `language`, replacing
/// those of an earlier call; Polish has only Qt's. Needs the application object.
void installTranslations(const QString& language);

/// The language of the translations installed last, Polish before any.
QString installedLanguage();

/// Installs the translations of the desktop's user-interface language (LANGUAGE,
/// LC_ALL, LC_MESSAGES, LANG) and returns the language chosen.
QString installDesktopTranslations();
