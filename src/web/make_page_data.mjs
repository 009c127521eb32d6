// Gathers what the page carries inside it besides its code: the texts of every language, read
// from the Qt Linguist files that the desktop program's translations come from, and the banner
// picture. Writes them as a script that runs before the page's own.
//   node make_page_data.mjs OUTPUT.js BANNER.jpg merenka_en.ts ...
import { readFileSync, writeFileSync } from 'node:fs';
import { basename } from 'node:path';

const [output, banner, ...translationFiles] = process.argv.slice(2);

// the five entities and numeric references Linguist writes
function unescape(text) {
  return text.replace(/&(lt|gt|amp|quot|apos|#x[0-9a-fA-F]+|#[0-9]+);/g, (entity, name) => {
    const named = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
    if (name in named) return named[name];
    const code = name[1] === 'x' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
    return String.fromCodePoint(code);
  });
}

// { "context\u0004source": "translation" } for every finished entry of a .ts file
export function translationsOf(ts) {
  const table = {};
  for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context[1])[1]);
    for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
      const translation = /<translation( type="[^"]*")?>([\s\S]*?)<\/translation>/.exec(message[1]);
      // an unfinished, vanished or obsolete entry falls back to the Polish source
      if (!source || !translation || translation[1]) continue;
      table[`${name}\u0004${unescape(source[1])}`] = unescape(translation[2]);
    }
  }
  return table;
}

if (output) {
  const texts = {};
  for (const file of translationFiles) {
    const language = /^merenka_(.+)\.ts$/.exec(basename(file))[1];
    texts[language] = translationsOf(readFileSync(file, 'utf8'));
  }
  const picture = `data:image/jpeg;base64,${readFileSync(banner).toString('base64')}`;
  writeFileSync(
    output,
    `var PAGE_TEXTS = ${JSON.stringify(texts)};\nvar PAGE_BANNER = ${JSON.stringify(picture)};\n`,
  );
}
