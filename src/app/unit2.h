#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

/// The About window "O programie": title, banner, terms of use and copyright.
/// Open it modally with the main window as parent.
class Tform2 : public QDialog {
  Q_OBJECT

 public:
  /// Builds the window; `owner` is the main window (may be null).
  explicit Tform2(QWidget* owner);

  QPushButton* OKButton;  ///< default button, closes with accept()
  QPlainTextEdit* Memo1;  ///< the read-only terms of use
  QLabel* StaticText8;    ///< "Freeware"
  QLabel* Image1;         ///< the banner, cut at the bottom
  QLabel* StaticText1;    ///< "KORVEL"
  QLabel* StaticText2;    ///< the program's title
  QLabel* Label2;         ///< the copyright notice
};
