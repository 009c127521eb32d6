#include "app/unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <cstdlib>

#include "app/unit2.h"
#include "app/unit3.h"
#include "app/view_descriptions.h"
#include "controls/accessibility.h"
#include "controls/focus_frame.h"
#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "views/box_view.h"
#include "views/speed_view.h"

gas::SimulationState simulation;

namespace {

gas::ClockSeededRandom random_source;

constexpr int kClientWidth = 634, kClientHeight = 355;
// the animation tick, milliseconds: each one advances the model by one time_step
constexpr int kTickInterval = 33;
// the clock counts whole seconds, milliseconds
constexpr int kClockInterval = 1000;
// a screen reader is told of new picture descriptions no more often than this, milliseconds
constexpr int kDescriptionInterval = 1000;

QLabel* static_text(const QString& caption, int left, int top, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// the desktop's keys for a standard command, or `fallback` where the platform names none
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& fallback) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
  return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Merenka w gazach"));
  setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  controls::installAccessibility();
  controls::showFocusFromTheStart(this);
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPixelSize(11);
  setFont(tahoma);

  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  buildControls(client);
  buildMenu();
  describeControls();
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Timer1 = new controls::Timer(kTickInterval, true, this);
  Timer2 = new controls::Timer(kClockInterval, false, this);
  connect(Timer1, &controls::Timer::OnTimer, this, &TForm1::Timer1Timer);
  connect(Timer2, &controls::Timer::OnTimer, this, &TForm1::Timer2Timer);
  connect(suwakt, &controls::ScrollBar::OnChange, this, &TForm1::suwaktChange);
  connect(Radion, &controls::RadioGroup::OnClick, this, &TForm1::RadionClick);

  FormCreate();
}

void TForm1::buildControls(QWidget* client) {
  // creation order is stacking order: the strips lie under the gauges
  tlo2 = new controls::Image(239, 33, client);
  tlo2->move(246, 270);
  tlo1 = new controls::Image(239, 33, client);
  tlo1->move(4, 270);
  rys2 = new controls::Image(140, 110, client);
  rys2->move(490, 39);
  rys1 = new controls::Image(480, 240, client);
  rys1->move(4, 28);
  Gauge1 = new controls::Gauge(QColor(drawing::clRed), QColor(drawing::clYellow), 20, client);
  Gauge1->setGeometry(85, 274, 70, 25);
  Gauge2 = new controls::Gauge(QColor(drawing::clRed), QColor(drawing::clYellow), 20, client);
  Gauge2->setGeometry(325, 274, 70, 25);

  StaticText1 = static_text(tr("Rozkład prędkości"), 518, 24, client);
  suwakt = new controls::ScrollBar(2, 8, 4, client);
  suwakt->setGeometry(490, 175, 137, 17);
  StaticText2 = static_text(tr("Temperatura"), 526, 159, client);
  StaticText3 = static_text(tr("Tmin"), 492, 198, client);
  StaticText4 = static_text(tr("Tmax"), 600, 198, client);
  //: the title of a group box 84 pixels wide
  Radion = new controls::RadioGroup(tr("Liczba cząstek"), {tr("N"), tr("2N")}, 0, client);
  Radion->setGeometry(518, 230, 84, 73);

  StaticText_czas = new controls::StaticText(QStringLiteral("StaticText_czas"), client);
  StaticText_czas->setGeometry(234, 312, 48, 21);
  QFont clock = font();
  clock.setPixelSize(14);
  clock.setBold(true);
  StaticText_czas->setFont(clock);
  QPalette black_text = StaticText_czas->palette();
  black_text.setColor(QPalette::WindowText, QColor(drawing::clBlack));
  StaticText_czas->setPalette(black_text);

  // only the scroll bar and the radio group take the keyboard focus
  setTabOrder(suwakt, Radion->item(0));
  suwakt->setObjectName(QStringLiteral("suwakt"));
  Radion->setObjectName(QStringLiteral("Radion"));
  StaticText_czas->setObjectName(QStringLiteral("StaticText_czas"));
}

void TForm1::buildMenu() {
  MainMenu1 = new controls::MenuBar(this);
  setMenuBar(MainMenu1);
  Start1 = MainMenu1->addAction(tr("Start"), this, &TForm1::Start1Click);
  Pauza1 = MainMenu1->addAction(tr("Pauza"), this, &TForm1::Pauza1Click);
  Kontynuacja1 = MainMenu1->addAction(tr("Kontynuacja"), this, &TForm1::Kontynuacja1Click);
  Restart1 = MainMenu1->addAction(tr("Restart"), this, &TForm1::Restart1Click);
  Koniec1 = MainMenu1->addAction(tr("Koniec"), this, &TForm1::Koniec1Click);
  Pomoc1 = MainMenu1->addMenu(tr("Pomoc"));
  Opisprogramu1 = Pomoc1->addAction(tr("Opis programu"), this, &TForm1::Opisprogramu1Click);
  Oprogramie1 = Pomoc1->addAction(tr("O programie"), this, &TForm1::Oprogramie1Click);
  // the desktop's usual keys; assistive technology reads them as the commands' key bindings
  Koniec1->setShortcuts(standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q));
  Opisprogramu1->setShortcuts(standardKeys(QKeySequence::HelpContents, Qt::Key_F1));
}

