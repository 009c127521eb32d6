#include "controls/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/focus_frame.h"

namespace controls {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int item_index,
                       QWidget* parent)
    : QGroupBox(caption, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 2, 4, 2);
  layout->setSpacing(0);
  for (int index = 0; index < items.size(); ++index) {
    auto* button = new QRadioButton(items[index], this);
    frameFocus(button);
    buttons_.addButton(button, index);
    layout->addWidget(button);
  }
  buttons_.button(item_index)->setChecked(true);
  tabToTheSelectedItem();
  // clicked() would also fire for the item already selected; a real change of
  // selection shows only as the new item switching on
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    tabToTheSelectedItem();
    emit OnClick();
  });
}

void RadioGroup::tabToTheSelectedItem() {
  // the other items keep a focus that the arrow keys and the mouse give them
  for (QAbstractButton* button : buttons_.buttons()) {
    button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

}  // namespace controls
