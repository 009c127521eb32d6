// The menu bar, built from the core's rows of commands (see commands.h) and worked as the
// WAI-ARIA menubar pattern has it: one tab stop, the arrow keys along the bar and down a menu,
// Enter or Space to choose, Escape to close a menu; the program's own keys choose their commands
// from anywhere in the window.
/* global MissingName */
/* exported buildMenuBar */

// Fills the element `bar` with the commands of `rows` (core.commands()); choosing a command runs
// `actions[name]` for the page's own commands, `runCommand(place)` for the run's, and choosing a
// gas of a menu's choices `chooseGas(which, place)`. Returns what the page asks of the bar.
function buildMenuBar(bar, rows, actions, runCommand, chooseGas) {
  'use strict';

  const byName = new Map();  // every item, by its command's or menu's name
  const barItems = [];
  const submenus = new Map();  // the bar's items that open a menu: { list, items }
  const commands = [];  // the commands' items, by their places in rows.commands (null for a key)
  const gasItems = [];  // the gases' radio items: { element, which, place }

  function item(name, text, parent, row) {
    const element = document.createElement('div');
    element.setAttribute('role', row && row.checkable ? 'menuitemcheckbox' : 'menuitem');
    element.className = 'command';
    if (row && row.key) element.setAttribute('aria-keyshortcuts', row.key);
    element.id = name + '-item';
    element.tabIndex = -1;
    element.textContent = text;
    parent.appendChild(element);
    byName.set(name, element);
    return element;
  }

  rows.commands.forEach(function (row) {
    if (row.menu === '') barItems.push(item(row.name, row.text, bar, row));
  });
  rows.menus.forEach(function (menu) {
    const holder = document.createElement('div');
    holder.setAttribute('role', 'none');
    holder.className = 'submenu-holder';
    bar.appendChild(holder);
    const opener = item(menu.name, menu.text, holder);
    opener.setAttribute('aria-haspopup', 'menu');
    opener.setAttribute('aria-expanded', 'false');
    opener.setAttribute('aria-controls', menu.name + '-menu');
    const list = document.createElement('div');
    list.setAttribute('role', 'menu');
    list.id = menu.name + '-menu';
    list.setAttribute('aria-labelledby', opener.id);
    list.hidden = true;
    holder.appendChild(list);
    const items = [];
    rows.commands.forEach(function (row) {
      if (row.menu === menu.name) items.push(item(row.name, row.text, list, row));
    });
    // each gas's choice: a group of radio items under its heading
    menu.choices.forEach(function (choice, which) {
      const group = document.createElement('div');
      group.setAttribute('role', 'group');
      group.setAttribute('aria-label', choice.heading);
      const heading = document.createElement('div');
      heading.className = 'heading';
      heading.setAttribute('aria-hidden', 'true');
      heading.textContent = choice.heading;
      group.appendChild(heading);
      choice.items.forEach(function (text, place) {
        const element = document.createElement('div');
        element.setAttribute('role', 'menuitemradio');
        element.className = 'command';
        element.id = menu.name + '-' + which + '-' + place + '-item';
        element.tabIndex = -1;
        element.textContent = text;
        group.appendChild(element);
        items.push(element);
        gasItems.push({ element: element, which: which, place: place });
      });
      list.appendChild(group);
    });
    barItems.push(opener);
    submenus.set(opener, { list: list, items: items });
  });
  barItems[0].tabIndex = 0;
  rows.commands.forEach(function (row) {
    commands.push(byName.get(row.name) || null);
    if (!row.core && !actions[row.name]) throw new MissingName('action ' + row.name);
  });
  let enabledBits = 0;

  // the bar's item whose menu holds `element`, or null
  function ownerOf(element) {
    for (const pair of submenus) {
      if (pair[1].items.indexOf(element) >= 0) return pair[0];
    }
    return null;
  }

  function choose(element) {
    if (submenus.has(element)) {
      if (submenus.get(element).list.hidden) openSubmenu(element, 0); else closeSubmenus(element);
      return;
    }
    if (element.getAttribute('aria-disabled') === 'true') return;
    if (ownerOf(element)) closeSubmenus(null);
    const gas = gasItems.find(function (entry) { return entry.element === element; });
    if (gas) chooseGas(gas.which, gas.place); else run(commands.indexOf(element));
  }

  function run(place) {
    const row = rows.commands[place];
    if (row.core) runCommand(place); else actions[row.name]();
  }

  // a program's own key, pressed in the window and not in a field that takes it or behind a
  // modal window: its command, if it can be chosen
  function onKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.defaultPrevented) return;
    if (document.querySelector('dialog[open]:modal')) return;
    if (event.target.closest('input[type="text"], textarea, [contenteditable]')) return;
    // a letter by its place on the keyboard too, as a Ukrainian layout types another there
    const place = rows.commands.findIndex(function (row) {
      return row.key !== '' && (row.key.toUpperCase() === event.key.toUpperCase() ||
                                (/^[A-Z]$/.test(row.key) && event.code === 'Key' + row.key));
    });
    if (place < 0 || !(enabledBits & (1 << place))) return;
    event.preventDefault();
    run(place);
  }

  // one tab stop for the whole bar: the item the keyboard was last on
  function focusBarItem(element) {
    barItems.forEach(function (other) { other.tabIndex = other === element ? 0 : -1; });
    element.focus();
  }

  // opens the menu of the bar's `opener`, the keyboard on its item `focusIndex` (from the end
  // when below 0) if given
  function openSubmenu(opener, focusIndex) {
    closeSubmenus(null);
    const submenu = submenus.get(opener);
    submenu.list.hidden = false;
    opener.setAttribute('aria-expanded', 'true');
    if (focusIndex !== undefined) {
      submenu.items[(focusIndex + submenu.items.length) % submenu.items.length].focus();
    }
  }

  // closes every menu; the keyboard goes back to the bar's `focusBar` if given
  function closeSubmenus(focusBar) {
    submenus.forEach(function (submenu, opener) {
      submenu.list.hidden = true;
      opener.setAttribute('aria-expanded', 'false');
    });
    if (focusBar) focusBarItem(focusBar);
  }

  // the keyboard onto the bar's item `to` places along, round the ends
  function goAlongBar(to) {
    closeSubmenus(null);
    focusBarItem(barItems[(to + barItems.length) % barItems.length]);
  }

  function onBarKey(event) {
    const index = barItems.indexOf(event.target);
    if (index < 0) return;
    switch (event.key) {
      case 'ArrowRight': goAlongBar(index + 1); break;
      case 'ArrowLeft': goAlongBar(index - 1); break;
      case 'Home': goAlongBar(0); break;
      case 'End': goAlongBar(barItems.length - 1); break;
      case 'Enter':
      case ' ':
        choose(event.target);
        break;
      case 'ArrowDown':
      case 'ArrowUp':
        if (!submenus.has(event.target)) return;
        openSubmenu(event.target, event.key === 'ArrowDown' ? 0 : -1);
        break;
      default:
        return;
    }
    event.preventDefault();
  }

  function onSubmenuKey(event) {
    const owner = ownerOf(event.target);
    if (!owner) return;
    const items = submenus.get(owner).items;
    const index = items.indexOf(event.target);
    const barIndex = barItems.indexOf(owner);
    switch (event.key) {
      case 'ArrowDown': items[(index + 1) % items.length].focus(); break;
      case 'ArrowUp': items[(index + items.length - 1) % items.length].focus(); break;
      case 'Home': items[0].focus(); break;
      case 'End': items[items.length - 1].focus(); break;
      case 'Escape': closeSubmenus(owner); break;
      case 'ArrowLeft': goAlongBar(barIndex - 1); break;
      case 'ArrowRight': goAlongBar(barIndex + 1); break;
      case 'Tab':
        closeSubmenus(null);
        return;
      case 'Enter':
      case ' ':
        choose(event.target);
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  Array.from(byName.values()).concat(gasItems.map(function (entry) { return entry.element; }))
    .forEach(function (element) {
      element.addEventListener('click', function (event) {
        event.stopPropagation();
        choose(element);
      });
    });
  bar.addEventListener('keydown', onBarKey);
  document.addEventListener('keydown', onKey);
  submenus.forEach(function (submenu) { submenu.list.addEventListener('keydown', onSubmenuKey); });
  document.addEventListener('click', function () { closeSubmenus(null); });
  bar.addEventListener('focusout', function (event) {
    if (!bar.contains(event.relatedTarget)) closeSubmenus(null);
  });

  return {
    /// Marks each command enabled or not by the bits of core.enabled(), and each checkable one
    /// on or off by those of core.checked(); the gases' items enabled by `gasesEnabled`, each
    /// gas's item at its place in `gases` (by gas) on.
    showState: function (enabled, checked, gasesEnabled, gases) {
      gasItems.forEach(function (entry) {
        entry.element.setAttribute('aria-disabled', gasesEnabled ? 'false' : 'true');
        entry.element.setAttribute('aria-checked',
                                   gases[entry.which] === entry.place ? 'true' : 'false');
      });
      enabledBits = enabled;
      commands.forEach(function (element, place) {
        if (!element) return;
        element.setAttribute('aria-disabled', enabled & (1 << place) ? 'false' : 'true');
        if (rows.commands[place].checkable) {
          element.setAttribute('aria-checked', checked & (1 << place) ? 'true' : 'false');
        }
      });
    },
    /// Puts the keyboard on the bar's item that is, or whose menu holds, the element `element`
    /// or, when it is neither, the one named `fallback`.
    focusBarItemOf: function (element, fallback) {
      const onBar = barItems.indexOf(element) >= 0 ? element : ownerOf(element);
      closeSubmenus(onBar || byName.get(fallback));
    },
  };
}