void TForm1::describeControls() {
  rys1->setAccessibleName(tr("Naczynie z gazami"));
  StaticText1->setBuddy(rys2);
  tlo1->setDecoration(true);
  tlo2->setDecoration(true);
  Gauge1->setAccessibleName(tr("Udział czerwonego gazu w lewej połowie naczynia"));
  Gauge2->setAccessibleName(tr("Udział żółtego gazu w lewej połowie naczynia"));
  StaticText2->setBuddy(suwakt);
  suwakt->setAccessibleDescription(
      tr("Od Tmin równej %1 do Tmax równej %2").arg(suwakt->minimum()).arg(suwakt->maximum()));
  Radion->item(0)->setAccessibleDescription(tr("76 cząstek"));
  Radion->item(1)->setAccessibleDescription(tr("152 cząstki"));
  StaticText_czas->setAccessibleName(tr("Czas"));
}

void TForm1::describeViews() {
  // the first frame is always described; later ones only while a screen reader listens
  if (described_.isValid() &&
      !(QAccessible::isActive() && described_.elapsed() >= kDescriptionInterval)) {
    return;
  }
  described_.start();
  for (const auto& [image, text] : {std::pair{rys1, ViewDescriptions::vessel(simulation)},
                                    std::pair{rys2, ViewDescriptions::speeds(simulation)}}) {
    if (text == image->accessibleDescription()) continue;
    image->setAccessibleDescription(text);
  }
}

void TForm1::FormCreate() {
  simulation.box_width = 480;
  simulation.box_height = 240;
  // shown first and centred, so that the user sees the window at once
  adjustSize();
  move(screen()->availableGeometry().center() - rect().center());
  show();
  Restart1->setEnabled(false);

  for (controls::Image* strip : {tlo1, tlo2}) {
    drawing::Canvas canvas(strip->picture());
    canvas.brush().color = drawing::clGray;
    canvas.Rectangle(0, 0, 239, 33);
    strip->update();
  }
  {
    drawing::Canvas canvas(rys1->picture());
    canvas.brush().color = drawing::clBlack;
    canvas.Rectangle(0, 0, simulation.box_width, simulation.box_height);
    rys1->update();
  }
  {
    drawing::Canvas canvas(rys2->picture());
    canvas.brush().color = drawing::clBtnFace();
    canvas.Rectangle(0, 0, 140, 110);
    rys2->update();
  }

  poczatek();
  rysuj();
}

void TForm1::rysuj() {
  const views::BoxFrame frame = views::box_view(simulation);
  // with nobody in the left half the share is undefined: the gauges stay
  if (frame.gauge1) {
    Gauge1->setProgress(*frame.gauge1);
    Gauge2->setProgress(100 - *frame.gauge1);
  }
  rys1->Draw(0, 0, frame.picture);
  rys2->Draw(0, 0, views::speed_view(simulation));
  describeViews();
}

void TForm1::poczatek() {
  gas::poczatek(simulation, Radion->ItemIndex(), suwakt->Position(), random_source);
  StaticText_czas->setCaption(tr("t=%1").arg(0));
}

void TForm1::ruch() { gas::ruch(simulation); }

void TForm1::Timer1Timer() {
  ruch();
  rysuj();
}

void TForm1::Start1Click() {
  simulation.partition_removed = true;
  Start1->setEnabled(false);
  Restart1->setEnabled(true);
  suwakt->setEnabled(false);
  Radion->setEnabled(false);
  Timer2->setEnabled(true);
}

void TForm1::Pauza1Click() {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  Restart1->setEnabled(true);
  Kontynuacja1->setEnabled(true);
  Pauza1->setEnabled(false);
}

void TForm1::Kontynuacja1Click() {
  Timer1->setEnabled(true);
  Timer2->setEnabled(true);
  Pauza1->setEnabled(true);
  Kontynuacja1->setEnabled(false);
}

void TForm1::Restart1Click() {
  Timer1->setEnabled(true);
  Timer2->setEnabled(false);
  Pauza1->setEnabled(true);
  Kontynuacja1->setEnabled(false);
  Start1->setEnabled(true);
  suwakt->setEnabled(true);
  Radion->setEnabled(true);
  simulation.partition_removed = false;
  poczatek();
}

// at once, without the close sequence; static clean-up still runs
void TForm1::Koniec1Click() { std::exit(0); }

void TForm1::Timer2Timer() {
  ++simulation.elapsed;
  StaticText_czas->setCaption(tr("t=%1").arg(simulation.elapsed));
}

void TForm1::suwaktChange() {
  simulation.temperature = suwakt->Position();
  poczatek();
}

void TForm1::RadionClick() {
  simulation.n_particles = Radion->ItemIndex() == 0 ? 76 : 152;
  simulation.n_half = simulation.n_particles / 2;
  poczatek();
}

void TForm1::Oprogramie1Click() {
  Tform2 form(this);
  form.exec();
}

void TForm1::Opisprogramu1Click() {
  Tform3 form(this);
  form.exec();
}
