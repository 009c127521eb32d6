// The program's WebAssembly travels inside the page deflated, in a little under half its size,
// and base64 encoded (PAGE_WASM); it is inflated (inflate.js) and instantiated here. Any
// failure on the way is the program's failing to start.
Module.instantiateWasm = function (imports, receiveInstance) {
  Promise.resolve()
    .then(function () {
      const text = atob(PAGE_WASM.deflated);
      const packed = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
      return WebAssembly.instantiate(inflate(packed, PAGE_WASM.size), imports);
    })
    .then(function (result) { receiveInstance(result.instance, result.module); })
    .catch(function (error) { abort(error); });
  return {};
};
