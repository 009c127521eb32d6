// How to repeat the run: the command line that starts the program with its seed and settings,
// to copy for a class or a report.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

/// A modal window with the command line as selectable text, Kopiuj and Zamknij.
class RepeatWindow : public QDialog {
  Q_OBJECT

 public:
  /// `commandLine`: what repeats the run; `owner`: the main window.
  RepeatWindow(const QString& commandLine, QWidget* owner);

  QLabel* How;               ///< what the command line does; names it for a screen reader
  QLineEdit* CommandLine;    ///< the command line, read-only and selected
  QPushButton* CopyButton;   ///< puts the command line on the clipboard
  QPushButton* CloseButton;  ///< closes the window
  QLabel* Copied;            ///< says that it was copied
};
