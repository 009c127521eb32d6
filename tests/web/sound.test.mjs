// The gas heard in the page. In each engine, played into a real sound server (the suite starts
// one): Dźwięk found by role and name, the core's samples reaching the audio graph with each
// gas's tone on its side, and silence once it is off. In Chromium: a browser that waits for a
// key before it plays says so and plays at the key, until the program ends; one without audio
// says so and the run goes on; and Odsłuchaj wykres plays the newest run's line, or says there
// is none.
/* global core */
import { test } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';
import { ENGINES, withPage } from './engines.mjs';
import { PAGE_URL, mustFind, waitInPage } from './browser.mjs';

// Run in the page before Dźwięk is chosen: whatever the page connects to the speakers is also
// split into its two channels and read by an analyser each, window.listened, kept silent.
function listen() {
  const connect = AudioNode.prototype.connect;
  window.listened = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const context = target.context;
      const splitter = context.createChannelSplitter(2);
      const mute = context.createGain();
      mute.gain.value = 0;
      connect.call(this, splitter);
      const ears = [0, 1].map((channel) => {
        const analyser = context.createAnalyser();
        analyser.fftSize = 8192;
        connect.call(splitter, analyser, channel);
        connect.call(analyser, mute);
        return analyser;
      });
      connect.call(mute, target);
      window.listened.push({ ears, rate: context.sampleRate });
    }
    return connect.call(this, target, ...rest);
  };
}

// Run in the page: the amplitude of each tone (220 and 330 Hz) in each ear of the newest node
// listened to, by the Goertzel filter, and its loudest sample; null before anything is.
function tones() {
  const newest = window.listened[window.listened.length - 1];
  if (!newest) return null;
  return newest.ears.map((analyser) => {
    const samples = new Float32Array(analyser.fftSize);
    analyser.getFloatTimeDomainData(samples);
    const amplitude = (frequency) => {
      const w = 2 * Math.PI * frequency / newest.rate;
      let s1 = 0;
      let s2 = 0;
      for (const sample of samples) {
        const s = sample + 2 * Math.cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
      }
      return 2 * Math.sqrt(s1 * s1 + s2 * s2 - 2 * Math.cos(w) * s1 * s2) / samples.length;
    };
    return { red: amplitude(220), yellow: amplitude(330),
             loudest: Math.max(...samples.map(Math.abs)) };
  });
}

// whether Dźwięk is marked on, read while its menu is closed
const soundChecked = () => document.getElementById('sound-item').getAttribute('aria-checked');

async function until(page, condition, what) {
  for (let i = 0; i < 100; ++i) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`never: ${what}`);
}

for (const engine of ENGINES) {
  test(`${engine}: Dźwięk plays each gas's tone from its side, and stops`, async () => {
    await withPage(engine, { query: '?seed=4&temperature=8' }, async (page) => {
      await page.evaluate(listen);
      assert.equal(await page.evaluate(soundChecked), 'false');
      await page.click('menuitem', 'Widok');
      await page.click('menuitemcheckbox', 'Dźwięk');
      assert.equal(await page.evaluate(soundChecked), 'true');
      // each tone whole in the analysers' 170 ms, with none of the silence before: an audio
      // device may take a second to start, its clock standing still meanwhile
      let ears = null;
      const whole = (ear) => Math.hypot(ear.red, ear.yellow);
      await until(page, async () => {
        ears = await page.evaluate(tones);
        return ears && whole(ears[0]) > 0.15 && whole(ears[1]) > 0.15;
      }, `the tones reach the graph: ${JSON.stringify(ears)}`);
      const [left, right] = ears;
      assert.ok(left.red > 1.5 * right.red, JSON.stringify(ears));
      // chosen by a click, it starts without a word of waiting for one
      assert.equal(await page.evaluate(() => document.getElementById('sound-notice').hidden), true);
      assert.ok(right.yellow > 1.5 * left.yellow, JSON.stringify(ears));

      await page.click('menuitem', 'Widok');
      await page.click('menuitemcheckbox', 'Dźwięk');
      assert.equal(await page.evaluate(soundChecked), 'false');
      await until(page, async () => {
        ears = await page.evaluate(tones);
        return ears[0].loudest === 0 && ears[1].loudest === 0;
      }, `silence once off: ${JSON.stringify(ears)}`);
    });
  });
}

// Chromium as a user has it by default: audio starts only after the user has done something
async function withChromium(args, before, body) {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--accept-lang=pl', ...args],
  });
  try {
    const page = await browser.newPage();
    if (before) await page.evaluateOnNewDocument(before);
    return await body(page);
  } finally {
    await browser.close();
  }
}

const notice = (page) => page.$eval('#sound-notice', (p) => (p.hidden ? null : p.textContent));

test('a browser that waits for a key says so, plays at the key, and stops at the end',
     async () => {
  await withChromium(['--autoplay-policy=document-user-activation-required'], listen,
                     async (page) => {
    await page.goto(PAGE_URL + '?seed=4&sound=1');
    await waitInPage(page, () => !document.getElementById('sound-notice').hidden);
    assert.equal(await notice(page), await page.evaluate(() => core.text('soundWaitsForKey')));
    await page.keyboard.press('Shift');
    await waitInPage(page, () => document.getElementById('sound-notice').hidden);
    await until(page, async () => {
      const ears = await page.evaluate(tones);
      return ears && ears[0].loudest > 0.05;
    }, 'the gas heard after the key');
    // the program's end ends its sound
    await (await mustFind(page, 'menuitem', 'Koniec')).click();
    await until(page, async () => {
      const ears = await page.evaluate(tones);
      return ears[0].loudest === 0 && ears[1].loudest === 0;
    }, 'silence after Koniec');
  });
});

test('a browser without audio says so, turns Dźwięk off, and the run goes on', async () => {
  await withChromium([], () => { delete window.AudioContext; delete window.AudioWorkletNode; },
                     async (page) => {
    await page.goto(PAGE_URL + '?seed=4');
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await (await mustFind(page, 'menuitem', 'Widok')).click();
    await (await mustFind(page, 'menuitemcheckbox', 'Dźwięk')).click();
    assert.equal(await notice(page), await page.evaluate(() => core.text('soundNoDevice')));
    assert.equal(await page.evaluate(soundChecked), 'false');
    const clock = () => page.$eval('#clock', (c) => c.textContent);
    const was = await clock();
    await waitInPage(page, (was) => document.getElementById('clock').textContent !== was, was);
  });
});

test('Odsłuchaj wykres plays the newest run, or says there is none yet', async () => {
  await withChromium([], listen, async (page) => {
    await page.goto(PAGE_URL + '?seed=4&temperature=8');
    const play = async () => {
      await (await mustFind(page, 'menuitem', 'Pomiary')).click();
      await (await mustFind(page, 'menuitem', 'Odsłuchaj wykres')).click();
    };
    await play();
    assert.equal(await notice(page), await page.evaluate(() => core.text('soundNoRun')));
    await (await mustFind(page, 'menuitem', 'Start')).click();
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await play();
    // the line starts in the left ear alone
    let ears = null;
    await until(page, async () => {
      ears = await page.evaluate(tones);
      return ears && ears[0].loudest > 0.1;
    }, 'the line heard');
    assert.ok(ears[1].loudest < ears[0].loudest / 2, JSON.stringify(ears));
  });
});
