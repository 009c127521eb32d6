// The page's own inflate (src/web/inflate.js) against zlib's deflate, in every kind of block.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { runInNewContext } from 'node:vm';
import { randomBytes } from 'node:crypto';
import { deflateRawSync } from 'node:zlib';

const source = readFileSync(new URL('../../src/web/inflate.js', import.meta.url), 'utf8');
const inflate = runInNewContext(`${source}; inflate`, { Uint8Array, Uint16Array, Error });

test('inflate gives back what zlib deflated, in every kind of block', () => {
  const text = Buffer.from('Zjawisko dyfuzji polega na samorzutnym przenikaniu cząsteczek. '.repeat(400));
  const cases = [
    { name: 'stored blocks', original: text, level: 0 },
    { name: 'fixed Huffman codes', original: Buffer.from('abcabcabcabc'), level: 9 },
    { name: 'dynamic Huffman codes', original: text, level: 9 },
    { name: 'incompressible bytes', original: randomBytes(70000), level: 9 },
  ];
  const program = new URL('../../build/web/src/web/merenka-w-gazach.wasm', import.meta.url);
  if (existsSync(program)) {
    cases.push({ name: 'the program', original: readFileSync(program), level: 9 });
  }
  for (const { name, original, level } of cases) {
    const deflated = new Uint8Array(deflateRawSync(original, { level }));
    assert.deepEqual(Buffer.from(inflate(deflated, original.length)), original, name);
  }
});

test('inflate refuses a stream cut short or of another length', () => {
  const original = Buffer.from('Przegroda usunięta. '.repeat(50));
  const deflated = new Uint8Array(deflateRawSync(original));
  assert.throws(() => inflate(deflated.subarray(0, deflated.length - 3), original.length));
  assert.throws(() => inflate(deflated, original.length + 1));
});
