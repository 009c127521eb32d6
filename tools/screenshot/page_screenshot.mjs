// page-screenshot: the page as a browser shows it, saved as a PNG for the README's pictures.
// Opens the built page in headless chromium at the size given (a wide screen by default, a
// phone's or a tablet's for the narrow layout, the whole page scrolled through), chooses
// "Start", lets it run and saves the window. Needs the page (scripts/web.sh) and tests/web's
// packages (cd tests/web && npm ci).
//   node tools/screenshot/page_screenshot.mjs [file.png] [seconds] [language] [WIDTHxHEIGHT]
//   (defaults: docs/page.png, 10, pl, 1366x768)
import { setTimeout as sleep } from 'node:timers/promises';
import { withBrowser, open } from '../../tests/web/browser.mjs';

const [path = 'docs/page.png', seconds = '10', language = 'pl', size = '1366x768'] =
  process.argv.slice(2);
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
console.log(path);
