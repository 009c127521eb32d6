// The page as a screen reader meets it: the desktop's names and descriptions in the same
// language, the roles of the WAI-ARIA patterns, the language chosen from the browser's, and
// the pictures' descriptions kept current at most once a second.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, node, spoken, treeText } from './accessibility.mjs';
import { advance, mustFind, open, withBrowser } from './browser.mjs';
import { desktopWindows } from './desktop.mjs';

const languages = [
  { accept: 'de', language: 'pl' },
  { accept: 'en-US', language: 'en' },
  { accept: 'uk-UA', language: 'uk' },
];

test('every control has the desktop\'s name and description, in the same language', async () => {
  for (const { accept, language } of languages) {
    await withBrowser({ language: accept }, async (browser) => {
      // the same seed and no tick: the pictures are described as the desktop's first frame
      const page = await open(browser, '?seed=5', { fakeClock: true });
      const desktop = desktopWindows(5, language).main;
      const places = desktop.controls;
      const tree = await accessibilityTree(page);
      const where = `${accept}:\n${treeText(tree)}`;

      assert.equal(await page.evaluate(() => document.documentElement.lang), language, where);
      const bar = tree.filter((n) => n.role === 'menuitem').map((n) => n.name);
      assert.deepEqual(bar, desktop.menu, where);
      const expected = [
        ['image', places.vessel, {}],
        ['image', places.speeds, {}],
        ['progressbar', places.gauge1, { value: desktop.gauges[0], valuemin: 0, valuemax: 100 }],
        ['progressbar', places.gauge2, { value: desktop.gauges[1], valuemin: 0, valuemax: 100 }],
        ['slider', places.temperature, { value: 4, valuemin: 2, valuemax: 8 }],
        ['radiogroup', places.particles, {}],
        ['radio', places.n, { checked: 'true' }],
        ['radio', places['2n'], { checked: 'false' }],
        ['timer', places.clock, {}],
      ];
      for (const [role, control, values] of expected) {
        const found = node(tree, role, control.name);
        assert.equal(found.description, control.description, `${role} ${control.name}: ${where}`);
        for (const [key, value] of Object.entries(values)) {
          const actual = key === 'value' ? found.value : found.states[key];
          assert.equal(actual, value, `${role} ${control.name} ${key}`);
        }
      }
      const clock = await mustFind(page, 'timer', places.clock.name);
      assert.equal(await clock.evaluate((element) => element.textContent), desktop.clock);

      // the Help menu's commands, once it is open
      await (await mustFind(page, 'menuitem', desktop.menu.at(-1))).click();
      const help = await accessibilityTree(page);
      const menu = node(help, 'menu', desktop.menu.at(-1));
      const commands = help.filter((n) => n.role === 'menuitem' && n.depth > menu.depth);
      assert.deepEqual(commands.map((n) => n.name), desktop.helpMenu, treeText(help));
      assert.equal(node(help, 'menuitem', desktop.menu.at(-1)).states.expanded, true);
    });
  }
});

test('the page speaks the first of the browser\'s languages that has a translation', async () => {
  const cases = [
    { accept: 'de', language: 'pl' },
    { accept: 'en-US', language: 'en' },
    { accept: 'fr,en-GB,pl', language: 'en' },
    { accept: 'pl,en', language: 'pl' },
    { accept: 'de-AT,fr', language: 'pl' },
  ];
  for (const { accept, language } of cases) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser);
      const bar = (await accessibilityTree(page)).filter((n) => n.role === 'menuitem');
      assert.deepEqual(bar.map((n) => n.name), desktopWindows(5, language).main.menu, accept);
    });
  }
});

test('the pictures\' descriptions follow the run, at most once a second', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    await (await mustFind(page, 'menuitem', 'Start')).click();
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const speeds = await mustFind(page, 'image', 'Rozkład prędkości');
    const changes = [];
    let last = null;
    for (let time = 33; time <= 3500; time += 33) {
      await advance(page, 33);
      const now = [(await spoken(page, vessel)).description,
                   (await spoken(page, speeds)).description];
      if (last && (now[0] !== last[0] || now[1] !== last[1])) changes.push({ time, now });
      last = now;
    }
    assert.ok(changes.length >= 2, `the descriptions changed ${changes.length} times in 3.5 s`);
    assert.match(changes[0].now[0], /^Przegroda usunięta\. W lewej połowie czerwone: \d+/);
    for (let i = 1; i < changes.length; ++i) {
      assert.ok(changes[i].time - changes[i - 1].time >= 1000,
                `changed at ${changes[i - 1].time} and again at ${changes[i].time} ms`);
    }
  });
});

test('every control lies where the desktop window has it, on a wide screen', async () => {
  for (const { accept, language } of languages) {
    await withBrowser({ language: accept, width: 1400, height: 840 }, async (browser) => {
      const page = await open(browser, '?seed=5');
      const desktop = desktopWindows(5, language).main;
      const places = desktop.controls;
      // the client area starts under the menu bar, which is as wide as the window
      const bar = await (await mustFind(page, 'menubar')).boundingBox();
      const scale = bar.width / desktop.clientWidth;
      const controls = [['image', 'vessel'], ['image', 'speeds'], ['progressbar', 'gauge1'],
                        ['progressbar', 'gauge2'], ['slider', 'temperature'],
                        ['radiogroup', 'particles'], ['timer', 'clock']];
      for (const [role, key] of controls) {
        const box = await (await mustFind(page, role, places[key].name)).boundingBox();
        const place = { x: (box.x - bar.x) / scale, y: (box.y - bar.y - bar.height) / scale,
                        width: box.width / scale, height: box.height / scale };
        for (const side of ['x', 'y', 'width', 'height']) {
          assert.ok(Math.abs(place[side] - places[key][side]) < 0.5,
                    `${accept} ${key}: ${side} ${place[side]} instead of ${places[key][side]}`);
        }
      }
    });
  }
});

test('a paused picture is described as it shows, and the partition back at once', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 1900);
    await (await mustFind(page, 'menuitem', 'Pauza')).click();
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const gauge = await mustFind(page, 'progressbar',
                                 'Udział czerwonego gazu w lewej połowie naczynia');
    const left = /W lewej połowie czerwone: (\d+), żółte: (\d+)\./
      .exec((await spoken(page, vessel)).description);
    assert.ok(left, (await spoken(page, vessel)).description);
    // the gauges round to the nearest, halves to even
    const exact = (100 * Number(left[1])) / (Number(left[1]) + Number(left[2]));
    const below = Math.floor(exact);
    const share = exact - below !== 0.5 ? Math.round(exact) : below + (below % 2);
    assert.equal(share, Number(await gauge.evaluate((e) => e.getAttribute('aria-valuenow'))));
    await (await mustFind(page, 'menuitem', 'Restart')).click();
    await advance(page, 33);
    assert.match((await spoken(page, vessel)).description, /^Przegroda stoi\./);
  });
});
