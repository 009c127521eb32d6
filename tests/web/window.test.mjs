// The window as a whole: fitted to the browser's window with its proportions and crisp
// pictures, its texts each on one line, worked by touch, ended by Koniec, and a page that
// fetches nothing from outside and logs no error.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { KnownDevices } from 'puppeteer-core';
import { accessibilityTree, focused, spoken, treeText } from './accessibility.mjs';
import {
  PAGE_URL, advance, mustFind, open, shown, waitInPage, withBrowser,
} from './browser.mjs';

// the window (the menu bar's parent) with the list of languages under it, as the page lays them
// out and as the browser shows them
async function windowBox(page) {
  const bar = await mustFind(page, 'menubar');
  const languages = await mustFind(page, 'navigation');
  return bar.evaluate((element, list) => {
    const window = element.parentElement;
    const top = window.getBoundingClientRect();
    const bottom = list.getBoundingClientRect();
    return { width: window.offsetWidth, height: list.offsetTop + list.offsetHeight,
             shown: { x: top.x, y: top.y, width: top.width, height: bottom.bottom - top.y } };
  }, languages);
}

test('on a wide screen the window fits the browser\'s, centred, in its own proportions',
     async () => {
  const sizes = [[1920, 1080], [1400, 840], [1024, 768]];
  await withBrowser({ language: 'de', width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=5');
    for (const [width, height] of sizes) {
      await page.setViewport({ width, height });
      await waitInPage(page, (width) => {
        const bar = document.querySelector('[role="menubar"]').getBoundingClientRect();
        return Math.abs(bar.left + bar.right - width) <= 1;
      }, width);
      const box = await windowBox(page);
      const scale = box.shown.width / box.width;
      const where = `${width} x ${height}: ${JSON.stringify(box)}`;
      assert.ok(Math.abs(box.shown.height / box.height - scale) < 0.002, `proportions, ${where}`);
      assert.ok(box.shown.width <= width + 0.5 && box.shown.height <= height + 0.5, where);
      assert.ok(Math.abs(box.shown.width - width) <= 1 || Math.abs(box.shown.height - height) <= 1,
                `it does not fill the window: ${where}`);
      assert.ok(Math.abs(2 * box.shown.x + box.shown.width - width) <= 1, `centred, ${where}`);
      assert.ok(Math.abs(2 * box.shown.y + box.shown.height - height) <= 1, `centred, ${where}`);

      const vessel = await (await mustFind(page, 'image', 'Naczynie z gazami')).boundingBox();
      assert.ok(Math.abs(vessel.width - 480 * scale) < 0.5 &&
                Math.abs(vessel.height - 240 * scale) < 0.5,
                `the vessel ${vessel.width} x ${vessel.height} at the scale ${scale}`);

      // the information windows grow with the window
      await (await mustFind(page, 'menuitem', 'Pomoc')).click();
      await (await mustFind(page, 'menuitem', 'O programie')).click();
      const dialog = await page.evaluate(() => {
        const open = document.querySelector('dialog[open]');
        return { width: open.offsetWidth, shown: open.getBoundingClientRect().width };
      });
      assert.ok(Math.abs(dialog.shown / dialog.width - scale) < 0.01, `the About window, ${where}`);
      await page.keyboard.press('Escape');
    }
  });
});

test('scaled up, the pictures stay crisp: every pixel shown is one of the picture\'s own',
     async () => {
  await withBrowser({ language: 'de', width: 1920, height: 1080 }, async (browser) => {
    const page = await open(browser, '?seed=5', { fakeClock: true });
    for (const name of ['Naczynie z gazami', 'Rozkład prędkości']) {
      const canvas = await mustFind(page, 'image', name);
      assert.equal(await canvas.evaluate((e) => getComputedStyle(e).imageRendering), 'pixelated');
      const own = new Set(await canvas.evaluate((e) => {
        const { data } = e.getContext('2d').getImageData(0, 0, e.width, e.height);
        const colours = [];
        for (let i = 0; i < data.length; i += 4) {
          colours.push(`${data[i]},${data[i + 1]},${data[i + 2]}`);
        }
        return colours;
      }));
      const box = await canvas.boundingBox();
      const clip = { x: Math.ceil(box.x) + 1, y: Math.ceil(box.y) + 1,
                     width: Math.floor(box.width) - 3, height: Math.floor(box.height) - 3 };
      const shot = await page.screenshot({ clip, encoding: 'base64' });
      const shown = await page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = document.createElement('canvas');
        canvas.width = image.width;
        canvas.height = image.height;
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const { data } = context.getImageData(0, 0, image.width, image.height);
        const colours = new Set();
        for (let i = 0; i < data.length; i += 4) {
          colours.add(`${data[i]},${data[i + 1]},${data[i + 2]}`);
        }
        return [...colours];
      }, shot);
      const blended = shown.filter((colour) => !own.has(colour));
      assert.deepEqual(blended, [], `${name}: colours the picture does not have`);
    }
  });
});

