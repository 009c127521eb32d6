// Measures the CPU share of one core that headless chromium's renderer uses while the page
// animates 152 particles (2N, then Start), with a molecule traced (the key M), then with the
// sound on as well (the key D; play it into a sound server, as tests/support/with_sound_server.sh
// starts one), and in slow motion, then, on a wider screen, with the measurements open beside it as well,
// beside a bare page that redraws a 480 x 240 canvas every 33 ms (bare_canvas.html), and prints
// them and their ratios. The renderer's figure sums
// every renderer process (the idle ones cost nothing); "all" adds the browser, GPU and utility
// processes. Both pages are shown unscaled, each in a fresh browser, and each line gives the
// 480 x 240 pictures put per second, since a page late on its timers draws fewer. Each round
// measures the page, then the bare page; with several rounds, which a shared machine needs,
// the ratio is also given as the median of the rounds with its range.
// Usage: node bench/web/cpu_share.mjs [seconds, default 20] [rounds, default 1]; MERENKA_PAGE
// names another build of the page, such as an older one to compare with
// Needs the page (scripts/web.sh) and tests/web's packages (cd tests/web && npm ci).
import { setTimeout as sleep } from 'node:timers/promises';
import { launch, open } from '../../tests/web/browser.mjs';

const seconds = Number(process.argv[2] ?? 20);
const rounds = Number(process.argv[3] ?? 1);
const BARE = new URL('bare_canvas.html', import.meta.url);
// the page's own size, so that it is drawn unscaled, as the bare canvas is
const VIEWPORT = { width: 634, height: 375 };
// a laptop's or a projector's screen, where the page is measured with its measurements closed
// and open (opening them fits the page and the panel into the same room)
const SCREEN = { width: 1366, height: 768 };

// CPU seconds so far of each of the browser's processes, by process id
async function cpuTimes(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return new Map(processInfo.map((process) => [process.id, process]));
}

// counts the 480 x 240 pictures the page puts from now on; a method looked up at each call, so
// the count starts whenever this runs, and is wrapped once however often it runs
function countFrames(page) {
  return page.evaluate(() => {
    const counted = window.framesPut !== undefined;
    window.framesPut = 0;
    if (counted) return;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
      if (image.width === 480 && image.height === 240) window.framesPut += 1;
      return put.call(this, image, ...rest);
    };
  });
}

// percent of one core that the renderers and all processes used over `seconds`, and the
// frames a second the page put meanwhile
async function share(browser, page) {
  await countFrames(page);
  const before = await cpuTimes(browser);
  await sleep(seconds * 1000);
  const after = await cpuTimes(browser);
  const frames = await page.evaluate(() => window.framesPut);
  let renderers = 0;
  let all = 0;
  for (const [id, process] of after) {
    // a process started in between counts from its start
    const used = process.cpuTime - (before.get(id)?.cpuTime ?? 0);
    all += used;
    if (process.type === 'renderer') renderers += used;
  }
  return {
    renderers: (100 * renderers) / seconds,
    all: (100 * all) / seconds,
    fps: frames / seconds,
  };
}

