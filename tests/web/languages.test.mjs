// A language a pupil chooses: ?lang=CODE over the browser's, a list of the languages under the
// window, each in its own, that keeps the seed, and an unknown code refused where it is seen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree } from './accessibility.mjs';
import { mustFind, open, shown, waitInPage, withBrowser } from './browser.mjs';
import { desktopWindows } from './desktop.mjs';

// the menu bar's commands, as a screen reader lists them
async function menuBar(page) {
  const items = (await accessibilityTree(page)).filter((n) => n.role === 'menuitem');
  return items.filter((n) => n.depth === items[0].depth).map((n) => n.name);
}

test('?lang= chooses the language over the browser\'s, in any case of letters', async () => {
  for (const { accept, query, language } of [
    { accept: 'de', query: '?lang=uk', language: 'uk' },
    { accept: 'uk', query: '?seed=5&lang=EN', language: 'en' },
    { accept: 'en-US', query: '?lang=pl&seed=5', language: 'pl' },
  ]) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser, query, { fakeClock: true });
      assert.equal(await page.evaluate(() => document.documentElement.lang), language, query);
      assert.deepEqual(await menuBar(page), desktopWindows(5, language).main.menu, query);
    });
  }
});

test('the languages under the window, each in its own, switch and keep the seed', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=2024', { fakeClock: true });
    const list = await mustFind(page, 'navigation', 'Języki programu');
    const links = await list.evaluate((nav) => [...nav.querySelectorAll('a')].map((a) => ({
      name: a.textContent, lang: a.lang, current: a.getAttribute('aria-current'),
    })));
    assert.deepEqual(links, [
      { name: 'Polski', lang: 'pl', current: 'true' },
      { name: 'English', lang: 'en', current: null },
      { name: 'Українська', lang: 'uk', current: null },
    ]);
    // a finger's target at least
    const box = await (await mustFind(page, 'link', 'Українська')).boundingBox();
    assert.ok(box.width >= 24 && box.height >= 24, JSON.stringify(box));
    await (await mustFind(page, 'link', 'Українська')).click();
    await waitInPage(page, () => document.documentElement.lang === 'uk');
    await shown(page);
    const address = new URL(page.url());
    assert.deepEqual([address.searchParams.get('seed'), address.searchParams.get('lang')],
                     ['2024', 'uk']);
    await mustFind(page, 'navigation', 'Мови програми');
    await mustFind(page, 'menuitem', 'Старт');
  });
});

test('a language the program does not speak is refused where it is seen', async () => {
  for (const { accept, query, says } of [
    { accept: 'de', query: '?lang=de',
      says: 'Języka „\u2068de\u2069” z adresu strony program nie zna; kody języków, które ' +
            'zna: pl, en, uk.' },
    { accept: 'uk', query: '?lang=de',
      says: 'Мови «\u2068de\u2069» з адреси сторінки програма не знає; коди мов, які вона ' +
            'знає: pl, en, uk.' },
    // a NUL inside the code: refused whole, not taken as English
    { accept: 'de', query: '?lang=en%00x',
      says: 'Języka „\u2068en\uFFFDx\u2069” z adresu strony program nie zna; kody języków, ' +
            'które zna: pl, en, uk.' },
    // a flood, quoted shortened
    { accept: 'de', query: `?lang=${'7'.repeat(300)}`,
      says: `Języka „\u2068${'7'.repeat(40)}…\u2069” z adresu strony program nie zna; kody ` +
            'języków, które zna: pl, en, uk.' },
  ]) {
    await withBrowser({ language: accept }, async (browser) => {
      const messages = [];
      const page = await open(browser, query, { fakeClock: true, messages });
      const notice = await mustFind(page, 'status');
      assert.equal(await notice.evaluate((element) => element.textContent), says);
      assert.equal(messages.filter((m) => m.type === 'warn').length, 1);
    });
  }
});
