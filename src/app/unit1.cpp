/*
 * Runs the main window as a shell over session_: user input and timer ticks go to the session,
 * which answers with change bits, and showChanges turns these into repainting, refreshed controls
 * or new descriptions. showRunState reads the state back from the session, so handlers call it
 * after a command or a setting. The constructor builds the controls and the menu, then the timers
 * and the sound, and calls FormCreate last because the first refresh uses them all. Commands that
 * quit, open a window, save or concern sound are handled here; the others go to the session.
 */
#include "app/unit1.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <cstdlib>

#include "app/button_face.h"
#include "app/command_line.h"
#include "app/file_saving.h"
#include "app/info_window.h"
#include "app/message.h"
#include "app/qt_catalog.h"
#include "app/repeat_window.h"
#include "app/translation.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "controls/accessibility.h"
#include "controls/focus_frame.h"
#include "drawing/canvas.h"
#include "layout/windows.h"
#include "measuring/spreadsheet.h"
#include "sound/plot_sound.h"
#include "text/program_texts.h"
#include "views/view_descriptions.h"

// The session works on this object from its construction on, and showRunState reads the elapsed
// time for the clock from it directly.
gas::SimulationState simulation;

namespace {

using namespace text::main_window;

namespace place = layout::main_window;

QLabel* static_text(const QString& caption, layout::Point at, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->move(at.left, at.top);
  label->adjustSize();
  return label;
}

// the desktop's keys for a standard command, or `fallback` where the platform names none
QList<QKeySequence> standardKeys(QKeySequence::StandardKey command, const QKeySequence& fallback) {
  const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
  return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
}

QList<QKeySequence> keysOf(run::Key key) {
  switch (key) {
    case run::Key::kQuit:
      return standardKeys(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q);
    case run::Key::kSave:
      return standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S);
    case run::Key::kHelpContents:
      return standardKeys(QKeySequence::HelpContents, Qt::Key_F1);
    default:
      break;
  }
  // the program's own keys, by their text; none for a command without a key
  const std::string_view text = run::key_text(key);
  if (text.empty()) return {};
  // Read as portable text, so that a key name such as Ctrl is understood whatever the desktop's
  // language.
  return {QKeySequence(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                       QKeySequence::PortableText)};
}

}  // namespace

TForm1::TForm1(QWidget* parent, const run::StartSettings& settings)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      // the first state, drawn: the session's time starts with it
      session_(simulation, settings, buttonFace(), 0) {
  // Started right after the session was given time 0, so that now() and the session count from the
  // same origin.
  clock_.start();
  setWindowTitle(QStringLiteral("Merenka w gazach"));
  setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
  controls::installAccessibility();
  controls::showFocusFromTheStart(this);
  setFont(pixelFont(place::kFont));

  auto* client = new QWidget(this);
  client->setFixedSize(place::kClient.width, place::kClient.height);
  setCentralWidget(client);
  buildControls(client);
  buildMenu();
  describeControls();
  // The client has a fixed size, and this constraint makes the window follow it with the menu bar
  // added, so the user cannot resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Timer1 = new controls::Timer(run::kTickInterval, true, this);
  Timer2 = new controls::Timer(run::kClockInterval, false, this);
  connect(Timer1, &controls::Timer::OnTimer, this, &TForm1::Timer1Timer);
  connect(Timer2, &controls::Timer::OnTimer, this, &TForm1::Timer2Timer);
  connect(suwakt, &controls::ScrollBar::OnChange, this, &TForm1::suwaktChange);
  connect(Radion, &controls::RadioGroup::OnClick, this, &TForm1::RadionClick);
  connect(rys1, &controls::Image::Clicked, this, &TForm1::rys1Click);
  sound_ = new SoundOutput(session_, this);
  connect(sound_, &SoundOutput::failed, this, &TForm1::soundLost);

  FormCreate();
}

