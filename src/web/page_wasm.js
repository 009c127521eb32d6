// The program's WebAssembly, compiled since the page was read (page_program.js), instantiated
// here; any failure on the way is the program's failing to start.
/* global PAGE_PROGRAM */
Module.instantiateWasm = function (imports, receiveInstance) {
  PAGE_PROGRAM
    .then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        receiveInstance(instance, module);
      });
    })
    .catch(function (error) { abort(error); });
  return {};
};
