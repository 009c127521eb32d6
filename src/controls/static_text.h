// A label whose changing text is followed by assistive technology.
#pragma once

#include <QLabel>

namespace controls {

/// A static text, such as the clock: assistive technology reads its text through a text
/// interface (see accessibility.h) under a name of its own, and each new caption reaches it as a
/// text change.
class StaticText : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  /// Shows `caption`; tells assistive technology when it differs from the text shown.
  void setCaption(const QString& caption);
};

}  // namespace controls
