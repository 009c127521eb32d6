// The measurements in the page: the menu before Pomoc, the panel beside the window that follows
// the run without stopping it, its plot and table as a screen reader meets them, and the file
// for a spreadsheet, the same bytes as the desktop's for the same seeded run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { accessibilityTree, focused, node, spoken } from './accessibility.mjs';
import {
  advance, canvasFingerprint, clockText, installFakeClock, mustFind, open, shown, waitInPage,
  withBrowser,
} from './browser.mjs';
import { desktopMeasurements } from './desktop.mjs';

// chooses a command of the Pomiary menu by keyboard, as its user would
async function measurementsCommand(page, name) {
  const start = await mustFind(page, 'menuitem', 'Start');
  await start.focus();
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  for (let i = 0; i < 4 && (await focused(page)).name !== name; ++i) {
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
    assert.match(told.at(-1), /^Przebieg 1 \(T = 4, N, ziarno 11\) trwał 5,\d s\./);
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

// the file the page's "Zapisz pomiary…" (`save`) downloads, with its name
async function savedFile(page, save) {
  const folder = mkdtempSync(join(tmpdir(), 'merenka-download-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await measurementsCommand(page, save);
    for (let i = 0; i < 100 && !readdirSync(folder).some((f) => f.endsWith('.csv')); ++i) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    const [name] = readdirSync(folder);
    return { name, bytes: readFileSync(join(folder, name)) };
  } finally {
    // the browser may still be tidying the folder up after the download
    rmSync(folder, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  }
}

test('the saved file is the desktop\'s, byte for byte, in both conventions', async () => {
  for (const { accept, language, save } of [
    { accept: 'de', language: 'pl', save: 'Zapisz pomiary…' },
    { accept: 'en-US', language: 'en', save: 'Save measurements…' },
  ]) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser, '?seed=11', { fakeClock: true });
      await twoRuns(page, 'Start', 'Restart');
      const { name, bytes: saved } = await savedFile(page, save);
      const prefix = language === 'pl' ? 'pomiary-mieszania-' : 'mixing-measurements-';
      assert.match(name, new RegExp(`^${prefix}\\d{4}-\\d{2}-\\d{2}\\.csv$`));
      const desktop = desktopMeasurements(11, language);
      assert.equal(saved.length, desktop.length, `${language}: the sizes differ`);
      assert.ok(saved.equals(desktop), `${language}: the bytes differ`);
    });
  }
});

test('one seed is one run, whenever Start is chosen', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const files = [];
    for (const before of [400, 2500]) {
      const page = await open(browser, '?seed=5', { fakeClock: true });
      await advance(page, before);
      await (await mustFind(page, 'menuitem', 'Start')).click();
      await advance(page, 300 * 33);
      files.push((await savedFile(page, 'Zapisz pomiary…')).bytes);
      await page.close();
    }
    assert.ok(files[0].length > 1000 && files[0].equals(files[1]), 'the two files differ');
  });
});

test('Powtórz to doświadczenie gives the address that repeats the run, and copies it',
     async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    // seeded from the clock: the address carries the seed drawn
    const first = await open(browser, '?temperature=6&particles=152', { fakeClock: true });
    const frame = await canvasFingerprint(await mustFind(first, 'image', 'Naczynie z gazami'));
    await measurementsCommand(first, 'Powtórz to doświadczenie');
    const dialog = node(await accessibilityTree(first), 'dialog', 'Powtórz to doświadczenie');
    assert.ok(dialog);
    const field = await focused(first);
    assert.equal(field.role, 'textbox');
    assert.match(field.name, /^Strona otwarta pod tym adresem/);
    const address = await first.evaluate(() => document.activeElement.value);
    const seed = /[?&]seed=(\d+)/.exec(address)?.[1];
    assert.match(address, /^file:\/\/.*\?seed=\d+&temperature=6&particles=152&lang=pl$/);
    assert.equal(await first.evaluate(() => {
      const field = document.activeElement;
      return field.value.slice(field.selectionStart, field.selectionEnd);
    }), address, 'the whole address is selected');
    await (await mustFind(first, 'button', 'Kopiuj')).click();
    await waitInPage(first, () => /Skopiowano/.test(
      document.querySelector('#repeat [role="status"]').textContent));
    await first.keyboard.press('Escape');
    await (await mustFind(first, 'menuitem', 'Start')).click();
    await advance(first, 100 * 33);
    const firstFile = (await savedFile(first, 'Zapisz pomiary…')).bytes;
    assert.match(firstFile.toString('utf8'), new RegExp(`^1;6;152;${seed};`, 'm'));

    const again = await browser.newPage();
    await again.evaluateOnNewDocument(installFakeClock);
    await again.goto(address);
    await shown(again);
    assert.equal(await canvasFingerprint(await mustFind(again, 'image', 'Naczynie z gazami')), frame,
                 'the first frame differs');
    await (await mustFind(again, 'menuitem', 'Start')).click();
    await advance(again, 100 * 33);
    assert.ok((await savedFile(again, 'Zapisz pomiary…')).bytes.equals(firstFile),
              'the saved files differ');
  });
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
