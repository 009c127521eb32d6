// The two timers: the animation every 33 ms and the clock every 1000 ms, with the desktop's
// rules: a timer switched on while on keeps its phase, one switched on from off starts a fresh
// interval, a late tick is not made up, and while paused nothing runs. Most cases run on a
// fake clock that only the test moves; the first runs in real time, with tolerant bounds.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  advance, canvasFingerprint, clockText, jump, mustFind, open, waitInPage, withBrowser,
} from './browser.mjs';
import { desktopWindows } from './desktop.mjs';

const choose = async (page, name) => (await mustFind(page, 'menuitem', name)).click();
const pending = (page) => page.evaluate(() => window.fakeClock.pending());

// how many new frames the vessel shows during `ms` real milliseconds, watched from the page
function framesDuring(vessel, ms) {
  return vessel.evaluate((canvas, ms) => new Promise((resolve) => {
    const context = canvas.getContext('2d');
    const fingerprint = () => {
      const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
      let hash = 0;
      for (let i = 0; i < data.length; i += 4) hash = (Math.imul(hash, 31) + data[i]) | 0;
      return hash;
    };
    let last = fingerprint();
    let frames = 0;
    const end = performance.now() + ms;
    const watch = setInterval(() => {
      const now = fingerprint();
      if (now !== last) ++frames;
      last = now;
      if (performance.now() >= end) {
        clearInterval(watch);
        resolve(frames);
      }
    }, 4);
  }), ms);
}

test('in real time the gases move, the clock counts seconds, and a pause stops both', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5');
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    await choose(page, 'Start');
    const clock = (text) => document.querySelector('[role="timer"]').textContent === text;
    await waitInPage(page, clock, 't=1');
    await waitInPage(page, clock, 't=2');
    // a frame every 33 ms: never more than 31 in a second, and a busy machine still shows some
    const frames = await framesDuring(vessel, 1000);
    assert.ok(frames >= 5 && frames <= 31, `${frames} frames in a second`);

    await choose(page, 'Pauza');
    const paused = { clock: await clockText(page), frame: await canvasFingerprint(vessel) };
    assert.equal(await framesDuring(vessel, 1500), 0, 'frames while paused');
    assert.equal(await clockText(page), paused.clock);
    assert.equal(await canvasFingerprint(vessel), paused.frame);
  });
});

test('the animation ticks every 33 ms and the clock every 1000 ms from Start', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const first = await canvasFingerprint(vessel);
    await advance(page, 32);
    assert.equal(await canvasFingerprint(vessel), first, 'a frame before 33 ms');
    await advance(page, 1);
    assert.notEqual(await canvasFingerprint(vessel), first, 'no frame at 33 ms');

    await choose(page, 'Start');
    await advance(page, 999);
    assert.equal(await clockText(page), 't=0');
    await advance(page, 1);
    assert.equal(await clockText(page), 't=1');
    await advance(page, 2000);
    assert.equal(await clockText(page), 't=3');
  });
});

test('a timer switched on while on keeps its phase; switched on from off, it starts afresh',
     async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const slider = await mustFind(page, 'slider', 'Temperatura');

    // a new temperature 20 ms into the interval: the animation still ticks at 33 ms
    await advance(page, 20);
    await slider.focus();
    await page.keyboard.press('ArrowRight');
    let frame = await canvasFingerprint(vessel);
    await advance(page, 13);
    assert.notEqual(await canvasFingerprint(vessel), frame, 'the settings reset the animation');

    // Kontynuacja before Start: the animation, already on, keeps its phase (ticks at 66 ms);
    // the clock, off until now, first ticks a whole second later
    await advance(page, 20);
    await choose(page, 'Kontynuacja');
    frame = await canvasFingerprint(vessel);
    await advance(page, 13);
    assert.notEqual(await canvasFingerprint(vessel), frame, 'Kontynuacja reset the animation');
    await advance(page, 986);
    assert.equal(await clockText(page), 't=0');
    await advance(page, 1);
    assert.equal(await clockText(page), 't=1');

    // paused 900 ms into the clock's second and resumed 300 ms later: a fresh second from then,
    // and a fresh 33 ms for the animation
    await advance(page, 900);
    await choose(page, 'Pauza');
    await advance(page, 300);
    await choose(page, 'Kontynuacja');
    frame = await canvasFingerprint(vessel);
    await advance(page, 32);
    assert.equal(await canvasFingerprint(vessel), frame, 'a frame before 33 ms after Kontynuacja');
    await advance(page, 1);
    assert.notEqual(await canvasFingerprint(vessel), frame, 'no frame 33 ms after Kontynuacja');
    await advance(page, 966);
    assert.equal(await clockText(page), 't=1', 'the paused second was carried on');
    await advance(page, 1);
    assert.equal(await clockText(page), 't=2');
  });
});

test('a late tick is not made up', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
    const speeds = await mustFind(page, 'image', 'Rozkład prędkości');
    await choose(page, 'Start');
    // held up for 3.5 s: one tick of each timer, then on from there
    await jump(page, 3500);
    assert.equal(await clockText(page), 't=1');
    const once = desktopWindows(5, 'pl', 1).main;
    const pixels = async (canvas) => Buffer.from(await canvas.evaluate((element) => Array.from(
      element.getContext('2d').getImageData(0, 0, element.width, element.height).data)));
    assert.ok((await pixels(vessel)).equals(once.vesselPixels.rgba), 'not one step but several');
    assert.ok((await pixels(speeds)).equals(once.speedsPixels.rgba));
    await advance(page, 32);
    assert.ok((await pixels(vessel)).equals(once.vesselPixels.rgba), 'a step made up');
    await advance(page, 1);
    assert.ok((await pixels(vessel)).equals(desktopWindows(5, 'pl', 2).main.vesselPixels.rgba));
    await advance(page, 966);
    assert.equal(await clockText(page), 't=1', 'a second made up');
    await advance(page, 1);
    assert.equal(await clockText(page), 't=2');
  });
});

test('while paused, no timer is even armed', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    assert.equal(await pending(page), 1, 'the animation runs from the start');
    for (const command of ['Pauza', 'Kontynuacja', 'Start', 'Pauza']) {
      await choose(page, command);
      await advance(page, 500);
    }
    assert.equal(await pending(page), 0);
    await choose(page, 'Restart');
    assert.equal(await pending(page), 1, 'Restart runs the animation again');
  });
});
