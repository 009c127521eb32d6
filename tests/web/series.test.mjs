// Seria pomiarów in the page: found by role and name, worked out while the gas keeps moving,
// its progress spoken, its row in the measurements and its runs in the saved file; closed, it
// stops and keeps what it has done.
/* global core */
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spoken } from './accessibility.mjs';
import { canvasFingerprint, mustFind, open, waitInPage, withBrowser } from './browser.mjs';

async function openSeries(page) {
  await (await mustFind(page, 'menuitem', 'Pomiary')).click();
  await (await mustFind(page, 'menuitem', 'Seria pomiarów…')).click();
  return mustFind(page, 'dialog', 'Seria pomiarów');
}

test('a series runs beside the moving gas and lands in the table and the file', async () => {
  await withBrowser({}, async (browser) => {
    const page = await open(browser, '?seed=11&temperature=8&red=NH3&yellow=HCl');
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await openSeries(page);
    const runs = await mustFind(page, 'spinbutton', 'Liczba przebiegów:');
    assert.equal(await runs.evaluate((input) => [input.value, input.max].join()), '10,100');
    assert.match(await page.$eval('#series-about', (p) => p.textContent), /od 11,/);
    await runs.click({ clickCount: 3 });
    await runs.type('40');
    const vessel = await page.$('#vessel');
    const before = await canvasFingerprint(vessel);
    await (await mustFind(page, 'button', 'Rozpocznij')).click();
    // the gas moves on while the series is worked out
    await waitInPage(page, () => !document.getElementById('series-stop').disabled);
    // whether the series was under way is read in the same look that sees the new frame: read
    // after it, a series that had just ended would fail the test on a busy machine
    const look = await waitInPage(page, (was) => {
      const { data } = document.getElementById('vessel').getContext('2d')
        .getImageData(0, 0, 480, 240);
      let hash = 0;
      for (let i = 0; i < data.length; i += 4) {
        hash = (Math.imul(hash, 31) + data[i] * 65536 + data[i + 1] * 256 + data[i + 2]) | 0;
      }
      return hash !== was && { running: core.series().running };
    }, before);
    assert.equal((await look.jsonValue()).running, true,
                 'a frame was drawn while the series went on');
    await waitInPage(page, () => document.getElementById('series-status').textContent !== '');
    assert.equal(await page.$eval('#series-status', (p) => p.textContent),
                 'Seria 1 gotowa: 40 przebiegów w tabeli „Serie pomiarów”.');
    const progress = await spoken(page, await page.$('#series-progress'));
    assert.equal(progress.role, 'progressbar');
    assert.equal(progress.name, 'Postęp serii');
    assert.equal(await page.$eval('#series-progress', (bar) => bar.getAttribute('aria-valuetext')),
                 '40 z 40 przebiegów');
    await page.keyboard.press('Escape');

    await (await mustFind(page, 'menuitem', 'Pomiary')).click();
    await (await mustFind(page, 'menuitem', 'Wykres mieszania')).click();
    await mustFind(page, 'table', 'Serie pomiarów');
    const row = await page.evaluate(() => [...document.querySelectorAll('#series-times tbody td')]
      .map((cell) => cell.textContent));
    assert.deepEqual(row.slice(0, 6), ['1', '8', 'N', 'NH₃/HCl', '11–50', '40']);
    assert.equal(row[9], '1,47');
    // the file: the experiment's run, then the series' runs, each with its seed and gases
    const file = await page.evaluate(() => {
      let text = '';
      for (let part = 0; ; ++part) {
        const bytes = core.spreadsheetPart(part);
        if (bytes === null) return text;
        text += new TextDecoder().decode(bytes);
      }
    });
    assert.match(file, /\r\n2;8;76;11;NH3;HCl;0;0,000;100;/);
    assert.match(file, /\r\n41;8;76;50;NH3;HCl;0;0,000;100;/);
  });
});

test('closing the window stops the series and keeps its runs', async () => {
  await withBrowser({}, async (browser) => {
    // the slowest series there is, heavy gases at 2N, so that closing the window stops it
    // before its hundred runs are done even on a busy machine
    const page = await open(browser, '?seed=3&particles=152&red=NH3&yellow=HCl');
    await openSeries(page);
    const runs = await mustFind(page, 'spinbutton', 'Liczba przebiegów:');
    await runs.click({ clickCount: 3 });
    await runs.type('100');
    await (await mustFind(page, 'button', 'Rozpocznij')).click();
    await waitInPage(page, () => document.getElementById('series-progress').value >= 1);
    await page.keyboard.press('Escape');
    const state = await page.evaluate(() => core.series());
    assert.equal(state.running, false);
    assert.ok(state.done >= 1 && state.done < 100, `${state.done} runs done`);
    assert.equal(state.size, 100);
  });
});
