// The program's WebAssembly travels inside the page deflated, in a little under half its size,
// and base64 encoded (PAGE_WASM); the browser inflates it with its own DecompressionStream and
// it is instantiated here. Any failure on the way is the program's failing to start.
Module.instantiateWasm = function (imports, receiveInstance) {
  Promise.resolve()
    .then(function () {
      const packed = Uint8Array.from(atob(PAGE_WASM), function (c) { return c.charCodeAt(0); });
      const inflated = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
      return new Response(inflated).arrayBuffer();
    })
    .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
    .then(function (result) { receiveInstance(result.instance, result.module); })
    .catch(function (error) { abort(error); });
  return {};
};
