/*
 * Swaps a label's caption and reports the change to assistive technology.
 */
#include "controls/static_text.h"

#include <QAccessible>

namespace controls {

void StaticText::setCaption(const QString& caption) {
  if (caption == text()) return;
  // setText replaces the old text, which the event still needs.
  const QString before = text();
  setText(caption);
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, 0, before, caption);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace controls
