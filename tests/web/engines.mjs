// The page in each of the three browser engines, driven alike: Debian's chromium and firefox-esr
// through puppeteer-core (the DevTools protocol, WebDriver BiDi), and WebKitGTK through
// WebKitWebDriver, a W3C WebDriver server, with the `webdriver` client. A test finds what a user
// finds (by role and accessible name), clicks it and presses keys as a user does, and reads
// what the page shows.
//
// Every engine opens a copy of the page with a script put first in its head (see watch()): it
// keeps what the page says on its console and its uncaught errors, and, when asked, stands the
// page's clock still, so that only the test moves it. WebDriver has no other way in before the
// page's own scripts.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import WebDriver from 'webdriver';
import { PAGE, installFakeClock, launch } from './browser.mjs';

// Runs first in the page: what it says and throws is kept in window.heard.
function watch() {
  window.heard = [];
  for (const type of ['error', 'warn']) {
    const said = console[type].bind(console);
    console[type] = (...words) => {
      window.heard.push({ type, text: words.join(' ') });
      said(...words);
    };
  }
  window.addEventListener('error', (event) => {
    window.heard.push({ type: 'pageerror', text: String(event.message) });
  });
  window.addEventListener('unhandledrejection', (event) => {
    window.heard.push({ type: 'pageerror', text: String(event.reason) });
  });
}

// Runs in the page: the element of `role` named `name`, as assistive technology would name it
// from the page's markup (aria-label, aria-labelledby, alt, a label, the text), among those
// shown; null when there is none.
function findByRole(role, name) {
  const implicit = {
    button: 'button', link: 'a[href]', slider: 'input[type="range"]',
    radio: 'input[type="radio"]', dialog: 'dialog', table: 'table', image: 'img, canvas[role]',
    navigation: 'nav',
  };
  // ARIA's own name of the role a screen reader calls an image
  const aria = role === 'image' ? 'img' : role;
  const candidates = [...document.querySelectorAll(`[role="${aria}"]${
    implicit[role] ? `, ${implicit[role]}` : ''}`)];
  const nameOf = (element) => {
    if (element.getAttribute('aria-label')) return element.getAttribute('aria-label');
    const labelledBy = element.getAttribute('aria-labelledby');
    if (labelledBy) {
      return labelledBy.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
    }
    if (element.alt) return element.alt;
    if (element.labels && element.labels.length) return element.labels[0].textContent;
    return element.textContent.trim();
  };
  return candidates.find((element) => {
    const explicit = element.getAttribute('role');
    if (explicit && explicit !== aria) return false;
    // no name, which reaches the page as null through WebDriver, is any
    return element.checkVisibility() && (name == null || nameOf(element) === name);
  }) ?? null;
}

/// Writes a copy of the page with watch() first in its head; returns its address and a
/// function that removes it.
function watchedPage(fakeClock) {
  const folder = mkdtempSync(join(tmpdir(), 'merenka-page-'));
  const path = join(folder, 'merenka-w-gazach.html');
  // with the fake clock, the page's time stands still but for the test's moving it
  const script = `<script>(${watch})();${fakeClock ? `(${installFakeClock})();` : ''}</script>`;
  writeFileSync(path, readFileSync(PAGE, 'utf8').replace('<head>', () => `<head>\n${script}`));
  return { url: pathToFileURL(path).href, remove: () => rmSync(folder, { recursive: true }) };
}

// A page in a puppeteer-driven browser, as the tests use it.
class PuppeteerPage {
  constructor(page) { this.page = page; }
  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  async click(role, name) {
    const found = await this.page.evaluateHandle(findByRole, role, name);
    if (!(await found.evaluate((element) => element !== null))) {
      throw new Error(`no ${role} named ${JSON.stringify(name)}`);
    }
    await found.asElement().click();
  }
  async press(key) { await this.page.keyboard.press(key); }
}

// The keys the tests press, as WebDriver names them.
const WEBDRIVER_KEYS = {
  Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', ' ': ' ', ArrowLeft: '\uE012',
  ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Home: '\uE011', End: '\uE010',
};

