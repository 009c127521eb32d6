// "Powtórz to doświadczenie": the page's own address with the run's seed and settings and the
// page's language, as selectable text with a button that copies it.
/* global core */
/* exported repeatDialog */

// The window `dialog` opened through `dialogs`; `languageName` is the address's name of the
// page's language, `language` its code.
function repeatDialog(dialog, dialogs, languageName, language) {
  'use strict';

  const address = dialog.querySelector('textarea');
  const copied = dialog.querySelector('[role="status"]');

  function copy() {
    const said = function () { copied.textContent = core.text('copied'); };
    // the browser's older way, where the clipboard's own is not offered
    const fallback = function () {
      address.select();
      if (document.execCommand('copy')) said();
    };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(address.value).then(said, fallback);
    } else {
      fallback();
    }
  }

  dialog.querySelector('.copy').addEventListener('click', copy);

  return {
    open: function () {
      const url = new URL(location.href);
      url.search = '';
      url.hash = '';
      core.repeatSettings().forEach(function (pair) { url.searchParams.set(pair[0], pair[1]); });
      url.searchParams.set(languageName, language);
      address.value = url.href;
      copied.textContent = '';
      // all of it selected, so that the keys that copy copy it at once
      dialogs.open(dialog, address);
      address.select();
    },
  };
}
