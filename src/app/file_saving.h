// Saving a file the user asked for: where, with the desktop's file dialog, and whole or not at
// all, with a message that says why when it cannot be written.
#pragma once

#include <QByteArray>
#include <QString>

#include "text/translatable.h"

class QWidget;

/// Asks where to save with the desktop's file dialog, suggesting `name` in the user's documents
/// folder and files of `filter`; empty when the user cancels.
QString askWhereToSave(QWidget* parent, const QString& title, const QString& name,
                       const QString& filter);

/// Writes `contents` into `path`, whole or not at all. On failure tells the user which file and
/// why in a message over `parent` that does not wait to be closed, and returns false.
bool saveFile(QWidget* parent, const QString& path, const QByteArray& contents);

/// `name`, a file name with %1 in the user's language, with today's date for it.
QString datedFileName(const text::Translatable& name);