// A page in a WebDriver session, as the tests use it.
class WebDriverPage {
  constructor(client) { this.client = client; }
  evaluate(fn, ...args) {
    return this.client.executeScript(`return (${fn}).apply(null, arguments)`, args);
  }
  async click(role, name) {
    const found = await this.client.executeScript(
      `return (${findByRole}).apply(null, arguments)`, [role, name]);
    if (!found) throw new Error(`no ${role} named ${JSON.stringify(name)}`);
    await this.client.elementClick(Object.values(found)[0]);
  }
  async press(key) {
    const value = WEBDRIVER_KEYS[key] ?? key;
    await this.client.performActions([{
      type: 'key', id: 'keyboard',
      actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }],
    }]);
    await this.client.releaseActions();
  }
}

/// The engines the page is tested in, by name.
export const ENGINES = ['chromium', 'firefox', 'webkit'];

// the Xvfb WebKitWebDriver needs: the display number Xvfb names once it takes connections;
// with no reset when its last client leaves, which would refuse the next one meanwhile
async function startXvfb() {
  const xvfb = spawn('Xvfb',
                     ['-displayfd', '1', '-screen', '0', '1400x900x24', '-nolisten', 'tcp',
                      '-noreset'],
                     { stdio: ['ignore', 'pipe', 'ignore'] });
  const display = await new Promise((resolve, reject) => {
    xvfb.stdout.once('data', (data) => resolve(`:${String(data).trim()}`));
    xvfb.once('exit', () => reject(new Error('Xvfb ended before it took connections')));
  });
  const stop = () => new Promise((resolve) => {
    xvfb.once('exit', resolve);
    xvfb.kill();
  });
  return { display, stop };
}

// WebKitWebDriver on a port of its own, once it answers
async function startWebKitDriver(display) {
  const port = 4400 + Math.floor(Math.random() * 500);
  const driver = spawn('WebKitWebDriver', [`--port=${port}`],
                       { env: { ...process.env, DISPLAY: display }, stdio: 'ignore' });
  // it answers once it listens
  for (let i = 0; i < 100; ++i) {
    try {
      const answer = await fetch(`http://127.0.0.1:${port}/status`);
      if (answer.ok) break;
    } catch { /* not yet */ }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const stop = () => new Promise((resolve) => {
    driver.once('exit', resolve);
    driver.kill();
  });
  return { port, stop };
}

/// Opens the page (with `query` after its address, such as "?seed=5") in a fresh browser of
/// `engine` whose user prefers `language`, runs `body` with it and closes everything whatever
/// happens. The page is driven through an object with evaluate(fn, ...args), click(role, name),
/// press(key), onElement(role, name, fn) and, with `fakeClock`, advance(ms). The first frame is
/// there when `body` runs.
export async function withPage(engine, { query = '', language = 'pl', fakeClock = false,
                                         width = 1100, height = 700 } = {}, body) {
  const copy = watchedPage(fakeClock);
  const stops = [copy.remove];
  try {
    let page;
    if (engine === 'webkit') {
      const xvfb = await startXvfb();
      stops.unshift(xvfb.stop);
      const driver = await startWebKitDriver(xvfb.display);
      stops.unshift(driver.stop);
      const client = await WebDriver.newSession({
        hostname: '127.0.0.1', port: driver.port, logLevel: 'silent',
        capabilities: {
          'webkitgtk:browserOptions': {
            binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation', `--geometry=${width}x${height}`],
          },
        },
      });
      stops.unshift(() => client.deleteSession());
      await client.navigateTo(copy.url + query);
      page = new WebDriverPage(client);
    } else {
      const browser = engine === 'firefox'
        ? await puppeteer.launch({
          browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
          headless: true, defaultViewport: { width, height },
          extraPrefsFirefox: { 'intl.accept_languages': language },
        })
        : await launch({ language, width, height });
      stops.unshift(() => browser.close());
      const tab = await browser.newPage();
      await tab.goto(copy.url + query);
      page = new PuppeteerPage(tab);
    }
    page.advance = (ms) => page.evaluate((ms) => window.fakeClock.advance(ms), ms);
    // what `fn` makes of the element of `role` named `name`; null when there is none
    page.onElement = (role, name, fn) => page.evaluate((find, role, name, read) => {
      const element = (0, eval)(`(${find})`)(role, name);
      return element ? (0, eval)(`(${read})`)(element) : null;
    }, String(findByRole), role, name, String(fn));
    // the first frame is there once the clock shows its count
    for (let i = 0; i < 300; ++i) {
      if (await page.evaluate(() => /\d/.test(document.getElementById('clock').textContent))) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return await body(page);
  } finally {
    for (const stop of stops) await stop();
  }
}
