#include "app/display_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMessageLogContext>
#include <QPluginLoader>
#include <algorithm>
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

// the platform the user asked Qt for, if any, and where Qt looks for its plugin
struct PlatformRequest {
  QString value;        // as given, alternatives separated by ';', e.g. "wayland;xcb"
  bool fromArgument;    // given by -platform, otherwise by QT_QPA_PLATFORM
  QStringList names;    // the alternatives without their ":options", in lower case
  QStringList folders;  // Qt's folder of platform plugins, and one the user added
};

// Qt hands back its default handler when no other was installed, never null
QtMessageHandler previousHandler = nullptr;
QList<WithheldMessage> withheld;
PlatformRequest request;
// worded while the translators stood; Qt has none installed when it fails
QByteArray noDisplayMessage;
QString missingPluginMessage;
QString platformOption;
QString platformVariable;
QString noPlugins;

// the context's fields are null when Qt was built without them, and stay so
const char* orNull(const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); }

// Qt reads -platform and -platformpluginpath with one dash or two, before the
// environment's QT_QPA_PLATFORM and QT_QPA_PLATFORM_PLUGIN_PATH
PlatformRequest platformRequest(const QStringList& arguments) {
  PlatformRequest asked{qEnvironmentVariable("QT_QPA_PLATFORM"), false, {}, {}};
  QString addedFolder = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    const QString argument = arguments[i].startsWith("--") ? arguments[i].mid(1) : arguments[i];
    if (argument == "-platform") {
      asked.value = arguments[++i];
      asked.fromArgument = true;
    } else if (argument == "-platformpluginpath") {
      addedFolder = arguments[++i];
    }
  }
  for (const QString& alternative : asked.value.split(u';', Qt::SkipEmptyParts)) {
    asked.names << alternative.section(u':', 0, 0).toLower();
  }
  asked.folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
  if (!addedFolder.isEmpty()) asked.folders << addedFolder;
  return asked;
}

// the platforms whose plugins lie in `folders`, read from the plugins' metadata
// without loading them
QStringList platformPlugins(const QStringList& folders) {
  QStringList platforms;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!QLibrary::isLibrary(file)) continue;
      const QJsonObject metadata = QPluginLoader(dir.filePath(file)).metaData();
      for (const QJsonValue key : metadata.value("MetaData").toObject().value("Keys").toArray()) {
        platforms << key.toString().toLower();
      }
    }
  }
  platforms.sort();
  platforms.removeDuplicates();
  return platforms;
}

QString describeVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) {
    return QCoreApplication::translate("DisplayGuard", "  zmienna %1 nie jest ustawiona\n")
        .arg(QString::fromLatin1(name));
  }
  return QString("  %1=\"%2\"\n").arg(QString::fromLatin1(name), qEnvironmentVariable(name));
}

QString noDisplayText() {
  const QString program = QString::fromLatin1(kProgramName);
  QString text = QCoreApplication::translate(
                     "DisplayGuard",
                     "%1: okno nie może się otworzyć: nie udało się połączyć z żadnym ekranem.\n")
                     .arg(program);
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    text += describeVariable(name);
  }
  text += QCoreApplication::translate(
              "DisplayGuard",
              "Program potrzebuje graficznego pulpitu; uruchom go w sesji pulpitu\n"
              "albo na ekranie wirtualnym, na przykład: xvfb-run %1\n")
              .arg(program);
  return text;
}

[[noreturn]] void cannotOpen() {
  const QStringList available = platformPlugins(request.folders);
  const bool pluginMissing =
      !request.names.isEmpty() &&
      std::none_of(request.names.begin(), request.names.end(),
                   [&](const QString& name) { return available.contains(name); });
  if (pluginMissing) {
    const QString message = missingPluginMessage.arg(
        QString::fromLatin1(kProgramName), request.value,
        request.fromArgument ? platformOption : platformVariable, request.folders.join(", "),
        available.isEmpty() ? noPlugins : available.join(", "));
    std::fputs(message.toLocal8Bit().constData(), stderr);
  } else {
    std::fputs(noDisplayMessage.constData(), stderr);
  }
  std::fflush(stderr);
  // Qt is half-constructed: no destructor or exit handler may run now
  std::_Exit(1);
}

void guardHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) cannotOpen();
  // the context's strings may live in a platform plugin that is unloaded before the replay
  withheld.append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

DisplayGuard::DisplayGuard(const QStringList& arguments) {
  request = platformRequest(arguments);
  noDisplayMessage = noDisplayText().toLocal8Bit();
  missingPluginMessage = QCoreApplication::translate(
      "DisplayGuard",
      "%1: okno nie może się otworzyć: Qt nie ma wtyczki platformy „%2” (wskazanej przez %3).\n"
      "Wtyczki platformy w %4: %5.\n"
      "Podaj jedną z nich albo usuń %3, a program użyje platformy pulpitu.\n");
  //: in the sentences "asked for by ..." and "remove ..."
  platformOption = QCoreApplication::translate("DisplayGuard", "opcję -platform");
  //: in the sentences "asked for by ..." and "remove ..."
  platformVariable = QCoreApplication::translate("DisplayGuard", "zmienną QT_QPA_PLATFORM");
  //: no platform plugins at all
  noPlugins = QCoreApplication::translate("DisplayGuard", "brak");
  previousHandler = qInstallMessageHandler(guardHandler);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previousHandler);
  for (const WithheldMessage& message : withheld) {
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previousHandler(message.type, context, message.text);
  }
  withheld.clear();
}
