// page-screenshot: the page as a browser shows it, saved as a PNG for docs/page.png. Opens the
// built page in headless chromium at its own size, chooses "Start", lets it run and saves the
// window. Needs the page (scripts/web.sh) and tests/web's packages (cd tests/web && npm ci).
//   node tools/screenshot/page_screenshot.mjs [file.png] [seconds] [language]
//   (defaults: docs/page.png, 10, pl)
import { setTimeout as sleep } from 'node:timers/promises';
import { withBrowser, open } from '../../tests/web/browser.mjs';

const [path = 'docs/page.png', seconds = '10', language = 'pl'] = process.argv.slice(2);

await withBrowser({ language, width: 634, height: 371 }, async (browser) => {
  const page = await open(browser, '?seed=2024');
  await page.locator('::-p-aria([name="Start"][role="menuitem"])').click();
  await sleep(Number(seconds) * 1000);
  // the mouse away from the menu bar, so that no command is shown under the pointer
  await page.mouse.move(630, 360);
  await page.screenshot({ path });
});
console.log(path);
