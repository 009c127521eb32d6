#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

/// A font of the given face whose characters are `pixels` high.
QFont pixelFont(const QString& face, int pixels, bool bold = false);

/// Turns `window` into a fixed-size modal information window with a close button only,
/// centred on the screen.
void setUpInfoWindow(QDialog* window, const QString& caption, QSize client, int fontPixels);

/// A caption that sizes itself to its text, placed at `pos`.
QLabel* addCaption(QWidget* parent, const QString& name, const QString& text, QPoint pos,
                   const QFont& font, const QColor& colour);
/// Names, places, colours and sizes `label` as a caption.
void styleCaption(QLabel* label, const QString& name, QPoint pos, const QFont& font,
                  const QColor& colour);

/// The banner picture at `pos`, clipped by the window's edges.
QLabel* addBanner(QWidget* parent, QPoint pos);

/// The default "OK" button at `pos`; it accepts the window.
QPushButton* addOkButton(QDialog* window, QPoint pos);

/// Lets Enter stay inside the read-only text `box` instead of pressing the default button.
void keepEnterInside(QWidget* box);

/// The maroon of the large "KORVEL" caption.
inline const QColor kMaroon(128, 0, 0);

/// The copyright line shown by both information windows.
inline constexpr char kCopyright[] = "© KORVEL";