// Places the controls by the coordinates of layout::main_window, without a layout manager. The
// scroll bar and the radio group start from the session's values, so settings given at the start
// show at once.
void TForm1::buildControls(QWidget* client) {
  drawing::Canvas strip(strip_);
  strip.brush().color = place::kStrip;
  strip.Rectangle(0, 0, strip_.width(), strip_.height());
  // creation order is stacking order: the strips lie under the gauges
  tlo2 = new controls::Image(strip_, client);
  tlo2->move(place::kStripRight.left, place::kStripRight.top);
  tlo1 = new controls::Image(strip_, client);
  tlo1->move(place::kStripLeft.left, place::kStripLeft.top);
  // This image and the next show the session's own pictures, which it redraws during the run;
  // rysuj therefore only has to ask for a repaint.
  rys2 = new controls::Image(session_.speeds(), client);
  rys2->move(place::kSpeeds.left, place::kSpeeds.top);
  rys1 = new controls::Image(session_.vessel(), client);
  rys1->move(place::kVessel.left, place::kVessel.top);
  Gauge1 = new controls::Gauge(QColor(place::kGaugeFill), QColor(place::kGaugeBack),
                               session::kStartGauges.gauge1, client);
  Gauge1->setGeometry(qRect(place::kGauge1));
  Gauge2 = new controls::Gauge(QColor(place::kGaugeFill), QColor(place::kGaugeBack),
                               session::kStartGauges.gauge2, client);
  Gauge2->setGeometry(qRect(place::kGauge2));

  StaticText1 = static_text(translated(kSpeedsCaption), place::kSpeedsCaption, client);
  suwakt = new controls::ScrollBar(run::kMinTemperature, run::kMaxTemperature,
                                   session_.temperature(), client);
  suwakt->setGeometry(qRect(place::kTemperature));
  StaticText2 = static_text(translated(kTemperatureCaption), place::kTemperatureCaption, client);
  StaticText3 = static_text(translated(kTmin), place::kTmin, client);
  StaticText4 = static_text(translated(kTmax), place::kTmax, client);
  QStringList particle_choices;
  for (const run::ParticleChoice& choice : run::kParticleChoices) {
    particle_choices << translated(choice.name);
  }
  Radion = new controls::RadioGroup(translated(kParticlesCaption), particle_choices,
                                    session_.particle_choice(), client);
  Radion->setGeometry(qRect(place::kParticles));

  StaticText_czas = new controls::StaticText(QStringLiteral("StaticText_czas"), client);
  StaticText_czas->setGeometry(qRect(place::kClock));
  StaticText_czas->setFont(pixelFont(place::kClockFont));
  QPalette black_text = StaticText_czas->palette();
  black_text.setColor(QPalette::WindowText, QColor(place::kClockColour));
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
  // Commands serve as indexes here and in action(), so each Command in the table must be smaller
  // than the number of rows. Each row must also reach one of the loops below, since showRunState
  // uses its action without a null test.
  actions_.resize(run::command_rows().size());
  // the bar's own commands, then its menus, each with its commands; a command of a key alone
  // is the window's
  for (const run::CommandRow& row : run::command_rows()) {
    if (row.menu == run::Menu::kBar) addCommand(MainMenu1, row);
    if (row.menu == run::Menu::kKeyOnly) addCommand(this, row);
  }
  for (const run::MenuRow& menu_row : run::menu_rows()) {
    QMenu* menu = MainMenu1->addMenu(translated(menu_row.text));
    for (const run::CommandRow& row : run::command_rows()) {
      if (row.menu == menu_row.menu) addCommand(menu, row);
    }
    if (menu_row.gas_choices) addGasChoices(menu);
    if (menu_row.menu == run::Menu::kGazy) Gazy1 = menu;
    if (menu_row.menu == run::Menu::kWidok) Widok1 = menu;
    if (menu_row.menu == run::Menu::kPomiary) Pomiary1 = menu;
    if (menu_row.menu == run::Menu::kPomoc) Pomoc1 = menu;
  }
  Start1 = action(run::Command::kStart);
  Pauza1 = action(run::Command::kPauza);
  Kontynuacja1 = action(run::Command::kKontynuacja);
  Krok1 = action(run::Command::kKrok);
  KrokWstecz1 = action(run::Command::kKrokWstecz);
  Zwolnionetempo1 = action(run::Command::kZwolnioneTempo);
  Sledzonaczasteczka1 = action(run::Command::kSledzonaCzasteczka);
  Dzwiek1 = action(run::Command::kDzwiek);
  Restart1 = action(run::Command::kRestart);
  Koniec1 = action(run::Command::kKoniec);
  Wykresmieszania1 = action(run::Command::kWykresMieszania);
  Odsluchajwykres1 = action(run::Command::kOdsluchajWykres);
  Seriapomiarow1 = action(run::Command::kSeriaPomiarow);
  Zapiszpomiary1 = action(run::Command::kZapiszPomiary);
  Powtorztodoswiadczenie1 = action(run::Command::kPowtorzDoswiadczenie);
  Opisprogramu1 = action(run::Command::kOpisProgramu);
  Oprogramie1 = action(run::Command::kOProgramie);
}