// the page animating 2N in a browser of `size`; with `views`, then with a molecule traced and
// then in slow motion too; with `measurements`, then with them open too
async function measurePage(size, { views = false, measurements = false } = {}) {
  const browser = await launch(size);
  try {
    const page = await open(browser);
    await page.locator('::-p-aria([name="2N"][role="radio"])').click();
    await page.locator('::-p-aria([name="Start"][role="menuitem"])').click();
    await sleep(1000);
    const clock = () => page.$eval('#clock', (element) => element.textContent);
    const clockBefore = await clock();
    const result = await share(browser, page);
    // the figure is worth nothing unless the run went on all the while
    const clockAfter = await clock();
    if (clockAfter === clockBefore) throw new Error(`the clock stood at ${clockAfter}`);
    const particles = await page.$eval('input[type="radio"]:checked', (radio) => radio.value);
    if (particles !== '1') throw new Error('2N is not chosen');
    // a page from before the view's commands has none to choose
    if (views && (await page.$('#view-item'))) {
      await page.keyboard.press('m');
      await sleep(1000);
      result.traced = await share(browser, page);
      // a page from before the sound has none to turn on; on, then off again
      if (await page.$('#sound-item')) {
        await page.keyboard.press('d');
        await sleep(1000);
        result.sound = await share(browser, page);
        await page.keyboard.press('d');
      }
      await page.locator('::-p-aria([name="Widok"][role="menuitem"])').click();
      await page.locator('::-p-aria([name="Zwolnione tempo"][role="menuitemcheckbox"])').click();
      await sleep(1000);
      result.slow = await share(browser, page);
    }
    // a page from before the measurements has none to open
    if (!measurements || !(await page.$('#measurements-item'))) return result;
    await page.locator('::-p-aria([name="Pomiary"][role="menuitem"])').click();
    await page.locator('::-p-aria([name="Wykres mieszania"][role="menuitem"])').click();
    await page.waitForSelector('#measurements[open]');
    await sleep(1000);
    result.open = await share(browser, page);
    return result;
  } finally {
    await browser.close();
  }
}

async function measureBare() {
  const browser = await launch(VIEWPORT);
  try {
    const page = await browser.newPage();
    await page.goto(BARE.href);
    await sleep(1000);
    return await share(browser, page);
  } finally {
    await browser.close();
  }
}

const format = (value) => value.toFixed(1).padStart(5);
const ratios = [];
const openRatios = [];
const tracedRatios = [];
const slowRatios = [];
const soundRatios = [];
for (let round = 1; round <= rounds; ++round) {
  const page = await measurePage(VIEWPORT, { views: true });
  const bare = await measureBare();
  const screen = await measurePage(SCREEN, { measurements: true });
  ratios.push(page.renderers / bare.renderers);
  if (screen.open) openRatios.push(screen.open.renderers / screen.renderers);
  const line = (name, figures) =>
    `${name}: renderer ${format(figures.renderers)} %, all ${format(figures.all)} %,` +
    ` ${figures.fps.toFixed(1)} frames/s`;
  console.log(`round ${round}`);
  console.log(line('  page animating 2N', page));
  if (page.traced) {
    console.log(line('  a molecule traced', page.traced));
    if (page.sound) {
      console.log(line('  and the sound on ', page.sound));
      soundRatios.push(page.sound.all / page.traced.all);
    }
    console.log(line('  and slow motion  ', page.slow));
    tracedRatios.push(page.traced.renderers / bare.renderers);
    slowRatios.push(page.slow.renderers / bare.renderers);
  }
  console.log(line('  bare canvas      ', bare));
  console.log(
    `  ratio: renderer ${(page.renderers / bare.renderers).toFixed(2)},` +
      ` all ${(page.all / bare.all).toFixed(2)}`,
  );
  console.log(line(`  ${SCREEN.width} x ${SCREEN.height}, measurements closed`, screen));
  if (screen.open) {
    console.log(line(`  ${SCREEN.width} x ${SCREEN.height}, measurements open  `, screen.open));
  }
}
// the median of `values`, with their range where there are several
function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  const median = sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  return median.toFixed(2) + (sorted.length > 1
    ? ` (median of ${sorted.length}, ${sorted[0].toFixed(2)} to ${sorted.at(-1).toFixed(2)})`
    : '');
}
console.log(`renderer's CPU share, page / bare canvas: ${summary(ratios)}`);
if (tracedRatios.length) {
  console.log(`  with a molecule traced: ${summary(tracedRatios)}`);
  console.log(`  and slow motion: ${summary(slowRatios)}`);
}
if (soundRatios.length) {
  // the sound is played by the browser's audio process: every process counts
  console.log(`all processes' CPU share, sound on / off: ${summary(soundRatios)}`);
}
if (openRatios.length) {
  console.log(`renderer's CPU share, measurements open / closed: ${summary(openRatios)}`);
}
