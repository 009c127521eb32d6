/*
 * Saving takes two steps that a caller chains: a path from the file dialog, then a write that
 * either replaces the whole file or reports the error.
 */
#include "app/file_saving.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/message.h"
#include "app/qt_catalog.h"
#include "measuring/format.h"
#include "text/program_texts.h"

QString askWhereToSave(QWidget* parent, const QString& title, const QString& name,
                       const QString& filter) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(name), filter);
}

bool saveFile(QWidget* parent, const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  // The tests run in this order: a failed open or short write never reaches commit(), and an
  // uncommitted QSaveFile leaves a file already at the path untouched.
  if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit()) {
    return true;
  }
  showMessage(parent, translated(text::measurements::kNotSaved)
                          .arg(QDir::toNativeSeparators(path), file.errorString()));
  return false;
}

QString datedFileName(const text::Translatable& name) {
  const QDate today = QDate::currentDate();
  return QString::fromStdString(
      measuring::dated(translated(name).toStdString(), today.year(), today.month(), today.day()));
}
