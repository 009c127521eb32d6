#include "app/info_window.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/qt_catalog.h"
#include "controls/focus_frame.h"
#include "controls/push_button.h"
#include "text/program_texts.h"

namespace {

// A reader pressing Enter in the text expects nothing to happen, not the window to close.
class EnterSwallower : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The frame a window will get is known only once it is shown: the owner's frame
// stands in for it, as Qt does when it places a dialog over its owner.
QSize frameOf(const QWidget* window) {
  const QWidget* owner = window->parentWidget();
  if (owner == nullptr) return {};
  owner = owner->window();
  return owner->frameGeometry().size() - owner->geometry().size();
}

}  // namespace

QFont pixelFont(const QString& face, int pixels, bool bold) {
  QFont font(face);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont pixelFont(const layout::Font& font) {
  return pixelFont(QString::fromUtf8(font.face.data(), static_cast<qsizetype>(font.face.size())),
                   font.pixels, font.bold);
}

void setUpInfoWindow(QDialog* window, const QString& caption, layout::Size size,
                     const layout::Font& font) {
  const QSize client(size.width, size.height);
  window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  window->setWindowTitle(caption);
  window->setModal(true);
  controls::showFocusFromTheStart(window);
  window->setFixedSize(client);
  // centred on the screen, not on the main window that owns it; once moved, the
  // dialog keeps its place when shown
  window->move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, client + frameOf(window),
                                   window->screen()->availableGeometry())
                   .topLeft());
  window->setFont(pixelFont(font));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

QLabel* addCaption(QWidget* parent, const QString& name, const QString& text, QPoint pos,
                   const QFont& font, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  styleCaption(label, name, pos, font, colour);
  return label;
}

void styleCaption(QLabel* label, const QString& name, QPoint pos, const QFont& font,
                  const QColor& colour) {
  label->setObjectName(name);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(pos);
  label->adjustSize();
}

QLabel* addBanner(QWidget* parent, layout::Point at) {
  auto* image = new QLabel(parent);
  image->setObjectName("Image1");
  image->setPixmap(QPixmap(":/banner.jpg"));
  image->move(qPoint(at));
  image->adjustSize();
  return image;
}

QPushButton* addOkButton(QDialog* window, layout::Point at) {
  auto* button = new controls::PushButton(translated(text::info_window::kOk), window);
  button->setObjectName("OKButton");
  button->setGeometry(
      QRect(qPoint(at), QSize(layout::info_window::kOk.width, layout::info_window::kOk.height)));
  button->setDefault(true);
  QObject::connect(button, &QPushButton::clicked, window, &QDialog::accept);
  // the button has the focus on opening, so Enter presses it
  button->setFocus();
  return button;
}

void keepEnterInside(QWidget* box) { box->installEventFilter(new EnterSwallower(box)); }
