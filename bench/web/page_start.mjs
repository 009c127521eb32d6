// Measures how soon the page shows its first frame, beside a bare page that puts one 480 x 240
// canvas as soon as its script runs (bare_canvas.html). Each opening is in a fresh browser,
// the page and the bare page alternating, and every time is counted in the page itself from
// the start of the navigation: the document read, the script run and the document parsed
// (DOMContentLoaded), the WebAssembly instantiated, the first picture put on its canvas and the
// frame that shows it presented; the marks between say where the time goes. Prints each round and the median of each time with its range.
// Usage: node bench/web/page_start.mjs [rounds, default 15] [page ...]: the web preset's page,
// or the pages given (an older build beside a newer), each round opening every one in turn.
// Needs the page (scripts/web.sh) and tests/web's packages (cd tests/web && npm ci).
import { pathToFileURL } from 'node:url';
import { launch, PAGE_URL } from '../../tests/web/browser.mjs';

const rounds = Number(process.argv[2] ?? 15);
const pages = process.argv.length > 3 ? process.argv.slice(3) : [null];
const BARE = new URL('bare_canvas.html', import.meta.url).href;

// runs before any script of the page: notes when the page's script decodes the WebAssembly's text
// (the first thing it does once read and compiled) and instantiates it, when the first
// 480 x 240 picture is put and when the frame after it is presented
function watchTheStart() {
  window.startTimes = {};
  const times = window.startTimes;
  const decode = window.atob;
  window.atob = function (text) {
    if (text.length > 10000 && times.decoded === undefined) times.decoding = performance.now();
    const bytes = decode.call(window, text);
    if (text.length > 10000 && times.decoded === undefined) times.decoded = performance.now();
    return bytes;
  };
  if (window.WebAssembly) {
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function (...args) {
      if (times.wasmStarted === undefined) times.wasmStarted = performance.now();
      return instantiate.apply(this, args).then((result) => {
        if (times.wasmReady === undefined) times.wasmReady = performance.now();
        return result;
      });
    };
  }
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    if (image.width === 480 && image.height === 240 && times.put === undefined) {
      times.put = performance.now();
      // the frame that shows it: the next animation frame has been presented
      requestAnimationFrame(() => requestAnimationFrame(() => { times.shown = performance.now(); }));
    }
    return put.call(this, image, ...rest);
  };
}

async function measure(url) {
  const browser = await launch({ width: 700, height: 420 });
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchTheStart);
    await page.goto(url);
    await page.waitForFunction(() => window.startTimes.shown !== undefined, { polling: 20 });
    return await page.evaluate(() => {
      const navigation = performance.getEntriesByType('navigation')[0];
      return {
        read: navigation.responseEnd,
        parsed: navigation.domContentLoadedEventStart,
        ...window.startTimes,
      };
    });
  } finally {
    await browser.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const names = ['read', 'decoding', 'decoded', 'wasmStarted', 'wasmReady', 'parsed', 'put',
               'shown'];
const format = (times) => names.filter((name) => times[name] !== undefined)
  .map((name) => `${name} ${times[name].toFixed(0)}`).join(', ');

const results = new Map(pages.map((page) => [page ?? 'page', []]));
results.set('bare', []);
for (let round = 1; round <= rounds; ++round) {
  const line = [];
  for (const page of pages) {
    const times = await measure(page ? pathToFileURL(page).href : PAGE_URL);
    results.get(page ?? 'page').push(times);
    line.push(`${page ?? 'page'} ${format(times)}`);
  }
  results.get('bare').push(await measure(BARE));
  line.push(`bare ${format(results.get('bare').at(-1))}`);
  console.log(`round ${round}: ${line.join('; ')} ms`);
}
for (const [which, list] of results) {
  const summary = names.filter((name) => list[0][name] !== undefined).map((name) => {
    const values = list.map((times) => times[name]);
    return `${name} ${median(values).toFixed(0)} [${Math.min(...values).toFixed(0)}–` +
           `${Math.max(...values).toFixed(0)}]`;
  });
  console.log(`${which}, median [range] of ${list.length}, ms from navigation: ` +
              summary.join(', '));
}
