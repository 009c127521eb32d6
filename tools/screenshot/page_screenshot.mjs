// page-screenshot: the page as a browser shows it, saved as a PNG for the README's pictures.
// Opens the built page in headless chromium at the size given (a wide screen by default, a
// phone's or a tablet's for the narrow layout, the whole page scrolled through), chooses
// "Start", lets it run and saves the window. With --measurements, as make-screenshot does for
// the desktop, it runs the experiment of seed 2024 for a minute at the temperatures 2, 4 and 8
// in turn on a stood-still clock, tick by tick, and saves the measurement panel after them.
// With --traced, it follows a molecule of seed 2024 for ten seconds after Start and saves the
// page with the measurement panel open beside the window. With --graham, it runs ammonia
// against hydrogen chloride of seed 2024 for twenty seconds, then a series of ten runs, and
// saves the page with the series window (NAME.png) and the measurement panel
// (NAME-measurements.png).
// Needs the page (scripts/web.sh) and tests/web's packages (cd tests/web && npm ci).
//   node tools/screenshot/page_screenshot.mjs [file.png] [seconds] [language] [WIDTHxHEIGHT]
//   (defaults: docs/page.png, 10, pl, 1366x768)
//   node tools/screenshot/page_screenshot.mjs --measurements [file.png] [language]
//   (defaults: page-measurements.png, pl)
//   node tools/screenshot/page_screenshot.mjs --traced [file.png] [language]
//   (defaults: page-traced.png, pl)
//   node tools/screenshot/page_screenshot.mjs --graham [NAME] [language]
//   (defaults: page-graham, pl)
import { setTimeout as sleep } from 'node:timers/promises';
import { advance, withBrowser, open } from '../../tests/web/browser.mjs';

async function window(path, seconds, language, size) {
  const [width, height] = size.split('x').map(Number);
  await withBrowser({ language, width, height }, async (browser) => {
    const page = await open(browser, '?seed=2024');
    // the first command of the menu bar, in any language
    await page.click('#start-item');
    await sleep(Number(seconds) * 1000);
    // the mouse away from the menu bar, so that no command is shown under the pointer
    await page.mouse.move(width - 4, height - 4);
    await page.screenshot({ path, fullPage: true });
  });
}

// three runs of a minute, at 2, 4 and 8, and the measurement panel after them
async function measurements(path, language) {
  await withBrowser({ language, width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=2024', { fakeClock: true });
    for (const temperature of [2, 4, 8]) {
      await page.evaluate((temperature) => {
        // Restart is refused before the first run, as in the menu
        document.getElementById('restart-item').click();
        const slider = document.getElementById('temperature');
        slider.value = temperature;
        slider.dispatchEvent(new Event('input'));
        document.getElementById('start-item').click();
      }, temperature);
      await advance(page, 60 * 1000);
    }
    await page.evaluate(() => document.getElementById('plot-item').click());
    // the panel's plot is an image the browser decodes after the panel opens
    await page.waitForFunction(() => document.getElementById('plot').complete);
    await (await page.$('#measurements')).screenshot({ path });
  });
}

// a molecule followed for ten seconds after Start, its numbers beside the window
async function traced(path, language) {
  await withBrowser({ language, width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=2024', { fakeClock: true });
    await page.evaluate(() => {
      document.getElementById('trace-item').click();
      document.getElementById('start-item').click();
      document.getElementById('plot-item').click();
    });
    await advance(page, 10 * 1000);
    await page.waitForFunction(() => document.getElementById('plot').complete);
    await page.mouse.move(1916, 1076);
    await page.screenshot({ path });
  });
}

// twenty seconds of ammonia against hydrogen chloride, then a series of ten runs of them, on the
// page's own clock: the series is worked out between its frames
async function graham(name, language) {
  await withBrowser({ language, width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=2024&red=NH3&yellow=HCl');
    await page.click('#start-item');
    await sleep(20 * 1000);
    await page.evaluate(() => document.getElementById('series-item').click());
    await page.click('#series-start');
    await page.waitForFunction(() => document.getElementById('series-status').textContent !== '',
                               { polling: 100, timeout: 120 * 1000 });
    await page.mouse.move(1916, 1076);
    await page.screenshot({ path: `${name}.png` });
    await page.keyboard.press('Escape');
    await page.evaluate(() => document.getElementById('plot-item').click());
    await page.waitForFunction(() => document.getElementById('plot').complete);
    await (await page.$('#measurements')).screenshot({ path: `${name}-measurements.png` });
  });
  return `${name}.png`;
}

const [first, ...rest] = process.argv.slice(2);
let path;
if (first === '--graham') {
  path = await graham(rest[0] ?? 'page-graham', rest[1] ?? 'pl');
} else if (first === '--traced') {
  path = rest[0] ?? 'page-traced.png';
  await traced(path, rest[1] ?? 'pl');
} else if (first === '--measurements') {
  const [language = 'pl'] = rest.slice(1);
  path = rest[0] ?? 'page-measurements.png';
  await measurements(path, language);
} else {
  const [seconds = '10', language = 'pl', size = '1366x768'] = rest;
  path = first ?? 'docs/page.png';
  await window(path, seconds, language, size);
}
console.log(path);
