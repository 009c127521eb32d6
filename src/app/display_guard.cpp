#include "app/display_guard.h"

#include <QMessageLogContext>
#include <cstdio>
#include <cstdlib>

#include "app/command_line.h"

namespace {

struct WithheldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

// Qt hands back its default handler when no other was installed, never null
QtMessageHandler previousHandler = nullptr;
QList<WithheldMessage> withheld;

// the context's fields are null when Qt was built without them, and stay so
const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

void describeVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) {
    std::fprintf(stderr, "  %s is not set\n", name);
  } else {
    std::fprintf(stderr, "  %s=\"%s\"\n", name, value);
  }
}

void noDisplay() {
  std::fprintf(stderr, "%s: the window cannot open: no display could be reached.\n", kProgramName);
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    describeVariable(name);
  }
  std::fprintf(stderr,
               "The program needs a graphical desktop; start it from a desktop session, or\n"
               "under a virtual display such as: xvfb-run %s\n",
               kProgramName);
  std::fflush(stderr);
  // Qt is half-constructed: no destructor or exit handler may run now
  std::_Exit(1);
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) noDisplay();
  // the context's strings may live in a platform plugin that is unloaded before the replay
  withheld.append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayGuard::DisplayGuard() { previousHandler = qInstallMessageHandler(guardHandler); }

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const WithheldMessage& message : withheld) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previousHandler(message.type, context, message.text);
  }
  withheld.clear();
}
