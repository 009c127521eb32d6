// The floor for the program's CPU use: a bare window that only repaints an image of the vessel's
// size every animation tick, as any program showing this animation must.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "gas/gases.h"
#include "run_control/tick.h"

namespace {

class RepaintFloor : public QWidget {
 public:
  RepaintFloor() : picture_(gas::kBoxWidth, gas::kBoxHeight, QImage::Format_RGB32) {
    setFixedSize(picture_.size());
    setWindowTitle(QStringLiteral("repaint floor"));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
      // a different picture every tick, so that nothing can skip the copy
      picture_.fill(QColor::fromHsv(hue_ = (hue_ + 7) % 360, 255, 128));
      update();
    });
    timer_.start(run::kTickInterval);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

 private:
  QImage picture_;
  QTimer timer_;
  int hue_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RepaintFloor window;
  window.show();
  return QApplication::exec();
}
