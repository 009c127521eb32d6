// desktop_reference: the real desktop windows built offscreen, as the page's tests compare with
// them. Prints as JSON the main window's first frame for a seed (both pictures' pixels), the
// places, names and descriptions of its controls, and the texts of the two information
// windows, in the language asked for. With TICKS, the main window is reported after "Start"
// and that many animation ticks instead. With "measurements", it runs two runs (Start and 300
// ticks at 4; Restart, the temperature 8, Start and 200 ticks) and prints the spreadsheet file
// "Zapisz pomiary" writes of them.
//   desktop_reference SEED [LANGUAGE [TICKS | measurements]]
#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>

#include "app/classic_palette.h"
#include "app/translation.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "drawing/picture.h"
#include "text_runs.h"

namespace {

// the picture as the bytes red, green, blue, alpha that a canvas's image data holds, in base64
QJsonObject pixels(const drawing::Picture& picture) {
  QByteArray bytes;
  bytes.reserve(picture.width() * picture.height() * 4);
  const drawing::Color* pixel = picture.data();
  for (int i = 0; i < picture.width() * picture.height(); ++i) {
    bytes.append(static_cast<char>(pixel[i] >> 16));
    bytes.append(static_cast<char>(pixel[i] >> 8));
    bytes.append(static_cast<char>(pixel[i]));
    bytes.append(static_cast<char>(pixel[i] >> 24));
  }
  return {{"width", picture.width()},
          {"height", picture.height()},
          {"rgba", QString::fromLatin1(bytes.toBase64())}};
}

// what a screen reader is told of a widget, and where it lies in the window's client area
QJsonObject control(QWidget* widget, const QWidget* client) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  const QPoint place = widget->mapTo(client, QPoint(0, 0));
  return {{"name", face->text(QAccessible::Name)},
          {"description", face->text(QAccessible::Description)},
          {"x", place.x()},
          {"y", place.y()},
          {"width", widget->width()},
          {"height", widget->height()}};
}

// the commands' captions, and a menu's by its title
QJsonArray actionTexts(const QList<QAction*>& actions) {
  QJsonArray texts;
  for (const QAction* action : actions) {
    texts.append(action->menu() ? action->menu()->title() : action->text());
  }
  return texts;
}

QJsonObject mainWindow(TForm1& form) {
  const QWidget* client = form.centralWidget();
  QJsonObject controls{
      {"vessel", control(form.rys1, client)},
      {"speeds", control(form.rys2, client)},
      {"gauge1", control(form.Gauge1, client)},
      {"gauge2", control(form.Gauge2, client)},
      {"temperature", control(form.suwakt, client)},
      {"particles", control(form.Radion, client)},
      {"n", control(form.Radion->item(0), client)},
      {"2n", control(form.Radion->item(1), client)},
      {"clock", control(form.StaticText_czas, client)},
  };
  return {{"clientWidth", client->width()},
          {"clientHeight", client->height()},
          {"menu", actionTexts(form.MainMenu1->actions())},
          {"measurementsMenu", actionTexts(form.Pomiary1->actions())},
          {"helpMenu", actionTexts(form.Pomoc1->actions())},
          {"clock", form.StaticText_czas->text()},
          {"gauges", QJsonArray{form.Gauge1->progress(), form.Gauge2->progress()}},
          {"controls", controls},
          {"vesselPixels", pixels(form.rys1->picture())},
          {"speedsPixels", pixels(form.rys2->picture())}};
}

// the Description's paragraphs, and its coloured and underlined runs as CSS colours
QJsonObject description() {
  Tform3 window(nullptr);
  QJsonArray paragraphs;
  for (QTextBlock block = window.RichEdit1->document()->begin(); block.isValid();
       block = block.next()) {
    paragraphs.append(block.text());
  }
  QJsonArray marked;
  for (const MarkedSpan& span : markedSpans(*window.RichEdit1->document())) {
    marked.append(QJsonObject{{"paragraph", span.paragraph},
                              {"text", span.text},
                              {"colour", span.colour.name()},
                              {"underline", span.underline}});
  }
  return {{"title", window.windowTitle()}, {"textName", window.RichEdit1->accessibleName()},
          {"paragraphs", paragraphs},      {"marked", marked},
          {"link", window.Label2->text()}, {"ok", window.OKButton->text()}};
}

QJsonObject about() {
  Tform2 window(nullptr);
  return {{"title", window.windowTitle()},
          {"textName", window.Memo1->accessibleName()},
          {"terms", window.Memo1->toPlainText()},
          {"ok", window.OKButton->text()}};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fputs("usage: desktop_reference SEED [LANGUAGE [TICKS]]\n", stderr);
    return 2;
  }
  installTranslations(argc > 2 ? QString::fromLatin1(argv[2]) : QString(kSourceLanguage));
  useClassicPalette();
  TForm1 form(nullptr, {static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10))});
  // the timers never fire here: no event loop runs, so each tick is the handler's call
  if (argc > 3 && QByteArray(argv[3]) == "measurements") {
    form.Start1->trigger();
    for (int tick = 0; tick < 300; ++tick) form.Timer1Timer();
    form.Restart1->trigger();
    form.suwakt->setValue(8);
    form.Start1->trigger();
    for (int tick = 0; tick < 200; ++tick) form.Timer1Timer();
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("measurements.csv")));
    if (!form.saveMeasurements(file.fileName()) || !file.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = file.readAll();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    return 0;
  }
  if (argc > 3) {
    form.Start1->trigger();
    for (int tick = std::atoi(argv[3]); tick > 0; --tick) form.Timer1Timer();
  }
  const QJsonObject reference{
      {"main", mainWindow(form)}, {"description", description()}, {"about", about()}};
  const QByteArray json = QJsonDocument(reference).toJson(QJsonDocument::Compact);
  std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  return 0;
}
