// The run states as the menu commands set them, by mouse and by keyboard: which commands and
// settings are enabled, what ticks, and what the temperature and the particle count change.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, focused, node, spoken } from './accessibility.mjs';
import { advance, canvasFingerprint, clockText, mustFind, open, withBrowser } from './browser.mjs';

const commands = ['Start', 'Pauza', 'Kontynuacja', 'Restart'];

// which commands and settings the page offers now, as a screen reader is told
async function enabled(page) {
  const tree = await accessibilityTree(page);
  const on = {};
  for (const command of commands) on[command] = !node(tree, 'menuitem', command).states.disabled;
  const settings = [node(tree, 'slider', 'Temperatura'), node(tree, 'radio', 'N'),
                    node(tree, 'radio', '2N')].map((n) => !n.states.disabled);
  assert.ok(settings.every((s) => s === settings[0]), `settings switched apart: ${settings}`);
  on.settings = settings[0];
  return on;
}

/// Chooses the menu bar's command `name` the way `how` says: 'click' with the mouse, 'Enter' or
/// ' ' (Space) with the keyboard, reaching the menu bar by Tab and the command by arrow keys.
async function choose(page, name, how) {
  if (how === 'click') {
    await (await mustFind(page, 'menuitem', name)).click();
    return;
  }
  for (let i = 0; i < 5 && (await focused(page))?.role !== 'menuitem'; ++i) {
    await page.keyboard.press('Tab');
  }
  for (let i = 0; i < 6 && (await focused(page))?.name !== name; ++i) {
    await page.keyboard.press('ArrowRight');
  }
  await page.keyboard.press(how);
}

const on = (Start, Pauza, Kontynuacja, Restart, settings) =>
  ({ Start, Pauza, Kontynuacja, Restart, settings });

// each command is followed by 1.1 s; `clock` is the clock then, `runs` what ticks afterwards
const cases = [
  { name: 'at the start', commands: [], on: on(true, true, true, false, true), clock: 't=0',
    runs: { animation: true, clock: false } },
  { name: 'Start', commands: ['Start'], on: on(false, true, true, true, false), clock: 't=1',
    runs: { animation: true, clock: true } },
  { name: 'Start, Pauza', commands: ['Start', 'Pauza'], on: on(false, false, true, true, false),
    clock: 't=1', runs: { animation: false, clock: false } },
  { name: 'Start, Pauza, Kontynuacja', commands: ['Start', 'Pauza', 'Kontynuacja'],
    on: on(false, true, false, true, false), clock: 't=2', runs: { animation: true, clock: true } },
  { name: 'Start, Restart', commands: ['Start', 'Restart'], on: on(true, true, false, true, true),
    clock: 't=0', runs: { animation: true, clock: false } },
  { name: 'Pauza before Start', commands: ['Pauza'], on: on(true, false, true, true, true),
    clock: 't=0', runs: { animation: false, clock: false } },
  { name: 'Pauza, Restart', commands: ['Pauza', 'Restart'], on: on(true, true, false, true, true),
    clock: 't=0', runs: { animation: true, clock: false } },
  { name: 'Restart while disabled', commands: ['Restart'], on: on(true, true, true, false, true),
    clock: 't=0', runs: { animation: true, clock: false } },
];

for (const how of ['click', 'Enter', ' ']) {
  const by = how === 'click' ? 'by mouse' : `by keyboard (${how === ' ' ? 'Space' : how})`;
  test(`the commands set the desktop's run states, ${by}`, async () => {
    await withBrowser({ language: 'de' }, async (browser) => {
      for (const { name, commands: sequence, on: expected, clock, runs } of cases) {
        const page = await open(browser, '?seed=5', { fakeClock: true });
        for (const command of sequence) {
          await choose(page, command, how);
          await advance(page, 1100);
        }
        assert.deepEqual(await enabled(page), expected, name);
        assert.equal(await clockText(page), clock, name);
        const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
        const before = { frame: await canvasFingerprint(vessel), clock: await clockText(page) };
        await advance(page, 1100);
        assert.deepEqual({ animation: (await canvasFingerprint(vessel)) !== before.frame,
                           clock: (await clockText(page)) !== before.clock }, runs, name);
        await page.close();
      }
    });
  });
}

test('the settings rebuild the experiment before Start, by keyboard', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const speeds = await mustFind(page, 'image', 'Rozkład prędkości');
    const peak = async () => /szczyt przy prędkości około (\d+)/.exec(
      (await spoken(page, speeds)).description)[1];
    const warm = await peak();

    await (await mustFind(page, 'slider', 'Temperatura')).focus();
    await page.keyboard.press('End');
    await advance(page, 1100);
    assert.equal((await spoken(page, await mustFind(page, 'slider', 'Temperatura'))).value, 8);
    assert.ok(Number(await peak()) > Number(warm), 'a hotter gas peaks at a higher speed');

    await (await mustFind(page, 'radio', 'N')).focus();
    await page.keyboard.press('ArrowDown');
    await advance(page, 1100);
    assert.equal((await spoken(page, await mustFind(page, 'radio', '2N'))).checked, true);
    assert.equal((await spoken(page, vessel)).description,
                 'Przegroda stoi. W lewej połowie czerwone: 76, żółte: 0. ' +
                 'W prawej połowie czerwone: 0, żółte: 76.');

    // locked once started
    await choose(page, 'Start', 'click');
    await (await mustFind(page, 'radio', '2N')).click();
    await (await mustFind(page, 'radio', 'N')).click();
    assert.equal((await spoken(page, await mustFind(page, 'radio', '2N'))).checked, true);
  });
});
