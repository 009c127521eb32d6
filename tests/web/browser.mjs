// Debian's chromium, headless, driven by puppeteer-core: how every page test opens the page and
// finds in it what a user finds, by role and accessible name.
import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';

/// The built page, as the suite passes it, or the web preset's output.
export const PAGE =
  process.env.MERENKA_PAGE ??
  new URL('../../build/web/merenka-w-gazach.html', import.meta.url).pathname;
/// The page's address as the browser sees it.
export const PAGE_URL = pathToFileURL(PAGE).href;

/// A fresh browser that prefers `language` (as its users' settings would, e.g. "de" or
/// "en-US,pl"), with no network chatter and timers that run whether or not the window is seen.
/// Puppeteer gives it a fresh profile of its own and removes it when the browser closes; it
/// hides scroll bars, as headless browsers do, unless `scrollBars`. With `windowed`, it opens a
/// window on the display DISPLAY names, as a user's browser does.
export async function launch({
  language = 'pl', width = 700, height = 420, scrollBars = false, windowed = false,
} = {}) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: !windowed,
    ignoreDefaultArgs: scrollBars ? ['--hide-scrollbars'] : [],
    defaultViewport: { width, height },
    args: [
      '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding', `--accept-lang=${language}`,
    ],
  });
}

/// Runs `body` with a fresh browser (see launch) and closes the browser whatever happens.
export async function withBrowser(options, body) {
  const browser = await launch(options);
  try {
    return await body(browser);
  } finally {
    await browser.close();
  }
}

/// Replaces the page's clock and timers before any of its scripts runs: time stands still
/// until the test moves it with fakeClock.advance() or jump(), and a timer fires only then.
export function installFakeClock() {
  const timers = new Map();
  let now = 0;
  let lastId = 0;
  performance.now = () => now;
  window.setTimeout = (callback, delay = 0) => {
    timers.set(++lastId, { due: now + Math.max(0, Number(delay) || 0), callback });
    return lastId;
  };
  window.clearTimeout = (id) => timers.delete(id);
  window.requestAnimationFrame = () => 0;
  // fires the timers due by `until` in the order they are due, each at its own time
  const fire = (until) => {
    for (;;) {
      let next = null;
      for (const entry of timers) {
        if (entry[1].due <= until && (!next || entry[1].due < next[1].due)) next = entry;
      }
      if (!next) return;
      timers.delete(next[0]);
      now = Math.max(now, next[1].due);
      next[1].callback();
    }
  };
  window.fakeClock = {
    /// runs `ms` milliseconds of time: every timer fires on time
    advance(ms) {
      const end = now + ms;
      fire(end);
      now = end;
    },
    /// the page is held up for `ms` milliseconds (a busy computer): the timers due meanwhile
    /// fire only at the end, late
    jump(ms) {
      now += ms;
      fire(now);
    },
    pending: () => timers.size,
  };
}

/// Waits until the page shows its clock, the last thing it fills in.
export function shown(page) {
  return waitInPage(page, () => /\d/.test(document.querySelector('[role="timer"]')?.textContent));
}

/// Opens the page from file:// in a new tab, with `query` (such as "?seed=5") after it, and
/// waits until the first frame is there. With `fakeClock`, the page's time stands still until
/// the test moves it (see advance and jump), so that no tick comes unasked. `messages`, if
/// given, collects what the page says on its console and its uncaught errors as { type, text }.
export async function open(browser, query = '', { fakeClock = false, messages = null } = {}) {
  const page = await browser.newPage();
  if (messages) {
    page.on('console', (message) => messages.push({ type: message.type(), text: message.text() }));
    page.on('pageerror', (error) => messages.push({ type: 'pageerror', text: String(error) }));
  }
  if (fakeClock) await page.evaluateOnNewDocument(installFakeClock);
  await page.goto(PAGE_URL + query);
  await shown(page);
  return page;
}

/// Moves the fake clock on by `ms` milliseconds, every timer firing on time.
export async function advance(page, ms) {
  await page.evaluate((ms) => window.fakeClock.advance(ms), ms);
}

/// Holds the page up for `ms` milliseconds of the fake clock; the timers then fire late.
export async function jump(page, ms) {
  await page.evaluate((ms) => window.fakeClock.jump(ms), ms);
}

/// The element of `role` named `name` (an exact accessible name), as a user finds it.
export function byRole(page, role, name) {
  const named = name === undefined ? '' : `[name=${JSON.stringify(name)}]`;
  return page.$(`::-p-aria(${named}[role="${role}"])`);
}

/// Like byRole, but fails when there is no such element.
export async function mustFind(page, role, name) {
  const element = await byRole(page, role, name);
  if (!element) throw new Error(`no ${role} named ${JSON.stringify(name)}`);
  return element;
}

/// The text of the clock ("t=3").
export async function clockText(page) {
  return (await mustFind(page, 'timer')).evaluate((clock) => clock.textContent);
}

/// A cheap fingerprint of what a canvas shows now, to tell one frame from the next.
export async function canvasFingerprint(canvas) {
  return canvas.evaluate((element) => {
    const { data } = element.getContext('2d').getImageData(0, 0, element.width, element.height);
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) {
      hash = (Math.imul(hash, 31) + data[i] * 65536 + data[i + 1] * 256 + data[i + 2]) | 0;
    }
    return hash;
  });
}

/// Waits until `condition` (a function run in the page) holds, looking every 50 ms. Every wait
/// goes through here: puppeteer otherwise looks on each animation frame, and a page with the
/// fake clock has none, so a condition not met at the first look was never looked at again.
export function waitInPage(page, condition, arg) {
  return page.waitForFunction(condition, { polling: 50 }, arg);
}
