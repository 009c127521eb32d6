#include "app/unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <cstdlib>

#include "app/button_face.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/view_descriptions.h"
#include "controls/accessibility.h"
#include "controls/focus_frame.h"
#include "drawing/canvas.h"
#include "drawing/colors.h"
#include "views/box_view.h"

gas::SimulationState simulation;

namespace {

constexpr int kClientWidth = 634, kClientHeight = 355;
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

TForm1::TForm1(QWidget* parent, std::optional<std::uint32_t> seed)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
  if (seed) {
    random_ = std::make_unique<gas::SeededRandom>(*seed);
  } else {
    random_ = std::make_unique<gas::ClockSeededRandom>();
  }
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

  Timer1 = new controls::Timer(run::kTickInterval, true, this);
  Timer2 = new controls::Timer(run::kClockInterval, false, this);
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
  suwakt = new controls::ScrollBar(run::kMinTemperature, run::kMaxTemperature,
                                   run::kStartTemperature, client);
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
  // shown first and centred, so that the user sees the window at once
  adjustSize();
  move(screen()->availableGeometry().center() - rect().center());
  show();

  for (controls::Image* strip : {tlo1, tlo2}) {
    drawing::Canvas canvas(strip->picture());
    canvas.brush().color = drawing::clGray;
    canvas.Rectangle(0, 0, 239, 33);
    strip->update();
  }

  // the first state, and Restart switched off as the run starts
  run_.emplace(simulation, *random_);
  showRunState();
  rysuj();
}

void TForm1::showRunState() {
  const run::Switches& on = run_->switches();
  Start1->setEnabled(on.start);
  Pauza1->setEnabled(on.pauza);
  Kontynuacja1->setEnabled(on.kontynuacja);
  Restart1->setEnabled(on.restart);
  suwakt->setEnabled(on.settings);
  Radion->setEnabled(on.settings);
  Timer1->setEnabled(on.animation);
  Timer2->setEnabled(on.clock);
  StaticText_czas->setCaption(tr("t=%1").arg(simulation.elapsed));
}

void TForm1::rysuj() {
  // drawn straight into the pictures shown: the window repaints only after this returns, so
  // it never shows half a frame
  const drawing::Color face = buttonFace();
  // with nobody in the left half the share is undefined: the gauges stay
  if (const std::optional<views::MixingGauges> gauges =
          views::box_view(simulation, face, rys1->picture())) {
    Gauge1->setProgress(gauges->gauge1);
    Gauge2->setProgress(gauges->gauge2);
  }
  speed_view_.draw(simulation, face, rys2->picture());
  rys1->update();
  rys2->update();
  describeViews();
}

void TForm1::Timer1Timer() {
  run_->AnimationTick();
  rysuj();
}

void TForm1::Start1Click() {
  run_->Start();
  showRunState();
}

void TForm1::Pauza1Click() {
  run_->Pauza();
  showRunState();
}

void TForm1::Kontynuacja1Click() {
  run_->Kontynuacja();
  showRunState();
}

void TForm1::Restart1Click() {
  run_->Restart();
  showRunState();
}

// at once, without the close sequence; static clean-up still runs
void TForm1::Koniec1Click() { std::exit(0); }

void TForm1::Timer2Timer() {
  run_->ClockTick();
  showRunState();
}

void TForm1::suwaktChange() {
  run_->SetTemperature(suwakt->Position());
  showRunState();
}

void TForm1::RadionClick() {
  run_->SetParticleChoice(Radion->ItemIndex());
  showRunState();
}

void TForm1::Oprogramie1Click() {
  Tform2 form(this);
  form.exec();
}

void TForm1::Opisprogramu1Click() {
  Tform3 form(this);
  form.exec();
}
