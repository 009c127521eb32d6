// Collects what assistive technology would be told, as Qt's own accessibility tests do.
#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

/// One event as it reached the update handler.
struct RecordedEvent {
  QObject* object;
  QAccessible::Event type;
  QVariant value;  // the new value of a value change
  QString text;    // the new text of a text update
};

/// While it lives, marks accessibility as active (as the desktop's bridge does when a screen
/// reader listens) and records every event; `listening` false records with it inactive.
class AccessibilityEvents {
 public:
  explicit AccessibilityEvents(bool listening = true) {
    events_ = {};
    previous_ = QAccessible::installUpdateHandler(&record);
    setActive(listening);
  }
  ~AccessibilityEvents() {
    setActive(false);
    QAccessible::installUpdateHandler(previous_);
  }
  AccessibilityEvents(const AccessibilityEvents&) = delete;
  AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

  /// The events of `type` about `object` recorded so far.
  QList<RecordedEvent> of(const QObject* object, QAccessible::Event type) const {
    QList<RecordedEvent> found;
    for (const RecordedEvent& event : events_) {
      if (event.object == object && event.type == type) found.append(event);
    }
    return found;
  }
  const QList<RecordedEvent>& all() const { return events_; }
  void clear() { events_.clear(); }

 private:
  // the switch a platform flips when assistive technology connects; Qt's own tests use it too
  static void setActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
  }

  static void record(QAccessibleEvent* event) {
    RecordedEvent recorded{event->object(), event->type(), {}, {}};
    if (event->type() == QAccessible::ValueChanged) {
      recorded.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    if (event->type() == QAccessible::TextUpdated) {
      recorded.text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    events_.append(recorded);
  }

  static inline QList<RecordedEvent> events_;
  QAccessible::UpdateHandler previous_ = nullptr;
};
