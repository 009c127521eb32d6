// The page's cost to a computer during a lesson: a windowed chromium (on the display DISPLAY
// names) showing the page animating 152 particles after Start, measured over SECONDS: the share
// of one core that all of the browser's processes use, and the memory they hold (proportional
// set size, so that memory shared between them is counted once). Run by lesson_cost.sh.
//   node bench/lesson/page_cost.mjs SECONDS
import { readFileSync, readdirSync } from 'node:fs';
import { setTimeout as sleep } from 'node:timers/promises';
import { PAGE_URL, launch } from '../../tests/web/browser.mjs';

const seconds = Number(process.argv[2] ?? 30);
const ticks = 100;  // the kernel's clock ticks a second, as /proc counts CPU time

// the browser's process and all below it
function family(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc').filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone meanwhile */ }
  }
  const members = [root];
  for (let i = 0; i < members.length; ++i) {
    for (const [pid, parent] of parents) if (parent === members[i]) members.push(pid);
  }
  return members;
}

function cpuSeconds(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      total += (Number(fields[11]) + Number(fields[12])) / ticks;
    } catch { /* gone meanwhile */ }
  }
  return total;
}

function memoryMiB(pids) {
  let kilobytes = 0;
  for (const pid of pids) {
    try {
      const pss = /^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'));
      kilobytes += Number(pss[1]);
    } catch { /* gone meanwhile */ }
  }
  return kilobytes / 1024;
}

const browser = await launch({ windowed: true, width: 1366, height: 768 });
try {
  const page = await browser.newPage();
  await page.goto(`${PAGE_URL}?seed=2024`);
  await page.waitForFunction(() => /\d/.test(document.getElementById('clock').textContent),
                             { polling: 50 });
  await page.click('input[type="radio"][value="1"]');
  await page.click('#start-item');
  await sleep(1000);
  const pids = family(browser.process().pid);
  const before = cpuSeconds(pids);
  await sleep(seconds * 1000);
  const used = cpuSeconds(family(browser.process().pid)) - before;
  console.log(`page in a windowed chromium, 152 particles after Start: ` +
              `${(100 * used / seconds).toFixed(1)} % of one core, ` +
              `${memoryMiB(family(browser.process().pid)).toFixed(0)} MiB`);
} finally {
  await browser.close();
}
