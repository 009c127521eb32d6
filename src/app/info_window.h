#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "layout/windows.h"

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

/// A font of the given face whose characters are `pixels` high.
QFont pixelFont(const QString& face, int pixels, bool bold = false);
/// The font `font` of the windows' layout.
QFont pixelFont(const layout::Font& font);
/// `colour` of the windows' layout, or of a picture, as Qt's.
inline QColor qColour(drawing::Color colour) { return QColor::fromRgb(colour); }
/// `at` of the windows' layout as Qt's point.
inline QPoint qPoint(layout::Point at) { return {at.left, at.top}; }
/// `box` of the windows' layout as Qt's rectangle.
inline QRect qRect(const layout::Rect& box) { return {box.left, box.top, box.width, box.height}; }

/// Turns `window` into a fixed-size modal information window with a close button only, centred on
/// the screen, `font` its default.
void setUpInfoWindow(QDialog* window, const QString& caption, layout::Size client,
                     const layout::Font& font);

/// A caption that sizes itself to its text, placed at `pos`.
QLabel* addCaption(QWidget* parent, const QString& name, const QString& text, QPoint pos,
                   const QFont& font, const QColor& colour);
/// Names, places, colours and sizes `label` as a caption.
void styleCaption(QLabel* label, const QString& name, QPoint pos, const QFont& font,
                  const QColor& colour);

/// The banner picture at `at`, clipped by the window's edges.
QLabel* addBanner(QWidget* parent, layout::Point at);

/// The default "OK" button at `at`; it accepts the window.
QPushButton* addOkButton(QDialog* window, layout::Point at);

/// Lets Enter stay inside the read-only text `box` instead of pressing the default button.
void keepEnterInside(QWidget* box);

/// The copyright line shown by both information windows.
inline constexpr char kCopyright[] = "© KORVEL";