// Creates the command's action and enters it in actions_. For a command of a key alone `menu` is
// the window itself: adding the action there makes its shortcut work with no menu entry.
QAction* TForm1::addCommand(QWidget* menu, const run::CommandRow& row) {
  auto* added = new QAction(translated(row.text), menu);
  // the desktop's usual keys and the program's own; assistive technology reads them as the
  // commands' key bindings
  added->setShortcuts(keysOf(row.key));
  added->setCheckable(row.checkable);
  connect(added, &QAction::triggered, this, [this, which = row.command] { command(which); });
  menu->addAction(added);
  actions_[static_cast<std::size_t>(row.command)] = added;
  return added;
}

// Appends to gas_actions_ one list per gas, in the order of gas::kGases, with its items in the
// order of gas::kSpecies. showRunState finds the items by these same positions, so both must keep
// one order.
void TForm1::addGasChoices(QMenu* menu) {
  const QtCatalog catalog;
  for (std::size_t which = 0; which < std::size(gas::kGases); ++which) {
    menu->addSection(translated(run::kGasHeadings[which]));
    // One group per gas: a group lets one item be checked at a time, so the choice for one gas
    // leaves the other's alone.
    auto* group = new QActionGroup(menu);
    std::vector<QAction*>& items = gas_actions_.emplace_back();
    for (std::size_t place = 0; place < std::size(gas::kSpecies); ++place) {
      auto* item = new QAction(
          QString::fromStdString(run::gas_item_text(static_cast<int>(place), catalog)), group);
      item->setCheckable(true);
      // triggered comes from the user's choice and not from setChecked, so the ticks set by
      // showRunState do not lead back into SetGas.
      connect(item, &QAction::triggered, this, [this, which, place] {
        showChanges(session_.SetGas(gas::kGases[which], static_cast<int>(place)));
        showRunState();
      });
      menu->addAction(item);
      items.push_back(item);
    }
  }
}

QAction* TForm1::action(run::Command command) const {
  return actions_[static_cast<std::size_t>(command)];
}

void TForm1::describeControls() {
  rys1->setAccessibleName(translated(kVesselName));
  StaticText1->setBuddy(rys2);
  tlo1->setDecoration(true);
  tlo2->setDecoration(true);
  StaticText2->setBuddy(suwakt);
  suwakt->setAccessibleDescription(
      translated(kTemperatureRange).arg(suwakt->minimum()).arg(suwakt->maximum()));
  // The choices and gas::kParticleCounts are read side by side, so entry n of one must belong to
  // entry n of the other.
  for (std::size_t choice = 0; choice < std::size(run::kParticleChoices); ++choice) {
    Radion->item(static_cast<int>(choice))
        ->setAccessibleDescription(
            translated(run::kParticleChoices[choice].particles).arg(gas::kParticleCounts[choice]));
  }
  StaticText_czas->setAccessibleName(translated(kClockName));
}

void TForm1::describeViews() {
  // the first frame is always described; later ones only while a screen reader listens
  if (described_ && !QAccessible::isActive()) return;
  described_ = true;
  const QtCatalog catalog;
  const views::FrameFacts& facts = session_.frame_facts();
  for (const auto& [image, text] : {std::pair{rys1, views::vessel_description(facts, catalog)},
                                    std::pair{rys2, views::speeds_description(facts, catalog)}}) {
    const QString description = QString::fromStdString(text);
    if (description == image->accessibleDescription()) continue;
    image->setAccessibleDescription(description);
  }
}

void TForm1::FormCreate() {
  // shown first and centred, so that the user sees the window at once
  adjustSize();
  move(screen()->availableGeometry().center() - rect().center());
  show();

  // the first frame, drawn with the first state, and Restart switched off as the run starts
  showRunState();
  showChanges(session::kFrameDrawn | session::kDescriptionsDue);
  // heard from the start where the command line asks for it
  followSound();
}

double TForm1::now() const { return static_cast<double>(clock_.elapsed()); }

