// The menu bar the window shows against the one the core's rows describe, each as the captions
// of the bar and then of each of its menus, in the language installed.
#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QStringList>

#include "app/qt_catalog.h"
#include "app/unit1.h"
#include "run_control/commands.h"
#include "run_control/start_settings.h"

/// The captions the rows give: the bar's own commands and its menus' names, then each menu's, a
/// gas's heading before its gases where the menu offers them.
inline QList<QStringList> menusOfTheRows() {
  QList<QStringList> menus{{}};
  for (const run::CommandRow& row : run::command_rows()) {
    if (row.menu == run::Menu::kBar) menus[0] << translated(row.text);
  }
  for (const run::MenuRow& menu : run::menu_rows()) {
    menus[0] << translated(menu.text);
    QStringList& captions = menus.emplace_back();
    for (const run::CommandRow& row : run::command_rows()) {
      if (row.menu == menu.menu) captions << translated(row.text);
    }
    for (std::size_t gas = 0; menu.gas_choices && gas < std::size(run::kGasHeadings); ++gas) {
      captions << translated(run::kGasHeadings[gas]);
      for (std::size_t place = 0; place < std::size(gas::kSpecies); ++place) {
        captions << QString::fromStdString(
            run::gas_item_text(static_cast<int>(place), QtCatalog()));
      }
    }
  }
  return menus;
}

/// The captions the window shows, likewise.
inline QList<QStringList> menusOfTheWindow(const TForm1& form) {
  QList<QStringList> menus{{}};
  for (const QAction* item : form.MainMenu1->actions()) {
    menus[0] << item->text();
    if (!item->menu()) continue;
    QStringList& captions = menus.emplace_back();
    for (const QAction* command : item->menu()->actions()) captions << command->text();
  }
  return menus;
}
