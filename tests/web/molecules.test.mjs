// Seeing the molecules: Krok makes one time step while the gas stands still, slow motion shows
// the same run at a quarter of the speed, and a molecule clicked, or chosen by the keyboard, is
// traced, its numbers in the measurement panel and its place in the vessel's description.
/* global core -- the page's bridge to the core, read inside the page */
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spoken } from './accessibility.mjs';
import {
  advance, canvasFingerprint, clockText, mustFind, open, waitInPage, withBrowser,
} from './browser.mjs';

const TICK = 33;

// the vessel as shown now
async function vessel(page) {
  return canvasFingerprint(await mustFind(page, 'image', 'Naczynie z gazami'));
}

async function view(page, command) {
  await (await mustFind(page, 'menuitem', 'Widok')).click();
  await (await mustFind(page, 'menuitemcheckbox', command)).click();
}

// whether a command of the Widok menu is on, as a screen reader hears it in the open menu
async function checked(page, command) {
  await (await mustFind(page, 'menuitem', 'Widok')).click();
  const on = (await spoken(page, await mustFind(page, 'menuitemcheckbox', command))).checked;
  await page.keyboard.press('Escape');
  return on === true;
}

test('Krok makes one time step while the gas stands still, by the menu and by its key',
     async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    // the same run, three ticks further at full speed
    const ahead = await open(browser, '?seed=5', { fakeClock: true });
    await (await mustFind(ahead, 'menuitem', 'Start')).click();
    await advance(ahead, 33 * TICK);
    await (await mustFind(ahead, 'menuitem', 'Pauza')).click();
    // looked at while its tab is in front: the browser answers for a tab behind only slowly
    const expected = await vessel(ahead);
    await ahead.close();

    const page = await open(browser, '?seed=5', { fakeClock: true });
    const krok = await mustFind(page, 'menuitem', 'Krok');
    assert.equal((await spoken(page, krok)).disabled, true, 'Krok while the gas moves');
    assert.equal(await krok.evaluate((item) => item.getAttribute('aria-keyshortcuts')), '.');
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 30 * TICK);
    await (await mustFind(page, 'menuitem', 'Pauza')).click();
    assert.equal((await spoken(page, krok)).disabled, undefined, 'Krok after Pauza');
    const paused = await vessel(page);
    await krok.click();
    assert.notEqual(await vessel(page), paused, 'Krok did not step');
    await page.keyboard.press('.');
    await page.keyboard.press('.');
    assert.equal(await vessel(page), expected, 'three steps are not three ticks');
    await (await mustFind(page, 'menuitem', 'Kontynuacja')).click();
    assert.equal((await spoken(page, krok)).disabled, true, 'Krok once the gas moves again');
  });
});

test('Krok wstecz by its key takes a Krok back: the picture and the file as they were',
     async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const back = await mustFind(page, 'menuitem', 'Krok wstecz');
    assert.equal(await back.evaluate((item) => item.getAttribute('aria-keyshortcuts')), ',');
    await view(page, 'Zwolnione tempo');
    await view(page, 'Śledzona cząsteczka');
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 40 * TICK);
    assert.equal((await spoken(page, back)).disabled, true, 'Krok wstecz while the gas moves');
    await (await mustFind(page, 'menuitem', 'Pauza')).click();
    await page.keyboard.press('.');
    // the file as the page saves it, byte by byte
    const file = () => page.evaluate(() => {
      const bytes = [];
      for (let part = 0, piece; (piece = core.spreadsheetPart(part)) !== null; ++part) {
        bytes.push(...piece);
      }
      return bytes;
    });
    const before = { vessel: await vessel(page), file: await file() };
    await page.keyboard.press('.');
    assert.notEqual(await vessel(page), before.vessel, 'Krok did not step');
    await page.keyboard.press(',');
    assert.deepEqual({ vessel: await vessel(page), file: await file() }, before);
  });
});

