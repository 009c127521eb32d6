// The first frame and the seed: with ?seed=N the page shows the desktop's first frame for
// --seed N pixel for pixel, drawn before any timer has fired, and runs the same experiment;
// a seed that is not such a number is ignored with a warning.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { advance, mustFind, open, withBrowser } from './browser.mjs';
import { desktopWindows } from './desktop.mjs';

// the bytes red, green, blue, alpha of every pixel the canvas shows
async function canvasBytes(canvas) {
  const bytes = await canvas.evaluate((element) => Array.from(
    element.getContext('2d').getImageData(0, 0, element.width, element.height).data));
  return Buffer.from(bytes);
}

// the pictures and the gauges as the page shows them
async function shown(page) {
  const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
  const speeds = await mustFind(page, 'image', 'Rozkład prędkości');
  const gauges = [];
  for (const name of ['Udział czerwonego gazu w lewej połowie naczynia',
                      'Udział żółtego gazu w lewej połowie naczynia']) {
    const gauge = await mustFind(page, 'progressbar', name);
    gauges.push(Number(await gauge.evaluate((element) => element.getAttribute('aria-valuenow'))));
  }
  return { vessel: await canvasBytes(vessel), speeds: await canvasBytes(speeds), gauges };
}

// how many pixels differ, and the first that does, for a failure message
function difference(page, desktop) {
  let count = 0;
  let first = null;
  for (let i = 0; i < desktop.rgba.length; i += 4) {
    if (desktop.rgba.compare(page, i, i + 4, i, i + 4) === 0) continue;
    if (count++ === 0) {
      first = { x: (i / 4) % desktop.width, y: Math.floor(i / 4 / desktop.width),
                page: [...page.subarray(i, i + 4)], desktop: [...desktop.rgba.subarray(i, i + 4)] };
    }
  }
  return { count, first };
}

function assertSamePictures(frame, main, label) {
  assert.equal(frame.vessel.length, main.vesselPixels.rgba.length, `${label}: vessel size`);
  assert.deepEqual(difference(frame.vessel, main.vesselPixels), { count: 0, first: null },
                   `${label}: the vessel differs from the desktop's`);
  assert.deepEqual(difference(frame.speeds, main.speedsPixels), { count: 0, first: null },
                   `${label}: the speed distribution differs from the desktop's`);
  assert.deepEqual(frame.gauges, main.gauges, `${label}: the gauges differ from the desktop's`);
}

// the first frame of a page whose fake clock never moves: whatever the canvases show was drawn
// without a timer or an animation frame; `warnings` collects what the page warns of
async function firstFrame(browser, query, warnings = []) {
  const messages = [];
  const page = await open(browser, query, { fakeClock: true, messages });
  const frame = await shown(page);
  await page.close();
  warnings.push(...messages.filter((m) => m.type === 'warn').map((m) => m.text));
  return frame;
}

test('the first frame is the desktop\'s for the same seed, drawn before any timer fires',
     async () => {
  const cases = [
    { query: '?seed=0', seed: 0 },
    { query: '?seed=5', seed: 5 },
    { query: '?seed=4294967295', seed: 4294967295 },
    { query: '?seed=007', seed: 7 },
  ];
  await withBrowser({ language: 'de' }, async (browser) => {
    for (const { query, seed } of cases) {
      const warnings = [];
      assertSamePictures(await firstFrame(browser, query, warnings), desktopWindows(seed).main,
                         query);
      assert.deepEqual(warnings, [], `${query}: a valid seed is taken without a word`);
    }
  });
});

test('the same seed runs the same experiment as the desktop', async () => {
  // 30 ticks of 33 ms after Start: the clock has not ticked yet
  const ticks = 30;
  await withBrowser({ language: 'de' }, async (browser) => {
    for (const seed of [5, 123456]) {
      const page = await open(browser, `?seed=${seed}`, { fakeClock: true });
      await (await mustFind(page, 'menuitem', 'Start')).click();
      for (let tick = 0; tick < ticks; ++tick) await advance(page, 33);
      const run = desktopWindows(seed, 'pl', ticks).main;
      assertSamePictures(await shown(page), run, `seed ${seed}, ${ticks} ticks`);
      await page.close();
    }
  });
});

test('a seed that is not a whole number from 0 to 4294967295 is ignored with a warning',
     async () => {
  // `misread` is the seed the text would give if it were read carelessly
  const cases = [
    { value: 'abc', misread: 0 },
    { value: '', misread: 0 },
    { value: '1.5', misread: 1 },
    { value: '+5', misread: 5 },
    { value: '-1', misread: 4294967295 },
    { value: '4294967296', misread: 0 },
  ];
  await withBrowser({ language: 'de' }, async (browser) => {
    for (const { value, misread } of cases) {
      const query = `?seed=${encodeURIComponent(value)}`;
      const warnings = [];
      const frame = await firstFrame(browser, query, warnings);
      assert.equal(warnings.length, 1, `${query}: ${JSON.stringify(warnings)}`);
      assert.match(warnings[0], new RegExp(`„\u2068${value.replace(/[.+]/g, '\\$&')}\u2069”`));
      const carelessly = desktopWindows(misread).main;
      assert.notDeepEqual(frame.vessel, carelessly.vesselPixels.rgba,
                          `${query} was taken as the seed ${misread}`);
      // as without a seed: from the clock, another experiment at every opening
      const again = await firstFrame(browser, query);
      assert.notDeepEqual(frame.vessel, again.vessel, `${query}: the same state twice`);
    }
  });
});
