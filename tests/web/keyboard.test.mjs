// The page by keyboard alone: the menu bar as the WAI-ARIA menubar pattern has it (one Tab
// stop, arrow keys, Home and End, a submenu with Escape), Tab through the settings, the focus
// always visible, and the browser's own keys left to the browser.
/* global core -- the page's bridge to the core, read inside the page */
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, spoken } from './accessibility.mjs';
import { mustFind, open, withBrowser } from './browser.mjs';

// the focused element as a screen reader names it, and whether the focus can be seen on it
async function focused(page) {
  const element = await page.evaluateHandle(() => document.activeElement);
  const node = await spoken(page, element);
  const visible = await element.evaluate((e) => {
    const style = getComputedStyle(e);
    return e.matches(':focus-visible') && style.outlineStyle !== 'none' &&
      parseFloat(style.outlineWidth) >= 1;
  });
  return { role: node?.role, name: node?.name, visible, expanded: node?.expanded };
}

// presses each key of `steps` and checks where the focus lands: [key, role, name]
async function walk(page, steps) {
  for (const [key, role, name] of steps) {
    const keys = key.split('+');
    for (const down of keys.slice(0, -1)) await page.keyboard.down(down);
    await page.keyboard.press(keys.at(-1));
    for (const down of keys.slice(0, -1).reverse()) await page.keyboard.up(down);
    const now = await focused(page);
    assert.deepEqual({ role: now.role, name: now.name }, { role, name }, `after ${key}`);
    assert.ok(now.visible, `after ${key} the focus on ${name} cannot be seen`);
  }
}

// the bar's items as the core's rows give them: its own commands, then its menus
const barOfTheRows = (page) => page.evaluate(() => {
  const rows = core.commands();
  return rows.commands.filter((command) => command.menu === '').map((command) => command.text)
    .concat(rows.menus.map((menu) => menu.text));
});

// the steps of ArrowRight (or ArrowLeft) from the bar's item `from` to its item `to`, round the
// whole bar when they are one
const along = (bar, from, to, key = 'ArrowRight') => {
  const steps = [];
  const by = key === 'ArrowRight' ? 1 : -1;
  let at = from;
  do {
    at = (at + by + bar.length) % bar.length;
    steps.push([key, 'menuitem', bar[at]]);
  } while (at !== to);
  return steps;
};

const helpOpen = async (page) =>
  (await accessibilityTree(page)).some((n) => n.role === 'menu' && n.name === 'Pomoc');

test('Tab reaches the menu bar once, then the temperature and the particle count', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5');
    const bar = await barOfTheRows(page);
    const restart = bar.indexOf('Restart');
    await walk(page, [
      ['Tab', 'menuitem', 'Start'],
      ['Tab', 'slider', 'Temperatura'],
      ['Tab', 'radio', 'N'],
      ['Shift+Tab', 'slider', 'Temperatura'],
      ['Shift+Tab', 'menuitem', 'Start'],
      // the bar keeps the command the keyboard was last on as its one stop
      ...along(bar, 0, restart),
      ['Tab', 'slider', 'Temperatura'],
      ['Shift+Tab', 'menuitem', 'Restart'],
      ['Home', 'menuitem', 'Start'],
    ]);
    assert.equal(await page.evaluate(() => [...document.querySelectorAll('[role="menubar"] ' +
      '[role="menuitem"]')].filter((item) => item.tabIndex === 0).length), 1);
    // once started the settings are locked and Tab passes them by
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    const after = await focused(page);
    assert.ok(!['slider', 'radio'].includes(after.role), `Tab reached ${after.role} ${after.name}`);
  });
});

test('arrow keys, Home and End move along the menu bar and wrap round', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5');
    const bar = await barOfTheRows(page);
    await walk(page, [
      ['Tab', 'menuitem', 'Start'],
      ['ArrowLeft', 'menuitem', 'Pomoc'],
      ['ArrowRight', 'menuitem', 'Start'],
      ['End', 'menuitem', 'Pomoc'],
      ['Home', 'menuitem', 'Start'],
      // round the whole bar
      ...along(bar, 0, 0),
    ]);
    // a disabled command takes the focus but does nothing
    await walk(page, [...along(bar, 0, bar.indexOf('Restart'), 'ArrowLeft'),
                      ['Enter', 'menuitem', 'Restart']]);
    // Restart would have switched Kontynuacja off
    assert.equal((await spoken(page, await mustFind(page, 'menuitem', 'Kontynuacja'))).disabled,
                 undefined, 'Restart while disabled ran');
  });
});

test('the Help menu opens and closes by keyboard', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5');
    await walk(page, [
      ['Tab', 'menuitem', 'Start'],
      ['End', 'menuitem', 'Pomoc'],
      ['ArrowDown', 'menuitem', 'Opis programu'],
      ['ArrowDown', 'menuitem', 'O programie'],
      ['ArrowDown', 'menuitem', 'Opis programu'],
      ['ArrowUp', 'menuitem', 'O programie'],
      ['Home', 'menuitem', 'Opis programu'],
      ['End', 'menuitem', 'O programie'],
    ]);
    assert.equal((await spoken(page, await mustFind(page, 'menuitem', 'Pomoc'))).expanded, true);
    await walk(page, [['Escape', 'menuitem', 'Pomoc']]);
    assert.equal(await helpOpen(page), false, 'Escape left the menu open');
    assert.equal((await focused(page)).expanded, false);

    const cases = [
      // [keys, where the focus ends, whether the menu is open then]
      [['ArrowUp'], 'O programie', true],
      [['ArrowRight'], 'Start', false],
      [['End', 'Enter'], 'Opis programu', true],
      [['ArrowLeft'], 'Pomiary', false],
      [['ArrowRight', ' '], 'Opis programu', true],
    ];
    for (const [keys, name, open] of cases) {
      for (const key of keys) await page.keyboard.press(key);
      const now = await focused(page);
      assert.deepEqual([now.role, now.name, now.visible], ['menuitem', name, true], keys.join());
      assert.equal(await helpOpen(page), open, `${keys.join()}: the menu open`);
    }
    // Tab leaves the menu and closes it
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');
    assert.equal(await helpOpen(page), false, 'Tab left the menu open');
    assert.notEqual((await focused(page)).role, 'menuitem');
  });
});

test('Ctrl+Q, F1 and F10 are left to the browser wherever the focus is', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5');
    // a listener the key reaches last: it sees the key unless the page stopped it
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (event) => {
        window.keysSeen.push({ key: event.key, taken: event.defaultPrevented });
      });
    });
    const places = [
      ['nothing focused', []],
      ['the menu bar', ['Tab']],
      ['the Help menu', ['End', 'ArrowDown']],
      ['the temperature', ['Escape', 'Tab']],
      ['the particle count', ['Tab']],
    ];
    for (const [place, keys] of places) {
      for (const key of keys) await page.keyboard.press(key);
      for (const [modifier, key] of [['Control', 'q'], [null, 'F1'], [null, 'F10']]) {
        await page.evaluate(() => { window.keysSeen = []; });
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        if (modifier) await page.keyboard.up(modifier);
        const seen = await page.evaluate(() => window.keysSeen.filter((k) => k.key !== 'Control'));
        assert.deepEqual(seen, [{ key, taken: false }], `${modifier ?? ''} ${key} on ${place}`);
      }
    }
  });
});
