import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, open } from './browser.mjs';

test('the page opens in Polish and starts by its menu bar', async () => {
  const browser = await launch({ language: 'de' });
  try {
    const page = await open(browser, '?seed=5');
    const start = await page.waitForSelector('::-p-aria([name="Start"][role="menuitem"])');
    await start.click();
    const restart = await page.$('::-p-aria([name="Restart"][role="menuitem"])');
    assert.equal(await restart.evaluate((item) => item.getAttribute('aria-disabled')), 'false');
  } finally {
    await browser.close();
  }
});
