// Runs as soon as the page is read, before its document: the program's WebAssembly, carried
// deflated in PAGE_WASM, is inflated (inflate.js) and handed to the browser to compile on threads
// of its own while the rest of the page is read; the program's script instantiates it then
// (page_wasm.js). Without WebAssembly there is nothing to compile, and the script says so.
/* global inflate */
/* exported unpack, PAGE_PROGRAM */

// the bytes a { size, deflated } the page carries stands for
function unpack(packed) {
  const text = atob(packed.deflated);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return inflate(bytes, packed.size);
}

var PAGE_PROGRAM = typeof WebAssembly === 'object'
  ? Promise.resolve().then(function () { return WebAssembly.compile(unpack(PAGE_WASM)); })
  : null;
