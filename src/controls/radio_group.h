// A titled group of radio buttons choosing one item.
#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace controls {

/// A framed, titled group of radio buttons, one per item. OnClick fires when
/// the user selects another item; choosing the selected item again does not. The group is one
/// stop of Tab and Shift+Tab, on the selected item; the arrow keys move between the items. The
/// item with the keyboard focus is framed.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, int item_index,
             QWidget* parent = nullptr);

  /// Index of the selected item, from 0.
  int ItemIndex() const { return buttons_.checkedId(); }
  /// The radio button of one item.
  QAbstractButton* item(int index) const { return buttons_.button(index); }

 signals:
  /// The selection has changed to another item.
  void OnClick();

 private:
  /// Makes the selected item the only one that Tab and Shift+Tab reach.
  void tabToTheSelectedItem();

  QButtonGroup buttons_;
};

}  // namespace controls
