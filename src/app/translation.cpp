/*
 * Picks the language of the windows and swaps the application's translators for it.
 * translatedLanguages lists the embedded files, the functions of text:: decide on plain
 * std::string lists which of them suits, and installTranslations loads the program's texts and
 * Qt's own into two separate slots. The code installed last is kept in a variable of this file for
 * installedLanguage to read.
 */
#include "app/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <string>
#include <vector>

#include "text/language.h"

namespace {

// where the build embeds the compiled translations, merenka_<language>.qm
constexpr char kTranslationsFolder[] = ":/translations";
constexpr char kFilePrefix[] = "merenka_";

// Replaces the translator in `slot` by one loaded by `load`; none if it fails.
template <typename Load>
void replaceTranslator(QPointer<QTranslator>& slot, Load load) {
  delete slot;  // its destructor uninstalls it
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (load(*translator)) {
    QCoreApplication::installTranslator(translator);
    // Filled only on success: after a failed load the slot stays null, since QPointer clears
    // itself when its translator is deleted.
    slot = translator;
  } else {
    delete translator;
  }
}

}  // namespace

QStringList translatedLanguages() {
  QStringList languages;
  const QString prefix = QString::fromLatin1(kFilePrefix);
  // The language is what is left without prefix and suffix: merenka_en.qm has the base name
  // merenka_en, and dropping the 8 characters of the prefix gives en.
  for (const QString& file :
       QDir(QString::fromLatin1(kTranslationsFolder)).entryList({prefix + "*.qm"}, QDir::Files))
    languages << QFileInfo(file).completeBaseName().mid(prefix.size());
  return languages;
}

namespace {

std::vector<std::string> standard(const QStringList& list) {
  std::vector<std::string> items;
  for (const QString& item : list) items.push_back(item.toStdString());
  return items;
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
  return QString::fromStdString(text::choose_language(standard(uiLanguages), standard(translated)));
}

QString languageCodes() {
  return QString::fromStdString(text::language_codes(standard(translatedLanguages())));
}

std::optional<QString> offeredLanguage(const QString& code) {
  const std::optional<std::string> offered =
      text::offered_language(code.toStdString(), standard(translatedLanguages()));
  if (!offered) return std::nullopt;
  return QString::fromStdString(*offered);
}

namespace {
QString installed = QString::fromLatin1(kSourceLanguage);
}  // namespace

QString installedLanguage() { return installed; }

void installTranslations(const QString& language) {
  // Set whatever the loads below bring: the source language has no file of the program's own, yet
  // it must be reported as installed.
  installed = language;
  // Kept between calls, so that the next one can remove these two. The application object owns the
  // translators, and QPointer turns null when it deletes them.
  static QPointer<QTranslator> program, qt;
  replaceTranslator(program, [&](QTranslator& translator) {
    return translator.load(QString::fromLatin1(kFilePrefix) + language,
                           QString::fromLatin1(kTranslationsFolder));
  });
  // Qt's own texts: standard dialogs, the text boxes' context menus
  replaceTranslator(qt, [&](QTranslator& translator) {
    return translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  });
}

QString installDesktopTranslations() {
  const QString language = chooseLanguage(QLocale::system().uiLanguages(), translatedLanguages());
  installTranslations(language);
  return language;
}