// Makes the controls agree with the session. It sets them from the session's present state and
// remembers nothing between calls, so repeating it does no harm, but the controls, the menu and
// the timers must exist.
void TForm1::showRunState() {
  const run::Switches& on = session_.switches();
  for (const run::CommandRow& row : run::command_rows()) {
    action(row.command)->setEnabled(session_.Enabled(row.command));
    // Qt flips a checkable action by itself when it is clicked; this puts the tick back to what
    // the session says, for instance when the sound could not start.
    if (row.checkable) action(row.command)->setChecked(session_.Checked(row.command));
  }
  suwakt->setEnabled(on.settings);
  Radion->setEnabled(on.settings);
  for (std::size_t which = 0; which < gas_actions_.size(); ++which) {
    const int chosen = session_.species(gas::kGases[which]);
    for (std::size_t place = 0; place < gas_actions_[which].size(); ++place) {
      gas_actions_[which][place]->setEnabled(on.settings);
      gas_actions_[which][place]->setChecked(static_cast<int>(place) == chosen);
    }
  }
  // each gauge named with its gas, set anew only when that changes
  const QtCatalog catalog;
  for (const auto& [gauge, which] :
       {std::pair{Gauge1, gas::Gas::kRed}, {Gauge2, gas::Gas::kYellow}}) {
    const QString name =
        QString::fromStdString(run::gauge_name(which, session_.species(which), catalog));
    if (gauge->accessibleName() != name) gauge->setAccessibleName(name);
  }
  Timer1->setEnabled(on.animation);
  Timer2->setEnabled(on.clock);
  StaticText_czas->setCaption(translated(kClock).arg(simulation.elapsed));
}

// Each bit is tested on its own, so changes can come together: kFrameDrawn | kDescriptionsDue, as
// FormCreate passes it, draws and describes without another refresh of the controls.
void TForm1::showChanges(int changes) {
  if (changes & session::kFrameDrawn) rysuj();
  if (changes & session::kClockChanged) showRunState();
  if (changes & session::kDescriptionsDue) describeViews();
}

void TForm1::rysuj() {
  // drawn straight into the pictures shown: the window repaints only after the session has
  // drawn, so it never shows half a frame
  Gauge1->setProgress(session_.gauges().gauge1);
  Gauge2->setProgress(session_.gauges().gauge2);
  rys1->update();
  rys2->update();
}

void TForm1::Timer1Timer() { showChanges(session_.AnimationTick(now())); }

// The common entry for menu and key commands. The default hands the command to the session and
// then refreshes the controls, since running it may change which commands are enabled or ticked.
void TForm1::command(run::Command command) {
  switch (command) {
    case run::Command::kKoniec:
      return Koniec1Click();
    case run::Command::kWykresMieszania:
      return Wykresmieszania1Click();
    case run::Command::kDzwiek:
      return Dzwiek1Click();
    case run::Command::kOdsluchajWykres:
      return Odsluchajwykres1Click();
    case run::Command::kSeriaPomiarow:
      return Seriapomiarow1Click();
    case run::Command::kZapiszPomiary:
      return Zapiszpomiary1Click();
    case run::Command::kPowtorzDoswiadczenie:
      return Powtorztodoswiadczenie1Click();
    case run::Command::kOpisProgramu:
      return Opisprogramu1Click();
    case run::Command::kOProgramie:
      return Oprogramie1Click();
    default:
      showChanges(session_.Run(command, now()));
      showRunState();
  }
}

// at once, without the close sequence; static clean-up still runs
void TForm1::Koniec1Click() { std::exit(0); }

void TForm1::Timer2Timer() { showChanges(session_.ClockTick()); }

void TForm1::suwaktChange() {
  showChanges(session_.SetTemperature(suwakt->Position()));
  showRunState();
}

void TForm1::rys1Click(QPoint at) {
  showChanges(session_.Pick(at.x(), at.y(), now()));
  showRunState();
}

void TForm1::RadionClick() {
  showChanges(session_.SetParticleChoice(Radion->ItemIndex()));
  showRunState();
}

void TForm1::Oprogramie1Click() {
  // exec runs an event loop of its own, in which timers still fire, so the experiment can go on
  // behind the dialog. The form is destroyed on return.
  Tform2 form(this);
  form.exec();
}

void TForm1::Opisprogramu1Click() {
  Tform3 form(this);
  form.exec();
}

