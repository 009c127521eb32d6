// Runs as soon as the page is read, before its document: the program's WebAssembly, carried
// deflated in PAGE_WASM, is inflated (inflate.js) and handed to the browser to compile on threads
// of its own while the rest of the page is read; the program's script instantiates it then
// (page_wasm.js). Without WebAssembly there is nothing to compile, and the script says so.
var PAGE_PROGRAM = typeof WebAssembly === 'object'
  ? Promise.resolve().then(function () {
    const text = atob(PAGE_WASM.deflated);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
    return WebAssembly.compile(inflate(packed, PAGE_WASM.size));
  })
  : null;
