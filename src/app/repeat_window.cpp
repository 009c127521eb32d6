/*
 * Builds a dialog around one read-only command line: the constructor creates, connects and lays
 * out the widgets, and the two buttons then work through their connections alone. Copying reads
 * the text back from the line edit, so the clipboard gets what the user sees.
 */
#include "app/repeat_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/qt_catalog.h"
#include "controls/focus_frame.h"
#include "text/program_texts.h"

using namespace text::measurements;

RepeatWindow::RepeatWindow(const QString& commandLine, QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("RepeatWindow"));
  setWindowTitle(translated(kRepeatCommand));
  controls::showFocusFromTheStart(this);

  How = new QLabel(translated(kRepeatByCommand), this);
  How->setWordWrap(true);
  CommandLine = new QLineEdit(commandLine, this);
  CommandLine->setReadOnly(true);
  // wide enough for the longest seed, in any language's window font
  CommandLine->setMinimumWidth(CommandLine->fontMetrics().horizontalAdvance(commandLine) + 24);
  How->setBuddy(CommandLine);
  CopyButton = new QPushButton(translated(kCopy), this);
  CloseButton = new QPushButton(translated(kClose), this);
  Copied = new QLabel(this);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CopyButton, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(CommandLine->text());
    Copied->setText(translated(kCopied));
  });

  auto* buttons = new QHBoxLayout;
  // The stretch gives this label the spare width, which keeps the buttons at the right while it is
  // still empty.
  buttons->addWidget(Copied, 1);
  buttons->addWidget(CopyButton);
  buttons->addWidget(CloseButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(How);
  layout->addWidget(CommandLine);
  layout->addLayout(buttons);
  setTabOrder(CommandLine, CopyButton);
  setTabOrder(CopyButton, CloseButton);

  // the keyboard on the command line, all of it selected, so that Ctrl+C copies it at once
  CommandLine->selectAll();
  CommandLine->setFocus();
  // Taken last, when the layout knows its contents, the minimum width of the command line among
  // them.
  setFixedSize(sizeHint());
}