void TForm1::Wykresmieszania1Click() {
  // Built and placed once. Later calls skip this block and bring the window up where the user left
  // it.
  if (!measurements_) {
    measurements_ = new MeasurementWindow(session_, this);
    measurements_->adjustSize();
    // beside the main window, right or else left of it, inside the screen; where neither side
    // has room but the screen holds both (a projector's 1366 pixels), the main window moves
    // over to make room rather than be covered. The window's frame is not known before it is
    // first shown: the main window's is taken for it.
    const QRect screen = this->screen()->availableGeometry();
    const QRect main = frameGeometry();
    const QSize frame = main.size() - size();
    const int width = measurements_->width() + frame.width();
    const int height = measurements_->height() + frame.height();
    constexpr int kGap = layout::measurements::kGap;
    // QRect::right() is the last pixel inside, so + 1 gives the first one outside: a main window
    // at 283 and 800 wide has right() 1082, and with a gap of 8 the new window would start at
    // 1091.
    int left = main.right() + 1 + kGap;
    if (left + width > screen.right() + 1) {
      if (main.left() - kGap - width >= screen.left()) {
        left = main.left() - kGap - width;
      } else if (main.width() + kGap + width <= screen.width()) {
        // On a screen of 0 to 1365 with a width of 500, 1091 + 500 passes 1366 by 225. The main
        // window moves from 283 to 58 and the new one starts at 866, ending exactly at the edge.
        // As both fit the screen's width together, the main window cannot slide off its left side.
        const int over = left + width - (screen.right() + 1);
        move(pos().x() - over, pos().y());
        left -= over;
      }
    }
    // Pulls the window inside the screen where neither side had room, even over the main window.
    // The left limit is applied last, so a window wider than the screen keeps its left edge
    // visible.
    left = std::max(std::min(left, screen.right() + 1 - width), screen.left());
    // main was read before the move above, but that changes only the horizontal place, so its top
    // still holds.
    const int top = std::max(std::min(main.top(), screen.bottom() + 1 - height), screen.top());
    measurements_->move(left, top);
  }
  measurements_->show();
  measurements_->raise();
  measurements_->activateWindow();
}

void TForm1::Dzwiek1Click() {
  // The session is switched first, because follow() compares its setting with what is playing. The
  // refresh comes last and shows the outcome even where the device refused.
  showChanges(session_.Run(run::Command::kDzwiek, now()));
  followSound();
  showRunState();
}

void TForm1::followSound() {
  if (!sound_->follow()) soundLost();
}

void TForm1::soundLost() {
  // Relies on the command switching the sound over: follow() fails only while the session has it
  // on, so running the command again turns it off. The menu is refreshed before the message
  // appears.
  session_.Run(run::Command::kDzwiek, now());
  showRunState();
  sayNoSound();
}

void TForm1::sayNoSound() { showMessage(this, translated(text::audio::kNoDevice)); }

void TForm1::Odsluchajwykres1Click() {
  const auto& runs = session_.recording().runs();
  if (runs.empty()) return showMessage(this, translated(text::audio::kNoRun));
  // Plays the last run of the list. A failure only gives the message and leaves the setting for
  // the gas's sound as it is.
  if (!sound_->play(sound::plot_sound(runs.back()))) sayNoSound();
}

void TForm1::Seriapomiarow1Click() {
  // Made at the first use and kept. Hiding it stops a running series, so opening it again finds
  // none under way.
  if (!series_) series_ = new SeriesWindow(session_, this);
  series_->show();
  series_->raise();
  series_->activateWindow();
}

void TForm1::Powtorztodoswiadczenie1Click() {
  RepeatWindow window(repeatCommandLine(session_.settings(), installedLanguage()), this);
  window.exec();
}

void TForm1::Zapiszpomiary1Click() {
  // text() returns a copy, so taking out the ellipsis leaves the menu's caption as it is.
  const QString path =
      askWhereToSave(this, Zapiszpomiary1->text().remove(u'…'),
                     datedFileName(text::measurements::kFileName), tr("CSV (*.csv)"));
  if (!path.isEmpty()) saveMeasurements(path);
}

bool TForm1::saveMeasurements(const QString& path) {
  const QtCatalog catalog;
  const measuring::Recording& recording = session_.recording();
  // Decided once for the whole recording and passed to the header and the rows alike, so that
  // their columns agree. With no runs the file is the header alone.
  const bool gases = measuring::names_gases(recording);
  std::string file = measuring::spreadsheet_header(catalog, gases);
  for (const measuring::RunRecord* run : recording.all_runs()) {
    file += measuring::spreadsheet_rows(*run, catalog, gases);
  }
  return saveFile(this, path, QByteArray::fromStdString(file));
}
