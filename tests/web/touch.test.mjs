// Sized for touch: at every size of the browser's window, from a phone upright to a wide
// screen, every control a finger uses is 24 x 24 CSS pixels at least (the target size of WCAG
// 2.2); a narrow screen gets the controls in one column with the vessel as wide as the screen,
// a wide one the desktop's layout; pictures stay crisp when shown larger and smooth when smaller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { advance, mustFind, open, waitInPage, withBrowser } from './browser.mjs';

const SIZES = [
  { name: 'phone upright', width: 390, height: 844, narrow: true },
  { name: 'tablet upright', width: 768, height: 1024, narrow: true },
  { name: 'laptop', width: 1366, height: 768, narrow: false },
  { name: 'wide screen', width: 1920, height: 1080, narrow: false },
];

// the boxes of the controls a finger uses that are shown now, by their names
function targets() {
  const named = (element) => element.getAttribute('aria-label') || element.textContent.trim() ||
    element.closest('label')?.textContent.trim() || element.id;
  const shown = [...document.querySelectorAll(
    '[role="menuitem"], input[type="range"], #particles label, button, a[href]')]
    .filter((element) => element.checkVisibility());
  return shown.map((element) => {
    const box = element.getBoundingClientRect();
    return { name: named(element), width: box.width, height: box.height };
  });
}

// the smallest side of the boxes, and which box it is
function smallest(boxes) {
  return boxes.reduce((small, box) => (Math.min(box.width, box.height) <
    Math.min(small.width, small.height) ? box : small));
}

test('every control a finger uses is 24 x 24 CSS pixels at least, at every size', async () => {
  for (const size of SIZES) {
    await withBrowser({ language: 'de', width: size.width, height: size.height },
                      async (browser) => {
      const page = await open(browser, '?seed=5', { fakeClock: true });
      const where = `${size.name}, ${size.width} x ${size.height}`;
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains('narrow')),
                   size.narrow, where);
      const boxes = await page.evaluate(targets);
      // the menus open, the measurements, and both information windows
      for (const menu of ['Pomiary', 'Pomoc']) {
        await (await mustFind(page, 'menuitem', menu)).click();
        boxes.push(...(await page.evaluate(targets)));
        await (await mustFind(page, 'menuitem', menu)).click();
      }
      await (await mustFind(page, 'menuitem', 'Pomiary')).click();
      await (await mustFind(page, 'menuitem', 'Wykres mieszania')).click();
      boxes.push(...(await page.evaluate(targets)));
      await (await mustFind(page, 'button', 'Zamknij')).click();
      for (const [item, title] of [['Opis programu', 'Opis programu'],
                                   ['O programie', 'O programie']]) {
        await (await mustFind(page, 'menuitem', 'Pomoc')).click();
        await (await mustFind(page, 'menuitem', item)).click();
        await mustFind(page, 'dialog', title);
        boxes.push(...(await page.evaluate(targets)));
        await page.keyboard.press('Escape');
        await waitInPage(page, () => !document.querySelector('dialog[open]'));
      }
      const small = smallest(boxes);
      console.log(`${where}: the smallest target, ${small.name}, ` +
                  `${small.width.toFixed(1)} x ${small.height.toFixed(1)}`);
      const under = boxes.filter((box) => box.width < 24 || box.height < 24);
      assert.deepEqual(under, [], where);
    });
  }
});

test('a narrow screen shows the vessel as wide as the screen, smooth, and the rest below it',
     async () => {
  await withBrowser({ language: 'de', width: 390, height: 844 }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const vessel = await (await mustFind(page, 'image', 'Naczynie z gazami')).boundingBox();
    assert.ok(vessel.width >= 370 && vessel.width <= 390, JSON.stringify(vessel));
    assert.ok(Math.abs(vessel.height - vessel.width / 2) < 1, JSON.stringify(vessel));
    // shown smaller than its 480 pixels: scaled smoothly, so that its discs stay round
    const rendering = (name) => page.evaluate((name) => {
      const canvas = [...document.querySelectorAll('canvas')]
        .find((c) => c.getAttribute('aria-label') === name || c.id === name);
      return getComputedStyle(canvas).imageRendering;
    }, name);
    assert.equal(await rendering('Naczynie z gazami'), 'auto');
    // the speed picture is shown larger than its pixels: crisp
    assert.equal(await rendering('speeds'), 'pixelated');
    // below the vessel, in the order a finger meets them
    const top = async (role, name) => (await (await mustFind(page, role, name)).boundingBox()).y;
    const order = [await top('image', 'Naczynie z gazami'),
                   await top('progressbar', 'Udział czerwonego gazu w lewej połowie naczynia'),
                   await top('image', 'Rozkład prędkości'), await top('slider', 'Temperatura'),
                   await top('radio', 'N')];
    assert.deepEqual(order, [...order].sort((a, b) => a - b));
    // and the run goes on as on a wide screen
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 2000);
    assert.equal(await page.evaluate(() => document.getElementById('clock').textContent), 't=2');
  });
});

test('the Description shows that it scrolls, and whole lines', async () => {
  await withBrowser({ language: 'de', width: 1400, height: 840, scrollBars: true },
                    async (browser) => {
    const page = await open(browser, '?seed=5');
    await (await mustFind(page, 'menuitem', 'Pomoc')).click();
    await (await mustFind(page, 'menuitem', 'Opis programu')).click();
    const story = await mustFind(page, 'textbox', 'Opis zjawiska i poleceń');
    const box = await story.evaluate((element) => {
      const style = getComputedStyle(element);
      return {
        scrollBar: element.offsetWidth - element.clientWidth - 2,
        more: element.scrollHeight > element.clientHeight,
        inside: element.clientHeight - parseFloat(style.paddingTop) -
          parseFloat(style.paddingBottom),
        line: parseFloat(style.lineHeight),
      };
    });
    assert.ok(box.more, 'the text fits: nothing to scroll');
    assert.ok(box.scrollBar > 0, `no scroll bar: ${JSON.stringify(box)}`);
    assert.equal(box.inside % box.line, 0, `a line cut: ${JSON.stringify(box)}`);
  });
});
