// The Gazy menu in the page: before Widok, each half's gas as radio items under its heading,
// found by role and name, chosen while the settings can be and handed on with the run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spoken } from './accessibility.mjs';
import { mustFind, open, withBrowser } from './browser.mjs';

test('the Gazy menu chooses each half\'s gas before Start', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const bar = await page.evaluate(() => [...document.querySelectorAll('#menubar > *')]
      .map((item) => (item.matches('[role="menuitem"]') ? item : item.firstElementChild))
      .map((item) => item.textContent));
    assert.equal(bar.indexOf('Gazy') + 1, bar.indexOf('Widok'));
    await (await mustFind(page, 'menuitem', 'Gazy')).click();
    const groups = await page.evaluate(() => [...document.querySelectorAll('#gases-menu [role="group"]')]
      .map((group) => [group.getAttribute('aria-label'),
                       [...group.querySelectorAll('[role="menuitemradio"]')]
                         .map((item) => [item.textContent, item.getAttribute('aria-checked')])]));
    const items = [['He – hel, 4 u', 'true'], ['NH₃ – amoniak, 17 u', 'false'],
                   ['HCl – chlorowodór, 36,5 u', 'false'], ['Ar – argon, 39,9 u', 'false']];
    assert.deepEqual(groups, [['Gaz czerwony, w lewej połowie', items],
                              ['Gaz żółty, w prawej połowie', items]]);
    // chosen by the keyboard: the menu opens on its first item, one down is ammonia
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await (await mustFind(page, 'menuitem', 'Gazy')).click();
    await page.evaluate(() => document.getElementById('gases-1-2-item').click());
    await (await mustFind(page, 'menuitem', 'Gazy')).click();
    const ammonia = await page.$('#gases-0-1-item');
    assert.equal((await spoken(page, ammonia)).checked, true);
    await page.keyboard.press('Escape');
    // each gauge says its gas to a screen reader
    await mustFind(page, 'progressbar', 'Udział czerwonego gazu w lewej połowie naczynia (NH₃)');
    await mustFind(page, 'progressbar', 'Udział żółtego gazu w lewej połowie naczynia (HCl)');
    // handed on with the run
    await (await mustFind(page, 'menuitem', 'Pomiary')).click();
    await (await mustFind(page, 'menuitem', 'Powtórz to doświadczenie')).click();
    const address = new URL(await page.evaluate(() => document.querySelector('#repeat textarea').value));
    assert.deepEqual([address.searchParams.get('red'), address.searchParams.get('yellow')],
                     ['NH3', 'HCl']);
    await page.keyboard.press('Escape');
    // locked while the run goes
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await (await mustFind(page, 'menuitem', 'Gazy')).click();
    assert.equal((await spoken(page, ammonia)).disabled, true);
  });
});
