// A warning to the user over a window, which does not wait to be closed: the run goes on behind
// it, and a screen reader reads it as the alert it is.
#pragma once

#include <QString>

class QWidget;

/// Shows `text` over `parent`, titled as `parent` is; it goes away when closed.
void showMessage(QWidget* parent, const QString& text);