test('slow motion is the same run at a quarter of the speed, a new picture every tick',
     async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const full = await open(browser, '?seed=5', { fakeClock: true });
    await (await mustFind(full, 'menuitem', 'Start')).click();
    await advance(full, 40 * TICK);
    const expected = { vessel: await vessel(full), clock: await clockText(full) };
    await full.close();

    const slow = await open(browser, '?seed=5', { fakeClock: true });
    await view(slow, 'Zwolnione tempo');
    assert.equal(await checked(slow, 'Zwolnione tempo'), true);
    await (await mustFind(slow, 'menuitem', 'Start')).click();
    const frames = new Set();
    for (let tick = 0; tick < 8; ++tick) {
      await advance(slow, TICK);
      frames.add(await vessel(slow));
    }
    assert.equal(frames.size, 8, 'a frame repeated in slow motion');
    await advance(slow, 152 * TICK);
    // forty steps of the model, and a second of its time on the clock
    assert.equal(await vessel(slow), expected.vessel, 'another run in slow motion');
    assert.equal(await clockText(slow), expected.clock);
  });
});

// a pixel of a red molecule in the vessel, as a point of the page
async function redMolecule(page) {
  const canvas = await mustFind(page, 'image', 'Naczynie z gazami');
  return canvas.evaluate((element) => {
    const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
    const box = element.getBoundingClientRect();
    for (let y = 100; y < element.height; ++y) {
      for (let x = 40; x < element.width / 2 - 20; ++x) {
        const i = 4 * (y * element.width + x);
        if (data[i] === 255 && data[i + 1] === 0 && data[i + 2] === 0) {
          return { x: box.left + (x + 1) * box.width / element.width,
                   y: box.top + (y + 1) * box.height / element.height };
        }
      }
    }
    return null;
  });
}

// the traced molecule's numbers in the measurement panel, by name
function traceRows() {
  const cells = [...document.querySelectorAll('#trace-rows > *')].map((e) => e.textContent);
  const rows = {};
  for (let i = 0; i + 1 < cells.length; i += 2) rows[cells[i]] = cells[i + 1];
  return rows;
}

test('a molecule clicked is traced: its path, its numbers and what a screen reader hears',
     async () => {
  await withBrowser({ language: 'de', width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    await (await mustFind(page, 'menuitem', 'Pomiary')).click();
    await (await mustFind(page, 'menuitem', 'Wykres mieszania')).click();
    assert.match(await page.evaluate(() => document.getElementById('trace-none').textContent),
                 /^Żadna cząsteczka nie jest śledzona/);
    const at = await redMolecule(page);
    assert.ok(at, 'no red molecule to click');
    await page.mouse.click(at.x, at.y);
    assert.equal(await checked(page, 'Śledzona cząsteczka'), true);
    const vesselNode = await mustFind(page, 'image', 'Naczynie z gazami');
    assert.match((await spoken(page, vesselNode)).description,
                 /Śledzona cząsteczka: czerwona nr \d+, w lewej połowie; zderzenia z cząsteczkami: 0, ze ściankami: 0\./);
    let rows = await page.evaluate(traceRows);
    assert.match(rows['Cząsteczka'], /^czerwona nr \d+$/);
    assert.equal(rows['Średnia droga swobodna z teorii, λ = 1/(2√2·n·d)'],
                 '67,0 px (n = 0,00066 cząsteczek/px², d = 8 px)');
    const first = rows['Cząsteczka'];

    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 10000);
    await waitInPage(page, () => document.querySelector('#trace-rows dd:nth-of-type(2)')
      ?.textContent === '10,0 s');
    rows = await page.evaluate(traceRows);
    assert.equal(rows['Cząsteczka'], first, 'Start let the molecule go');
    assert.ok(Number.parseInt(rows['Przebyta droga'], 10) > 200, JSON.stringify(rows));
    assert.ok(Number.parseInt(rows['Zderzenia z cząsteczkami'], 10) > 0, JSON.stringify(rows));
    // its path, in the trace's colour, lies on the vessel
    const cyan = await vesselNode.evaluate((element) => {
      const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
      let count = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] === 0 && data[i + 1] === 255 && data[i + 2] === 255) ++count;
      }
      return count;
    });
    assert.ok(cyan > 100, `${cyan} pixels of the path`);

    // M moves on to another molecule; the command again lets it go
    await page.keyboard.press('m');
    await advance(page, 1000);
    assert.notEqual((await page.evaluate(traceRows))['Cząsteczka'], first);
    await view(page, 'Śledzona cząsteczka');
    assert.equal(await checked(page, 'Śledzona cząsteczka'), false);
    await advance(page, 1000);
    assert.equal(await page.evaluate(() => document.getElementById('trace-none').hidden), false);
  });
});
