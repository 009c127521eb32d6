/*
 * Opens a warning box on the heap and returns at once; the box deletes itself when closed.
 */
#include "app/message.h"

#include <QMessageBox>

void showMessage(QWidget* parent, const QString& text) {
  auto* message = new QMessageBox(QMessageBox::Warning, parent ? parent->windowTitle() : QString(),
                                  text, QMessageBox::Ok, parent);
  message->setAttribute(Qt::WA_DeleteOnClose);
  message->open();
}
