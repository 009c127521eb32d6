/*
 * Gives Qt accessible interfaces for the program's own controls. Once installAccessibility has
 * registered the factory, Qt calls it with a class name and an object when an interface is first
 * needed, and keeps the result for that object. The adapters store no values: they read the
 * control at each query, so they cannot fall out of step with it.
 */
#include "controls/accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "controls/gauge.h"
#include "controls/image.h"
#include "controls/link_label.h"
#include "controls/static_text.h"

namespace controls {

namespace {

class AccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleGauge(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast is needed because the result is a void pointer: the value interface is the second
    // base class and sits at another address than `this`. Without this override Qt would find no
    // value on the gauge.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text type) const override {
    // The spoken value carries the percent sign, for example "40%", while currentValue gives the
    // bare number 40.
    if (type == QAccessible::Value) return QString::number(gauge()->progress()) + u'%';
    return QAccessibleWidget::text(type);
  }

  QVariant currentValue() const override { return gauge()->progress(); }
  void setCurrentValue(const QVariant&) override {}  // the gauge only shows
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because controlsFactory makes this adapter only for objects whose class is, or
  // derives from, controls::Gauge.
  Gauge* gauge() const { return static_cast<Gauge*>(widget()); }
};

class AccessibleImage : public QAccessibleWidget {
 public:
  explicit AccessibleImage(Image* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // decoration is left out of what a screen reader presents
    if (static_cast<Image*>(widget())->isDecoration()) state.invisible = true;
    // The decoration flag is read at each query, so changing it on the image needs no new
    // interface.
    return state;
  }
};

// The label's plain text, with the caret kept at its start: nothing in it can be selected.
class AccessibleStaticText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleStaticText(StaticText* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return label()->text();
    return QAccessibleWidget::text(type);
  }

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // `end` is exclusive: 2 to 5 gives the three characters at 2, 3 and 4. mid() cuts a range that
  // runs past the end.
  QString text(int start, int end) const override {
    return label()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(label()->text().size()); }
  // Measures the text as a single line starting at the top left of the label's contents. The left
  // edge is the width of everything before the character: if the first three are 8 pixels wide
  // each, offset 3 starts 24 pixels in. The result is in screen coordinates, as Qt expects.
  QRect characterRect(int offset) const override {
    const QString text = label()->text();
    // The offset just past the last character also gets an empty rectangle: in "t=5" the valid
    // offsets are 0 to 2.
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics(label()->font());
    const QRect line = label()->contentsRect();
    const int left = metrics.horizontalAdvance(text.left(offset));
    const QRect box(line.left() + left, line.top(), metrics.horizontalAdvance(text.at(offset)),
                    metrics.height());
    return QRect(label()->mapToGlobal(box.topLeft()), box.size());
  }
  // Minus one tells the caller that no character was found at the point.
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  StaticText* label() const { return static_cast<StaticText*>(widget()); }
};

class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text type) const override {
    // The visible text serves as the name only while no accessible name is set, so an explicit
    // name wins.
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<LinkLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(type);
  }
  QStringList actionNames() const override {
    // Press is put first, ahead of the actions the base class offers, such as setting the focus.
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // Emits the label's own signal, so whatever is connected to a click runs without a mouse
      // event being made up.
      emit static_cast<LinkLabel*>(widget())->Click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// Names are compared with their namespace, as the meta-object reports them. For a class not listed
// Qt asks again with its base class, so a subclass of Gauge is served as a Gauge, and a null
// result lets Qt go on to its other factories. Qt takes ownership of the interface returned.
QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("controls::Gauge")) {
    return new AccessibleGauge(static_cast<Gauge*>(object));
  }
  if (className == QLatin1String("controls::Image")) {
    return new AccessibleImage(static_cast<Image*>(object));
  }
  if (className == QLatin1String("controls::StaticText")) {
    return new AccessibleStaticText(static_cast<StaticText*>(object));
  }
  if (className == QLatin1String("controls::LinkLabel")) {
    return new AccessibleLink(static_cast<LinkLabel*>(object));
  }
  // a picture drawn from SVG is a graphic, as one of pixels is
  if (className == QLatin1String("controls::SvgPicture")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(controlsFactory); }

}  // namespace controls
