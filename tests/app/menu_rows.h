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

/// The captions the rows give: the bar's own commands and its menus' names, then each menu's.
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
