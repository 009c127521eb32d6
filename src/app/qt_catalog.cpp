/*
 * Looks a text up by its context and source in the translators installed in the application. The
 * std::string form goes through the QString one, so both give the same words.
 */
#include "app/qt_catalog.h"

#include <QByteArray>
#include <QCoreApplication>

QString translated(const text::Translatable& text) {
  // Qt looks a text up by zero-terminated strings
  const QByteArray context(text.context.data(), static_cast<qsizetype>(text.context.size()));
  const QByteArray source(text.source.data(), static_cast<qsizetype>(text.source.size()));
  return QCoreApplication::translate(context.constData(), source.constData());
}

std::string QtCatalog::translate(const text::Translatable& text) const {
  return translated(text).toStdString();
}
