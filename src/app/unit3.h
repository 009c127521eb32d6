#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include "app/font_style.h"
#include "controls/link_label.h"

class QLabel;
class QPushButton;
class QTextEdit;

/// The Description window "Opis programu": formatted text about diffusion and a link.
/// Open it modally with the main window as parent; each opening builds a fresh text.
class Tform3 : public QDialog {
  Q_OBJECT

 public:
  /// Builds the window and its text; `owner` is the main window (may be null).
  explicit Tform3(QWidget* owner);

  QPushButton* OKButton;        ///< default button, closes with accept()
  QTextEdit* RichEdit1;         ///< the read-only description
  QLabel* StaticText8;          ///< "Freeware"
  controls::LinkLabel* Label2;  ///< the web link
  QLabel* Image1;               ///< the banner
  QLabel* StaticText2;          ///< "KORVEL"
  QLabel* StaticText1;          ///< the program's title
  QLabel* Label3;               ///< the copyright notice

  /// Opens the web page in the default browser; a failure is ignored.
  void Label1Click();

 private:
  void FormCreate();
  /// Colour and style of the text inserted next at the caret.
  void SetTextAttr(const QColor& colour, FontStyles style);
  /// Face of the text inserted next and the point size of the box's font.
  /// No character-set argument: the text is Unicode, so there is none to choose.
  void SetTextFont(const QString& face, int points);
  /// Inserts `text` at the caret, which stays after it.
  void AddText(const QString& text);
  /// Inserts `text` in `colour` and `style`, then returns to plain black.
  void AddColouredText(const QColor& colour, FontStyles style, const QString& text);
  /// Starts a new paragraph at the end with `text`.
  void LinesAdd(const QString& text);
};