test('every text of the window stands on one line and inside the window, in both languages',
     async () => {
  for (const accept of ['de', 'en-US']) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser, '?seed=5');
      const bar = await mustFind(page, 'menubar');
      const faults = await bar.evaluate((element) => {
        const window = element.parentElement;
        const edge = window.getBoundingClientRect();
        const found = [];
        const walker = document.createTreeWalker(window, NodeFilter.SHOW_TEXT);
        for (let text = walker.nextNode(); text; text = walker.nextNode()) {
          if (!text.data.trim() || !text.parentElement.checkVisibility()) continue;
          const range = document.createRange();
          range.selectNodeContents(text);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          const box = range.getBoundingClientRect();
          if (lines.size > 1) found.push(`"${text.data}" on ${lines.size} lines`);
          if (box.left < edge.left || box.right > edge.right) found.push(`"${text.data}" outside`);
          // a caption inside a box must not reach past it
          const holder = text.parentElement.closest('fieldset, [role="progressbar"]');
          const frame = holder?.getBoundingClientRect();
          if (frame && (box.left < frame.left || box.right > frame.right)) {
            found.push(`"${text.data}" reaches past its frame`);
          }
        }
        return found;
      });
      assert.deepEqual(faults, [], accept);
    });
  }
});

test('every control works by touch', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await browser.newPage();
    await page.emulate(KnownDevices['iPad Mini landscape']);
    await page.goto(`${PAGE_URL}?seed=5`);
    await shown(page);
    const tap = async (role, name) => {
      const box = await (await mustFind(page, role, name)).boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    };
    const slider = await mustFind(page, 'slider', 'Temperatura');
    const track = await slider.boundingBox();
    await page.touchscreen.tap(track.x + track.width - 2, track.y + track.height / 2);
    assert.equal((await spoken(page, slider)).value, 8, 'a tap at the end of the temperature');
    await tap('radio', '2N');
    assert.equal((await spoken(page, await mustFind(page, 'radio', '2N'))).checked, true);
    await tap('menuitem', 'Start');
    assert.equal((await spoken(page, await mustFind(page, 'menuitem', 'Start'))).disabled, true);
    await tap('menuitem', 'Pomoc');
    await tap('menuitem', 'Opis programu');
    await mustFind(page, 'dialog', 'Opis programu');
    await tap('button', 'OK');
    await waitInPage(page, () => !document.querySelector('dialog[open]'));
    await tap('menuitem', 'Koniec');
    await mustFind(page, 'button', 'Uruchom ponownie');
  });
});

test('Koniec stops both timers and leaves a notice with a way to start again', async () => {
  const cases = [
    { accept: 'de', quit: 'Koniec', ended: 'Program zakończył działanie.',
      save: 'Zapisz pomiary…', again: 'Uruchom ponownie', how: 'click' },
    { accept: 'en-US', quit: 'Quit', ended: 'The program has ended.',
      save: 'Save measurements…', again: 'Start again', how: 'Enter' },
  ];
  for (const { accept, quit, ended, save, again, how } of cases) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser, '?seed=5', { fakeClock: true });
      await (await mustFind(page, 'menuitem', 'Start')).click();
      await advance(page, 1500);
      const item = await mustFind(page, 'menuitem', quit);
      if (how === 'click') {
        await item.click();
      } else {
        await item.focus();
        await page.keyboard.press(how);
      }
      assert.equal(await page.evaluate(() => window.fakeClock.pending()), 0, 'a timer still armed');

      const tree = await accessibilityTree(page);
      const heard = tree.filter((n) => !['generic', 'none', 'RootWebArea', 'InlineTextBox']
        .includes(n.role));
      assert.ok(!heard.some((n) => ['menubar', 'image', 'timer', 'slider'].includes(n.role)),
                `the window is still there:\n${treeText(tree)}`);
      assert.ok(heard.some((n) => n.role === 'StaticText' && n.name === ended), treeText(tree));
      // the run recorded would be lost: the keyboard is on its saving, and then starting again
      const button = await focused(page);
      assert.deepEqual([button.role, button.name], ['button', save], 'the focus');
      await page.keyboard.press('Tab');
      assert.deepEqual([(await focused(page)).role, (await focused(page)).name],
                       ['button', again], 'the focus after Tab');

      await page.keyboard.press('Enter');
      await waitInPage(page, () => document.querySelector('[role="menubar"]')?.checkVisibility());
      await shown(page);
      assert.equal(await page.evaluate(() => window.fakeClock.pending()), 1, 'the animation again');
    });
  }
});

test('the page fetches nothing but itself and logs no error', async () => {
  await withBrowser({ language: 'de' }, async (browser) => {
    const page = await browser.newPage();
    const messages = [];
    const requests = [];
    page.on('console', (message) => messages.push(`${message.type()}: ${message.text()}`));
    page.on('pageerror', (error) => messages.push(`pageerror: ${error}`));
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      requests.push(request.url());
      if (request.url() === PAGE_URL || request.url().startsWith('data:')) {
        request.continue();
      } else {
        request.abort();
      }
    });
    await page.goto(PAGE_URL);
    await shown(page);
    for (const [role, name] of [['menuitem', 'Start'], ['menuitem', 'Pomoc'],
                                ['menuitem', 'Opis programu'], ['button', 'OK'],
                                ['menuitem', 'Pomoc'], ['menuitem', 'O programie'],
                                ['button', 'OK'], ['menuitem', 'Koniec'],
                                ['button', 'Uruchom ponownie']]) {
      const element = await page.waitForSelector(`::-p-aria([name="${name}"][role="${role}"])`,
                                                 { visible: true });
      await element.click();
    }
    await shown(page);
    const outside = requests.filter((url) => url !== PAGE_URL && !url.startsWith('data:'));
    assert.deepEqual(outside, []);
    assert.deepEqual(messages.filter((m) => /^(error|pageerror|warn)/.test(m)), []);
  });
});
