// Sized for touch: at every size of the browser's window, from a phone upright to a wide
// screen, every control a finger uses is 24 x 24 CSS pixels at least (the target size of WCAG
// 2.2); a narrow screen gets the controls in one column with the vessel as wide as the screen,
// a wide one the desktop's layout; pictures stay crisp when shown larger and smooth when smaller.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isDeepStrictEqual } from 'node:util';
import {
  PAGE_URL, advance, mustFind, open, shown, waitInPage, withBrowser,
} from './browser.mjs';

const SIZES = [
  { name: 'small phone upright', width: 360, height: 740, narrow: true },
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
    '[role="menuitem"], [role="menuitemcheckbox"], input[type="range"], #particles label, ' +
    'button, a[href]')]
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
      for (const menu of ['Widok', 'Pomiary', 'Pomoc']) {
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

// the measurements opened during a run, a few seconds later
async function withMeasurementsOpen(page) {
  await (await mustFind(page, 'menuitem', 'Start')).click();
  await advance(page, 5000);
  await (await mustFind(page, 'menuitem', 'Pomiary')).click();
  await (await mustFind(page, 'menuitem', 'Wykres mieszania')).click();
  await advance(page, 2000);
}

// the boxes of the vessel and the plot as shown, and where the page is scrolled to
function vesselAndPlot() {
  const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
  return { vessel: box('vessel'), plot: box('plot'), scrolled: [scrollX, scrollY],
           room: [document.documentElement.clientWidth, document.documentElement.clientHeight] };
}

test('on a laptop or a projector the vessel and the whole plot are in view together', async () => {
  for (const [width, height] of [[1280, 720], [1366, 768], [1600, 900], [1920, 1080]]) {
    await withBrowser({ language: 'de', width, height }, async (browser) => {
      const page = await open(browser, '?seed=5', { fakeClock: true });
      await withMeasurementsOpen(page);
      const shown = await page.evaluate(vesselAndPlot);
      const where = `${width} x ${height}: ${JSON.stringify(shown)}`;
      const inView = (box) => box.left >= -0.5 && box.top >= -0.5 &&
        box.right <= shown.room[0] + 0.5 && box.bottom <= shown.room[1] + 0.5;
      assert.deepEqual(shown.scrolled, [0, 0], where);
      assert.ok(shown.vessel.width >= 300, `the vessel is small: ${where}`);
      assert.ok(inView(shown.vessel), `the vessel is out of view: ${where}`);
      assert.ok(inView(shown.plot), `the plot is out of view: ${where}`);
      assert.ok(shown.plot.left >= shown.vessel.right, `the plot is not beside the vessel: ${where}`);
    });
  }
});

test('on a phone the table of runs fits the screen\'s width', async () => {
  await withBrowser({ language: 'de', width: 390, height: 844 }, async (browser) => {
    // the longest seed there is, in each row
    const page = await open(browser, '?seed=4294967295', { fakeClock: true });
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 30000);
    await (await mustFind(page, 'menuitem', 'Restart')).click();
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await advance(page, 2000);
    await (await mustFind(page, 'menuitem', 'Pomiary')).click();
    await (await mustFind(page, 'menuitem', 'Wykres mieszania')).click();
    const table = await mustFind(page, 'table', 'Czasy mieszania');
    const fits = await table.evaluate((element) => {
      const holder = element.parentElement;
      return { right: element.getBoundingClientRect().right, room: window.innerWidth,
               scrolls: holder.scrollWidth > holder.clientWidth,
               rows: element.querySelectorAll('tbody tr').length };
    });
    assert.equal(fits.rows, 2, JSON.stringify(fits));
    assert.ok(!fits.scrolls && fits.right <= fits.room, JSON.stringify(fits));
  });
});

test('a device turned lays the page out as if it had been opened so', async () => {
  const device = (width, height) => ({ width, height, isMobile: true, hasTouch: true,
                                       isLandscape: width > height, deviceScaleFactor: 2 });
  const layout = (page) => page.evaluate(() => ({
    classes: document.documentElement.className,
    stage: ['transform', 'left', 'top'].map((p) => document.getElementById('stage').style[p]),
    bar: document.querySelector('[role="menubar"]').getBoundingClientRect().toJSON(),
    vessel: document.getElementById('vessel').getBoundingClientRect().toJSON(),
    zoom: visualViewport.scale,
  }));
  const turns = [[[1024, 768], [768, 1024]], [[768, 1024], [1024, 768]],
                 [[1280, 800], [800, 1280]], [[1366, 1024], [1024, 1366]]];
  await withBrowser({ language: 'de' }, async (browser) => {
    for (const [from, to] of turns) {
      // each page looked at while its tab is in front: a tab behind is laid out late
      const fresh = await browser.newPage();
      await fresh.setViewport(device(...to));
      await fresh.goto(`${PAGE_URL}?seed=5`);
      await shown(fresh);
      const expected = await layout(fresh);
      await fresh.close();
      const turned = await browser.newPage();
      await turned.setViewport(device(...from));
      await turned.goto(`${PAGE_URL}?seed=5`);
      await shown(turned);
      await turned.setViewport(device(...to));
      // the turned page is laid out anew when the browser tells it of its new size
      let actual = await layout(turned);
      for (let look = 0; look < 40 && !isDeepStrictEqual(actual, expected); ++look) {
        await new Promise((resolve) => setTimeout(resolve, 50));
        actual = await layout(turned);
      }
      assert.deepEqual(actual, expected, `${from.join(' x ')} turned to ${to}`);
      await turned.close();
    }
  });
});
