// How the page starts, when it cannot start as asked: a setting in its address that is not one
// is refused where the user sees it, a browser without WebAssembly gets a notice in place of the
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

test('a setting that is not one is refused on the page, quoted, in the page\'s language',
     async () => {
  const cases = [
    { accept: 'de', query: '?seed=12x',
      says: /^Ziarno „\u206812x\u2069” z adresu strony nie zostało użyte: .*od 0 do 4294967295/ },
    { accept: 'de', query: '?seed=-1', says: /^Ziarno „\u2068-1\u2069” / },
    { accept: 'en-US', query: '?seed=4294967296',
      says: /^The seed “\u20684294967296\u2069” in the page's address was not used: .*from 0 to 4294967295/ },
    { accept: 'de', query: '?temperature=9',
      says: /^Temperatura „\u20689\u2069” z adresu strony nie została użyta: .*od 2 do 8.* 4\.$/ },
    { accept: 'en-US', query: '?temperature=9',
      says: /^The temperature “\u20689\u2069” in the page's address was not used: .*from 2 to 8.* 4\.$/ },
    { accept: 'uk', query: '?temperature=9', says: /^Температур\S* «\u20689\u2069» .* 2 .* 8.* 4\.$/ },
    { accept: 'en-US', query: '?particles=2N',
      says: /^The particle count “\u20682N\u2069” in the page's address was not used: .*76 \(N\), 152 \(2N\)/ },
    { accept: 'de', query: '?temperature=', says: /^Temperatura „\u2068\u2069” / },
    { accept: 'de', query: `?particles=${encodeURIComponent('<img src=x onerror=alert(1)>')}`,
      says: /^Liczba cząstek „\u2068<img src=x onerror=alert\(1\)>\u2069” / },
    // the whole value, a NUL inside too, is refused and quoted
    { accept: 'de', query: '?seed=5%00abc', says: /^Ziarno „\u20685\uFFFDabc\u2069” / },
    { accept: 'de', query: '?temperature=6%00x', says: /^Temperatura „\u20686\uFFFDx\u2069” / },
    { accept: 'de', query: '?particles=152%00x', says: /^Liczba cząstek „\u2068152\uFFFDx\u2069” / },
    // a placeholder of the sentence in the value stays as typed, and the sentence whole
    { accept: 'de', query: '?seed=%251', says: /^Ziarno „\u2068%1\u2069” .* od 0 do 4294967295 / },
    { accept: 'en-US', query: '?temperature=%25L1',
      says: /^The temperature “\u2068%L1\u2069” .*from 2 to 8.* 4\.$/ },
    { accept: 'de', query: '?particles=%25%252', says: /^Liczba cząstek „\u2068%%2\u2069” .* 76 \(N\), 152 \(2N\)/ },
    // a gas is named by its formula as the list writes it
    { accept: 'de', query: '?red=nh3',
      says: /^Gaz „\u2068nh3\u2069” z adresu strony nie został użyty: może to być jeden z tych: He, NH3, HCl, Ar\. .* gazem He\.$/ },
    { accept: 'en-US', query: '?yellow=%25%32',
      says: /^The gas “\u2068%2\u2069” in the page's address was not used: it can be one of He, NH3, HCl, Ar\./ },
    // the sound is a switch, 1 or 0
    { accept: 'de', query: '?sound=tak',
      says: /^Dźwięk „\u2068tak\u2069” z adresu strony nie został użyty: może to być 1 \(włączony\) albo 0 \(wyłączony\)\. Ten eksperyment zaczyna bez dźwięku\.$/ },
    // a right-to-left override is shown replaced, inside its isolate
    { accept: 'de', query: '?seed=%E2%80%AEabc',
      says: /^Ziarno „\u2068\uFFFDabc\u2069” z adresu strony nie zostało użyte: ziarno to / },
  ];
  for (const { accept, query, says } of cases) {
    await withBrowser({ language: accept, width: 1400, height: 840 }, async (browser) => {
      const page = await open(browser, query, { fakeClock: true });
      const notice = await mustFind(page, 'status');
      assert.match(await seen(notice), says, `${accept} ${query}`);
      // it stays beside a working window, which the page still fits into the browser's, and
      // the experiment starts as without the setting
      await mustFind(page, 'menubar');
      const state = await page.evaluate(() => {
        const box = document.querySelector('[role="status"]').getBoundingClientRect();
        return { inside: box.bottom <= window.innerHeight + 0.5 && box.right <= window.innerWidth + 0.5,
                 temperature: document.querySelector('input[type="range"]').value,
                 n: document.querySelector('input[type="radio"]').checked,
                 markup: document.querySelectorAll('#settings-refused img').length };
      });
      assert.deepEqual(state, { inside: true, temperature: '4', n: true, markup: 0 },
                       `${accept} ${query}`);
    });
  }
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=12&temperature=7&particles=152&red=NH3&yellow=HCl',
                            { fakeClock: true });
    const notice = await page.$('#settings-refused');
    assert.equal(await seen(notice), null, 'valid settings are taken without a word');
    assert.equal((await spoken(page, await mustFind(page, 'slider', 'Temperatura'))).value, 7);
    assert.equal((await spoken(page, await mustFind(page, 'radio', '2N'))).checked, true);
    // and handed on whole
    await (await mustFind(page, 'menuitem', 'Pomiary')).click();
    await (await mustFind(page, 'menuitem', 'Powtórz to doświadczenie')).click();
    const address = new URL(await page.evaluate(() => document.querySelector('#repeat textarea').value));
    assert.deepEqual(['seed', 'temperature', 'particles', 'red', 'yellow']
      .map((name) => address.searchParams.get(name)), ['12', '7', '152', 'NH3', 'HCl']);
  });
});

test('a very long setting is quoted shortened, and a phone\'s screen stays its width', async () => {
  await withBrowser({ language: 'de', width: 390, height: 844 }, async (browser) => {
    const page = await open(browser, `?seed=${'9'.repeat(300)}`, { fakeClock: true });
    const said = await seen(await mustFind(page, 'status'));
    assert.match(said, new RegExp(`^Ziarno „\u2068${'9'.repeat(40)}…\u2069” `));
    const width = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(width <= 390, `the page is ${width} pixels wide`);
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
