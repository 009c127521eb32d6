// The measurements in the page: the menu before Pomoc, the panel beside the window that follows
// the run without stopping it, its plot and table as a screen reader meets them, and the file
// for a spreadsheet, the same bytes as the desktop's for the same seeded run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { accessibilityTree, focused, node, spoken } from './accessibility.mjs';
import { advance, clockText, mustFind, open, waitInPage, withBrowser } from './browser.mjs';
import { desktopMeasurements } from './desktop.mjs';

// chooses a command of the Pomiary menu by keyboard, as its user would
async function measurementsCommand(page, name) {
  const start = await mustFind(page, 'menuitem', 'Start');
  await start.focus();
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  for (let i = 0; i < 3 && (await focused(page)).name !== name; ++i) {
    await page.keyboard.press('ArrowDown');
  }
  assert.equal((await focused(page)).name, name);
  await page.keyboard.press('Enter');
}

// the desktop's two measured runs (see desktop_reference.cpp), clicked and timed on the page
async function twoRuns(page, start, restart) {
  await (await mustFind(page, 'menuitem', start)).click();
  await advance(page, 300 * 33);
  await (await mustFind(page, 'menuitem', restart)).click();
  await page.evaluate(() => {
    const slider = document.querySelector('input[type="range"]');
    slider.value = 8;
    slider.dispatchEvent(new Event('input'));
  });
  await (await mustFind(page, 'menuitem', start)).click();
  await advance(page, 200 * 33);
}

test('Pomiary stands before Pomoc and opens a panel beside the window, the run going on',
     async () => {
  await withBrowser({ language: 'de', width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=11', { fakeClock: true });
    const items = (await accessibilityTree(page)).filter((n) => n.role === 'menuitem');
    const bar = items.filter((n) => n.depth === items[0].depth).map((n) => n.name);
    assert.deepEqual(bar.slice(-2), ['Pomiary', 'Pomoc']);
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 2000);
    await measurementsCommand(page, 'Wykres mieszania');
    const panel = await mustFind(page, 'dialog', 'Pomiary mieszania');
    assert.equal((await focused(page)).name, 'Zamknij', 'the keyboard is in the panel');
    assert.equal(await panel.evaluate((dialog) => dialog.matches(':modal')), false);
    // beside the window, and both inside the browser's window
    const boxes = await page.evaluate(() => [document.getElementById('window'),
                                             document.getElementById('measurements')]
      .map((element) => element.getBoundingClientRect().toJSON()));
    assert.ok(boxes[1].left >= boxes[0].right - 1, JSON.stringify(boxes));
    assert.ok(boxes[1].right <= 1920.5 && boxes[1].bottom <= 1080.5, JSON.stringify(boxes));
    // the run goes on, and the panel follows it at most once a second
    const before = await clockText(page);
    const plot = await mustFind(page, 'image', 'Wykres mieszania gazów');
    const told = [(await spoken(page, plot)).description];
    for (let time = 0; time < 3000; time += 250) {
      await advance(page, 250);
      const now = (await spoken(page, await mustFind(page, 'image', 'Wykres mieszania gazów')))
        .description;
      if (now !== told.at(-1)) told.push(now);
    }
    assert.notEqual(await clockText(page), before);
    assert.ok(told.length >= 3 && told.length <= 5, told.join('\n'));
    assert.match(told.at(-1), /^Przebieg 1 \(T = 4, N\) trwał 5,\d s\./);
    await page.keyboard.press('Escape');
    await waitInPage(page, () => !document.getElementById('measurements').open);
    assert.equal((await focused(page)).name, 'Pomiary');
  });
});

test('the table of times is a table a screen reader walks, in the page\'s language', async () => {
  for (const { accept, caption, header, seconds } of [
    { accept: 'de', caption: 'Czasy mieszania', header: 'Do 55 % [s]', seconds: '9,9' },
    { accept: 'en-US', caption: 'Mixing times', header: 'To 55 % [s]', seconds: '9.9' },
  ]) {
    await withBrowser({ language: accept, width: 1400, height: 700 }, async (browser) => {
      const page = await open(browser, '?seed=11', { fakeClock: true });
      const english = accept !== 'de';
      await twoRuns(page, 'Start', 'Restart');
      await measurementsCommand(page, english ? 'Mixing plot' : 'Wykres mieszania');
      await waitInPage(page, () => document.getElementById('measurements').open);
      const tree = await accessibilityTree(page);
      node(tree, 'table', caption);
      const headers = tree.filter((n) => n.role === 'columnheader').map((n) => n.name);
      assert.equal(headers.length, 7);
      assert.equal(headers[5], header);
      const cells = await page.evaluate(() => [...document.querySelectorAll('#times tbody tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent)));
      assert.deepEqual(cells.map((row) => row.slice(0, 5)),
                       [['1', '4', 'N', '11', seconds],
                        ['2', '8', 'N', '11', english ? '6.6' : '6,6']]);
    });
  }
});

test('the saved file is the desktop\'s, byte for byte, in both conventions', async () => {
  for (const { accept, language, save } of [
    { accept: 'de', language: 'pl', save: 'Zapisz pomiary…' },
    { accept: 'en-US', language: 'en', save: 'Save measurements…' },
  ]) {
    const folder = mkdtempSync(join(tmpdir(), 'merenka-download-'));
    try {
      await withBrowser({ language: accept }, async (browser) => {
        const page = await open(browser, '?seed=11', { fakeClock: true });
        const session = await page.createCDPSession();
        await session.send('Browser.setDownloadBehavior',
                           { behavior: 'allow', downloadPath: folder });
        await twoRuns(page, 'Start', 'Restart');
        await measurementsCommand(page, save);
        for (let i = 0; i < 100 && !readdirSync(folder).some((f) => f.endsWith('.csv')); ++i) {
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        const [name] = readdirSync(folder);
        const prefix = language === 'pl' ? 'pomiary-mieszania-' : 'mixing-measurements-';
        assert.match(name, new RegExp(`^${prefix}\\d{4}-\\d{2}-\\d{2}\\.csv$`));
        const saved = readFileSync(join(folder, name));
        const desktop = desktopMeasurements(11, language);
        assert.equal(saved.length, desktop.length, `${language}: the sizes differ`);
        assert.ok(saved.equals(desktop), `${language}: the bytes differ`);
      });
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }
});

test('Koniec offers to save the runs before they are lost', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=11', { fakeClock: true });
    await (await mustFind(page, 'menuitem', 'Koniec')).click();
    // nothing recorded, nothing to offer
    await mustFind(page, 'button', 'Uruchom ponownie');
    assert.equal(await page.$('::-p-aria([name="Zapisz pomiary…"][role="button"])'), null);
    await page.reload();
    await waitInPage(page, () => /\d/.test(document.querySelector('[role="timer"]').textContent));
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 1000);
    await (await mustFind(page, 'menuitem', 'Koniec')).click();
    const save = await mustFind(page, 'button', 'Zapisz pomiary…');
    assert.equal((await focused(page)).name, 'Zapisz pomiary…');
    assert.ok(await save.evaluate((button) => button.checkVisibility()));
  });
});
