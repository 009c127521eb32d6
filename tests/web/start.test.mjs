// How the page starts, when it cannot start as asked: a seed in its address that is not one is
// refused where the user sees it, a browser without WebAssembly gets a notice in place of the
// window, and a program that lacks a name the script looks for stops the page visibly.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spoken } from './accessibility.mjs';
import { PAGE_URL, byRole, mustFind, open, waitInPage, withBrowser } from './browser.mjs';

// what the user sees of an element, or null when it is not shown
function seen(element) {
  return element.evaluate((e) => (e.checkVisibility() ? e.textContent : null));
}

// the alert the page shows, once it shows one
function shownAlert(page) {
  return waitInPage(page, () => [...document.querySelectorAll('[role="alert"]')]
    .find((alert) => alert.checkVisibility()) ?? null);
}

test('a seed that is not one is refused on the page, quoted, in the page\'s language', async () => {
  const cases = [
    { accept: 'de', seed: '12x',
      says: /^Ziarno „12x” z adresu strony nie zostało użyte: .*od 0 do 4294967295/ },
    { accept: 'de', seed: '-1', says: /^Ziarno „-1” / },
    { accept: 'en-US', seed: '4294967296',
      says: /^The seed “4294967296” in the page's address was not used: .*from 0 to 4294967295/ },
  ];
  for (const { accept, seed, says } of cases) {
    await withBrowser({ language: accept, width: 1400, height: 840 }, async (browser) => {
      const page = await open(browser, `?seed=${encodeURIComponent(seed)}`, { fakeClock: true });
      const notice = await mustFind(page, 'status');
      assert.match(await seen(notice), says, `${accept} ${seed}`);
      // it stays beside a working window, which the page still fits into the browser's
      await mustFind(page, 'menuitem', 'Start');
      const inside = await page.evaluate(() => {
        const box = document.querySelector('[role="status"]').getBoundingClientRect();
        return box.bottom <= window.innerHeight + 0.5 && box.right <= window.innerWidth + 0.5;
      });
      assert.ok(inside, `${accept} ${seed}: the notice is cut off`);
    });
  }
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=12', { fakeClock: true });
    const notice = await page.$('#seed-refused');
    assert.equal(await seen(notice), null, 'a valid seed is taken without a word');
  });
});

test('a browser without WebAssembly gets a notice in place of the window', async () => {
  await withBrowser({ language: 'en-US' }, async (browser) => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
    await page.goto(PAGE_URL);
    const notice = await shownAlert(page);
    const paragraphs = await notice.evaluate((e) => [...e.children].map((p) => [p.lang,
                                                                              p.textContent]));
    assert.deepEqual(paragraphs.map((p) => p[0]), ['pl', 'en', 'uk']);
    assert.match(paragraphs[0][1], /^Ta przeglądarka nie może uruchomić programu/);
    assert.match(paragraphs[1][1], /^This browser cannot run the program/);
    assert.match(paragraphs[2][1], /^Цей браузер не може запустити програму/);
    assert.equal(await byRole(page, 'menubar'), null, 'the window is shown without its program');
  });
});

test('a program that lacks a name the script looks for stops the page and says which', async () => {
  await withBrowser({ language: 'en-US' }, async (browser) => {
    const page = await browser.newPage();
    const messages = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
    // the core's table of numbers as an older program would hand it over, without the
    // settings' switch
    await page.evaluateOnNewDocument(() => {
      const parse = JSON.parse;
      JSON.parse = function (text) {
        const value = parse(text);
        if (value && value.switch) delete value.switch.settings;
        return value;
      };
    });
    await page.goto(PAGE_URL);
    const alert = await shownAlert(page);
    assert.match(await seen(alert), /switch\.settings/);
    assert.ok((await spoken(page, alert)) !== null);
    assert.equal(await byRole(page, 'menubar'), null, 'the window still shows');
    assert.ok(messages.some((m) => /^error: .*switch\.settings/.test(m)), messages.join('\n'));
  });
});
