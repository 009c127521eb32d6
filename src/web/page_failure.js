// Runs before the program starts: when the browser cannot start it (no WebAssembly, or
// WebAssembly switched off, blocked or failing), the page says so in place of the window. It
// says so in every language it has, because choosing one is the program's work.
Module.onAbort = function () {
  const notice = document.getElementById('cannot-start');
  if (runtimeInitialized || !notice.hidden) return;
  PAGE_CANNOT_START.forEach(function (entry) {
    const paragraph = document.createElement('p');
    paragraph.lang = entry.language;
    paragraph.textContent = entry.text;
    notice.appendChild(paragraph);
  });
  document.getElementById('stage').hidden = true;
  notice.hidden = false;
};
