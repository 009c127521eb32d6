// Debian's chromium, headless, driven by puppeteer-core: how every page test opens the page.
import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';

/// The built page, as the suite passes it, or the web preset's output.
export const PAGE =
  process.env.MERENKA_PAGE ?? new URL('../../build/web/merenka-w-gazach.html', import.meta.url).pathname;

/// A fresh browser that prefers `language` (as its users' settings would), with no network
/// chatter and timers that run whether or not the window is seen. Puppeteer gives it a fresh
/// profile of its own and removes it when the browser closes.
export async function launch({ language = 'pl', width = 700, height = 420 } = {}) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    defaultViewport: { width, height },
    args: [
      '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding', `--accept-lang=${language}`,
    ],
  });
}

/// Opens the page from file:// in a new tab, with `query` (such as "?seed=5") after it, and
/// waits until the first frame is there.
export async function open(browser, query = '') {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(PAGE).href + query);
  await page.waitForFunction(() => document.getElementById('clock').textContent !== '');
  return page;
}
