// The two information windows: modal dialogs centred in the page that take the focus and give
// it back, close by OK or Escape, let the run go on behind them, and hold the desktop's texts.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { accessibilityTree, focused, node, spoken, treeText } from './accessibility.mjs';
import {
  advance, canvasFingerprint, mustFind, open, waitInPage, withBrowser,
} from './browser.mjs';
import { desktopWindows } from './desktop.mjs';

const inDialog = (page) => page.evaluate(() => {
  const dialog = document.querySelector('dialog[open]');
  return dialog !== null && dialog.contains(document.activeElement);
});

async function openByKeyboard(page, command) {
  await page.keyboard.press('Tab');
  await page.keyboard.press('End');
  await page.keyboard.press(command === 'Opis programu' ? 'ArrowDown' : 'ArrowUp');
  await page.keyboard.press('Enter');
}

async function openByMouse(page, command) {
  await (await mustFind(page, 'menuitem', 'Pomoc')).click();
  await (await mustFind(page, 'menuitem', command)).click();
}

// where Tab goes from OK, round and back to OK, as in the desktop's windows
const tabOrder = {
  'Opis programu': ['Opis zjawiska i poleceń', 'https://pl.wikipedia.org/wiki/Dyfuzja', 'OK'],
  'O programie': ['Warunki używania', 'OK'],
};

const cases = [
  { title: 'Opis programu', open: openByKeyboard, close: 'Escape' },
  { title: 'O programie', open: openByKeyboard, close: 'Enter' },
  { title: 'O programie', open: openByMouse, close: 'Escape' },
  { title: 'Opis programu', open: openByMouse, close: 'click' },
];

test('each information window is a modal dialog that holds the focus while the run goes on',
     async () => {
  for (const { title, open: opening, close } of cases) {
    const how = `${title} by ${opening.name}, closed by ${close}`;
    await withBrowser({ language: 'de', width: 1000, height: 700 }, async (browser) => {
      const page = await open(browser, '?seed=5', { fakeClock: true });
      await (await mustFind(page, 'menuitem', 'Start')).click();
      await page.mouse.click(995, 695); // the focus back on the page, as a user's would be
      const pauza = await (await mustFind(page, 'menuitem', 'Pauza')).boundingBox();
      // found before the dialog hides the window behind it from assistive technology
      const vessel = await mustFind(page, 'image', 'Naczynie z gazami');
      const clock = await mustFind(page, 'timer', 'Czas');
      const clockText = () => clock.evaluate((element) => element.textContent);
      await opening(page, title);

      const tree = await accessibilityTree(page);
      const dialog = node(tree, 'dialog', title);
      assert.equal(dialog.states.modal, true, `${how}: ${treeText(tree)}`);
      assert.ok(!tree.some((n) => n.role === 'menubar'), `${how}: the window behind is heard`);
      const ok = await focused(page);
      assert.deepEqual([ok.role, ok.name], ['button', 'OK'], `${how}: the focus is not on OK`);

      // centred in the page
      const box = await page.evaluate(() => {
        const r = document.querySelector('dialog[open]').getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      assert.ok(Math.abs(box.x - 500) <= 1 && Math.abs(box.y - 350) <= 1,
                `${how}: centred at ${box.x}, ${box.y}`);

      // every part of the window within its frame (an overflow, even clipped, leaves a stray
      // band under a scaled dialog); a text box's scrolled lines are its own business
      const astray = await page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const frame = dialog.getBoundingClientRect();
        const parts = [...dialog.children].flatMap((child) => [child, ...child.children]);
        return parts.filter((part) => {
          const box = part.getBoundingClientRect();
          return box.width > 0 &&
            (box.left < frame.left - 0.5 || box.top < frame.top - 0.5 ||
             box.right > frame.right + 0.5 || box.bottom > frame.bottom + 0.5);
        }).map((part) => part.outerHTML.slice(0, 60));
      });
      assert.deepEqual(astray, [], how);

      // Tab goes round the dialog, the focus always seen; the window behind takes no click
      const stops = [];
      for (let i = 0; i < tabOrder[title].length; ++i) {
        await page.keyboard.press('Tab');
        assert.ok(await inDialog(page), `${how}: Tab ${i + 1} left the dialog`);
        const active = await page.evaluateHandle(() => document.activeElement);
        stops.push((await spoken(page, active)).name);
        assert.ok(await active.evaluate((e) => e.matches(':focus-visible') &&
                                                getComputedStyle(e).outlineStyle !== 'none'),
                  `${how}: the focus on ${stops.at(-1)} cannot be seen`);
      }
      assert.deepEqual(stops, tabOrder[title], how);
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal((await focused(page)).name, tabOrder[title].at(-2),
                   `${how}: Shift+Tab from OK`);
      await page.mouse.click(pauza.x + pauza.width / 2, pauza.y + pauza.height / 2);

      // the run goes on behind
      const before = { frame: await canvasFingerprint(vessel), clock: await clockText() };
      await advance(page, 2000);
      assert.notEqual(await canvasFingerprint(vessel), before.frame, `${how}: no frame`);
      assert.notEqual(await clockText(), before.clock, `${how}: the clock stood still`);

      if (close === 'click') {
        await (await mustFind(page, 'button', 'OK')).click();
      } else {
        if (close === 'Enter') await (await mustFind(page, 'button', 'OK')).focus();
        await page.keyboard.press(close);
      }
      assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null,
                   `${how}: still open`);
      // the dialog's close event, which gives the focus back, comes a moment after it closes
      await waitInPage(page, () => document.activeElement !== document.body);
      const back = await focused(page);
      assert.deepEqual([back.role, back.name], ['menuitem', 'Pomoc'], `${how}: the focus`);
      assert.equal((await spoken(page, await mustFind(page, 'menuitem', 'Pauza'))).disabled,
                   undefined, `${how}: Pauza was chosen behind the dialog`);
    });
  }
});

