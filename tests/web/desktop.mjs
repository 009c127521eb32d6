// The desktop program's windows as the page must match them: tests/app/desktop_reference
// builds the real windows offscreen and reports their first frame, controls and texts.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';

const program =
  process.env.MERENKA_DESKTOP_REFERENCE ??
  new URL('../../build/default/tests/app/desktop_reference', import.meta.url).pathname;

const reports = new Map();

/// What the desktop shows with `seed` in `language` ("pl" or "en"): { main, description,
/// about }, see desktop_reference.cpp; with `ticks`, the main window after Start and that many
/// animation ticks. Pictures come as { width, height, rgba } with the bytes red, green, blue,
/// alpha of each pixel in a Buffer.
export function desktopWindows(seed, language = 'pl', ticks = null) {
  const key = `${seed} ${language} ${ticks}`;
  if (!reports.has(key)) {
    if (!existsSync(program)) {
      throw new Error(`${program} is missing: build the desktop (cmake --build --preset default)`);
    }
    const report = JSON.parse(execFileSync(
      program, [String(seed), language, ...(ticks === null ? [] : [String(ticks)])],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }));
    for (const picture of ['vesselPixels', 'speedsPixels']) {
      report.main[picture].rgba = Buffer.from(report.main[picture].rgba, 'base64');
    }
    reports.set(key, report);
  }
  return reports.get(key);
}

/// The spreadsheet file the desktop saves after its two measured runs with `seed` in `language`
/// (see desktop_reference.cpp), as a Buffer.
export function desktopMeasurements(seed, language) {
  return execFileSync(program, [String(seed), language, 'measurements'],
                      { stdio: ['ignore', 'pipe', 'ignore'] });
}
