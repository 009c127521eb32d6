#pragma once

// Stands in for the desktop's browser in tests of the web link.
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

/// While it lives, records the https pages the program asks the desktop to open, instead of
/// opening them.
class PageOpener : public QObject {
  Q_OBJECT

 public:
  PageOpener() { QDesktopServices::setUrlHandler("https", this, "open"); }
  ~PageOpener() override { QDesktopServices::unsetUrlHandler("https"); }
  PageOpener(const PageOpener&) = delete;
  PageOpener& operator=(const PageOpener&) = delete;

  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};