// the coloured and underlined runs of a text as the page shows them, neighbours of the same
// look joined, plain black text left out: the desktop's markedSpans
function markedRuns(textbox) {
  return textbox.evaluate((box) => {
    const hex = (rgb) => '#' + rgb.match(/\d+/g).slice(0, 3)
      .map((c) => Number(c).toString(16).padStart(2, '0')).join('');
    const runs = [];
    [...box.children].forEach((block, index) => {
      const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
      let joinable = false;
      for (let text = walker.nextNode(); text; text = walker.nextNode()) {
        const style = getComputedStyle(text.parentElement);
        const colour = hex(style.color);
        const underline = style.textDecorationLine.includes('underline');
        if (colour === '#000000' && !underline) {
          joinable = false;
          continue;
        }
        const last = runs.at(-1);
        if (joinable && last.colour === colour && last.underline === underline) {
          last.text += text.data;
        } else {
          runs.push({ paragraph: index + 1, text: text.data, colour, underline });
        }
        joinable = true;
      }
    });
    return runs;
  });
}

const plain = (text) => text.replace(/\s+/g, ' ').trim();

test('the information windows hold the desktop\'s texts, in Polish, English and Ukrainian',
     async () => {
  for (const { accept, language } of [{ accept: 'de', language: 'pl' },
                                      { accept: 'en-US', language: 'en' },
                                      { accept: 'uk', language: 'uk' }]) {
    await withBrowser({ language: accept }, async (browser) => {
      const page = await open(browser, '?seed=5');
      const desktop = desktopWindows(5, language);

      await openByKeyboard(page, 'Opis programu');
      const description = desktop.description;
      await mustFind(page, 'dialog', description.title);
      const story = await mustFind(page, 'textbox', description.textName);
      const paragraphs = await story.evaluate((box) => [...box.children].map((p) => p.textContent));
      assert.deepEqual(paragraphs.map(plain), description.paragraphs.map(plain), accept);
      assert.deepEqual(await markedRuns(story), description.marked, accept);
      const link = await mustFind(page, 'link', description.link);
      // the browser gives the address's letters beyond ASCII percent-encoded
      assert.equal(decodeURI(await link.evaluate((a) => a.href)), description.link);
      await page.keyboard.press('Escape');
      await waitInPage(page, () => document.activeElement.getAttribute('role') === 'menuitem');

      await page.keyboard.press('ArrowUp');
      await page.keyboard.press('Enter');
      const about = desktop.about;
      await mustFind(page, 'dialog', about.title);
      const terms = await mustFind(page, 'textbox', about.textName);
      assert.equal(await terms.evaluate((box) => box.textContent), about.terms, accept);
      const banner = await page.evaluate(() => {
        const image = document.querySelector('dialog[open] img');
        return { source: image.src.slice(0, 15), width: image.naturalWidth };
      });
      assert.deepEqual(banner.source, 'data:image/jpeg');
      assert.ok(banner.width > 0, 'the banner is not shown');
    });
  }
});
