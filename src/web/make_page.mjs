// Makes the page: one HTML file that holds everything, so that it opens from a USB stick with a
// double click. Into the document (page.html) go, first, the styles the core makes from the
// windows' layout (printed by STYLES.js, see page_styles.h); then the program's WebAssembly,
// deflated, with what inflates it and starts its compiling (inflate.js, page_program.js); then
// the translations of every language, read from the Qt Linguist files the desktop program's
// translations come from, the banner picture and the script that runs the program.
//   node make_page.mjs OUTPUT.html page.html PROGRAM.js PROGRAM.wasm STYLES.js BANNER.jpg
//                      merenka_en.ts ...
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync } from 'node:zlib';

const [output, shell, program, wasm, styles, banner, ...translationFiles] = process.argv.slice(2);

// the context of the one text the page shows when its program cannot start: it is shown in
// every language, as choosing one is the program's work
const CANNOT_START = 'PageCannotStart';
// the context of each language's own name, for the list a pupil chooses from
const LANGUAGE = 'Language';
// the contexts of the desktop's own texts (its command line, its messages when no display can
// be reached), which the page never shows
const DESKTOP_ONLY = new Set(['CommandLine', 'DisplayGuard']);

// the five entities and numeric references Linguist writes
function unescape(text) {
  return text.replace(/&(lt|gt|amp|quot|apos|#x[0-9a-fA-F]+|#[0-9]+);/g, (entity, name) => {
    const named = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
    if (name in named) return named[name];
    const code = name[1] === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
    return String.fromCodePoint(code);
  });
}

// [{ context, source, translation }] for every entry of a .ts file; an unfinished, vanished or
// obsolete entry has no translation, as the program then shows its Polish source
function entriesOf(ts) {
  const entries = [];
  for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation( type="[^"]*")?>([\s\S]*?)<\/translation>/.exec(message[1]);
      if (!source) continue;
      entries.push({
        context: name,
        source: unescape(source[1]),
        translation: translation && !translation[1] ? unescape(translation[2]) : null,
      });
    }
  }
  return entries;
}

// per language, its translations as [context, source, translation], as JSON
const texts = {};
const cannotStart = [];
const languages = [];
for (const file of translationFiles) {
  const language = /^merenka_(.+)\.ts$/.exec(basename(file))[1];
  const entries = entriesOf(readFileSync(file, 'utf8'))
    .filter((e) => e.translation !== null && !DESKTOP_ONLY.has(e.context));
  texts[language] = entries.map((e) => [e.context, e.source, e.translation]);
  for (const entry of entries.filter((e) => e.context === CANNOT_START)) {
    if (!cannotStart.length) cannotStart.push({ language: 'pl', text: entry.source });
    cannotStart.push({ language, text: entry.translation });
  }
  for (const entry of entries.filter((e) => e.context === LANGUAGE)) {
    if (!languages.length) languages.push({ code: 'pl', name: entry.source });
    languages.push({ code: language, name: entry.translation });
  }
}

const programWasm = readFileSync(wasm);
const here = dirname(fileURLToPath(import.meta.url));
// a value as script, safe inside a <script> element
const literal = (value) => JSON.stringify(value).replace(/<\//g, '<\\/');
// deflated (see inflate.js) and base64 encoded: the page is a third of the size
const packed = (bytes) => ({
  size: bytes.length,
  deflated: deflateRawSync(bytes, { level: 9 }).toString('base64'),
});
const data = {
  PAGE_TEXTS: packed(Buffer.from(JSON.stringify(texts))),
  PAGE_CANNOT_START: cannotStart,
  PAGE_LANGUAGES: languages,
  PAGE_BANNER: `data:image/jpeg;base64,${readFileSync(banner).toString('base64')}`,
  PAGE_SOUND_WORKLET: readFileSync(join(here, 'page_sound_worklet.js'), 'utf8'),
};
const variables = (values) => Object.entries(values)
  .map(([name, value]) => `var ${name} = ${literal(value)};`).join('\n');
const wasmData = { PAGE_WASM: packed(programWasm) };
// the program's script with its local names shortened by Debian's terser (found through
// NODE_PATH): a sixth of the page smaller; nothing else is changed, and the names the scripts
// share stay as written
const { minify } = createRequire(import.meta.url)('terser');
const shortened = await minify(readFileSync(program, 'utf8'), { compress: false, mangle: true });
const scripts = {
  '{{{ PROGRAM }}}': [variables(wasmData), readFileSync(join(here, 'inflate.js'), 'utf8'),
                      readFileSync(join(here, 'page_program.js'), 'utf8')],
  '{{{ SCRIPT }}}': [variables(data), shortened.code],
};
const elements = {
  '{{{ STYLES }}}': `<style>\n${execFileSync(process.execPath, [styles], { encoding: 'utf8' })}</style>`,
};
for (const [mark, parts] of Object.entries(scripts)) {
  elements[mark] = `<script>\n${parts.join('\n')}</script>`;
}
// the document's comments and indentation are for its readers here, not for the browser
let page = readFileSync(shell, 'utf8')
  .replace(/\/\*[\s\S]*?\*\//g, '')
  .replace(/<!--[\s\S]*?-->/g, '')
  .replace(/^[ \t]+/gm, '')
  .replace(/\n{2,}/g, '\n');
for (const [mark, element] of Object.entries(elements)) {
  if (!page.includes(mark)) throw new Error(`${shell} has no ${mark}`);
  page = page.replace(mark, () => element);
}
writeFileSync(output, page);
