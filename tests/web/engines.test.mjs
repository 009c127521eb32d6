// What a user does with the page, in each of the three engines (Chromium, Firefox, WebKit):
// it opens from file:// without an error or an outside request, shows the desktop's first frame
// for a seed, runs by click and by keyboard with its clock, opens both information windows,
// speaks the language asked for, and measures and saves a run as the desktop does. The rest of
// the page's tests run in Chromium, whose DevTools protocol they read the accessibility tree and
// the downloads with.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { ENGINES, withPage } from './engines.mjs';
import { desktopMeasurements, desktopWindows } from './desktop.mjs';

// the bytes red, green, blue, alpha of a canvas, in base64
function canvasBytes(canvas) {
  const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
  let text = '';
  for (let i = 0; i < data.length; ++i) text += String.fromCharCode(data[i]);
  return btoa(text);
}

const disabled = (element) => element.getAttribute('aria-disabled') === 'true';
const text = (element) => element.textContent;

for (const engine of ENGINES) {
  test(`${engine}: the page opens from file:// with no error and nothing fetched from outside`,
       async () => {
    await withPage(engine, { query: '?seed=5' }, async (page) => {
      const heard = await page.evaluate(() => window.heard);
      assert.deepEqual(heard.filter((m) => m.type !== 'warn'), [], JSON.stringify(heard));
      const fetched = await page.evaluate(() => performance.getEntriesByType('resource')
        .map((entry) => entry.name).filter((name) => !/^(file|data|blob):/.test(name)));
      assert.deepEqual(fetched, []);
    });
  });

  test(`${engine}: the first frame is the desktop's for the same seed`, async () => {
    await withPage(engine, { query: '?seed=5', fakeClock: true }, async (page) => {
      const desktop = desktopWindows(5).main;
      const shown = {
        vessel: await page.onElement('image', 'Naczynie z gazami', canvasBytes),
        speeds: await page.onElement('image', 'Rozkład prędkości', canvasBytes),
      };
      assert.ok(shown.vessel === desktop.vesselPixels.rgba.toString('base64'),
                'the vessel differs from the desktop\'s');
      assert.ok(shown.speeds === desktop.speedsPixels.rgba.toString('base64'),
                'the speed distribution differs from the desktop\'s');
    });
  });

  test(`${engine}: the run's states by click and by keyboard, and its clock`, async () => {
    await withPage(engine, { query: '?seed=5', fakeClock: true }, async (page) => {
      await page.click('menuitem', 'Start');
      assert.equal(await page.onElement('menuitem', 'Start', disabled), true);
      assert.equal(await page.onElement('menuitem', 'Restart', disabled), false);
      await page.advance(3000);
      assert.equal(await page.onElement('timer', undefined, text), 't=3');
      // Pauza by keyboard: from Start, the next command on the bar
      await page.evaluate(() => document.getElementById('start-item').focus());
      await page.press('ArrowRight');
      await page.press('Enter');
      assert.equal(await page.onElement('menuitem', 'Pauza', disabled), true);
      await page.advance(3000);
      assert.equal(await page.onElement('timer', undefined, text), 't=3');
      await page.press('ArrowRight');
      await page.press(' ');
      await page.advance(1000);
      assert.equal(await page.onElement('timer', undefined, text), 't=4');
    });
  });

  test(`${engine}: both information windows open, and close by OK and by Escape`, async () => {
    await withPage(engine, { query: '?seed=5' }, async (page) => {
      await page.click('menuitem', 'Pomoc');
      await page.click('menuitem', 'Opis programu');
      const story = await page.onElement('textbox', 'Opis zjawiska i poleceń', text);
      assert.match(story, /^Zjawisko dyfuzji polega/);
      await page.press('Escape');
      assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null);
      await page.click('menuitem', 'Pomoc');
      await page.click('menuitem', 'O programie');
      assert.match(await page.onElement('textbox', 'Warunki używania', text), /KORVEL/);
      await page.click('button', 'OK');
      assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null);
    });
  });

  test(`${engine}: the language asked for, in the menu and the descriptions`, async () => {
    await withPage(engine, { query: '?seed=5&lang=uk' }, async (page) => {
      const bar = await page.evaluate(() => [...document.querySelectorAll('#menubar > *')]
        .map((item) => (item.matches('[role="menuitem"]') ? item
                                                           : item.firstElementChild))
        .map((item) => item.textContent));
      assert.deepEqual(bar, desktopWindows(5, 'uk').main.menu);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'uk');
      assert.match(await page.evaluate(
        () => document.getElementById('vessel-description').textContent), /^Перегородка на місці/);
    });
  });

  test(`${engine}: a hostile address is refused whole, quoted apart from the sentence`,
       async () => {
    // a NUL inside, a placeholder of the sentence, a right-to-left override, a flood
    const query = '?seed=5%00abc&temperature=%252&particles=%E2%80%AE152&lang=' +
                  `${'7'.repeat(300)}%E2%80%AE`;
    await withPage(engine, { query }, async (page) => {
      const notices = await page.evaluate(() => [...document.querySelectorAll('[role="status"]')]
        .map((notice) => notice.textContent).filter((said) => said !== ''));
      assert.deepEqual(notices, [
        'Ziarno „\u20685\uFFFDabc\u2069” z adresu strony nie zostało użyte: ziarno to liczba ' +
        'całkowita od 0 do 4294967295 zapisana samymi cyframi. Ten eksperyment losuje cząstki ' +
        'z zegara.' +
        'Temperatura „\u2068%2\u2069” z adresu strony nie została użyta: temperatura to liczba ' +
        'całkowita od 2 do 8 zapisana samymi cyframi. Ten eksperyment zaczyna w temperaturze 4.' +
        'Liczba cząstek „\u2068\uFFFD152\u2069” z adresu strony nie została użyta: może to ' +
        'być 76 (N), 152 (2N). Ten eksperyment zaczyna z liczbą cząstek N.',
        `Języka „\u2068${'7'.repeat(40)}…\u2069” z adresu strony program nie zna; kody ` +
        'języków, które zna: pl, en, uk.',
      ]);
    });
  });

  test(`${engine}: the measurements of a run, and the file saved, are the desktop's`,
       async () => {
    await withPage(engine, { query: '?seed=11', fakeClock: true }, async (page) => {
      // the desktop's two measured runs (see desktop_reference.cpp)
      await page.click('menuitem', 'Start');
      await page.advance(300 * 33);
      await page.click('menuitem', 'Restart');
      await page.evaluate(() => {
        const slider = document.querySelector('input[type="range"]');
        slider.value = 8;
        slider.dispatchEvent(new Event('input'));
      });
      await page.click('menuitem', 'Start');
      await page.advance(200 * 33);
      await page.click('menuitem', 'Pomiary');
      await page.click('menuitem', 'Wykres mieszania');
      const rows = await page.evaluate(() => [...document.querySelectorAll('#times tbody tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent).slice(0, 5)));
      assert.deepEqual(rows, [['1', '4', 'N', '11', '9,9'], ['2', '8', 'N', '11', '6,6']]);
      assert.ok(await page.onElement('image', 'Wykres mieszania gazów',
                                     (plot) => plot.complete && plot.naturalWidth > 0));
      // the file as the page hands it to the browser to save, read back: the spreadsheet's
      // blob and the name of the link that saves it (only Chromium lets a test see downloads)
      await page.evaluate(() => {
        window.saved = {};
        const create = URL.createObjectURL;
        URL.createObjectURL = function (blob) {
          if (blob.type.startsWith('text/csv')) {
            blob.arrayBuffer().then((bytes) => {
              let text = '';
              for (const byte of new Uint8Array(bytes)) text += String.fromCharCode(byte);
              window.saved.bytes = btoa(text);
            });
          }
          return create.call(URL, blob);
        };
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
          if (this.download) window.saved.name = this.download;
          return click.call(this);
        };
      });
      await page.click('menuitem', 'Pomiary');
      await page.click('menuitem', 'Zapisz pomiary…');
      let saved = null;
      for (let i = 0; i < 100 && !saved?.bytes; ++i) {
        saved = await page.evaluate(() => window.saved);
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.match(saved.name, /^pomiary-mieszania-\d{4}-\d{2}-\d{2}\.csv$/);
      assert.ok(Buffer.from(saved.bytes, 'base64').equals(desktopMeasurements(11, 'pl')),
                'the file differs from the desktop\'s');
    });
  });
}
