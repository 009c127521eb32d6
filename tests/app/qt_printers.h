#pragma once

// Readable failure messages for Qt values in the translation tests.
#include <QColor>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << colour.name().toStdString();
}
