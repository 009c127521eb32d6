// The page's modal windows (About, Description and Powtórz to doświadczenie): closed by OK or
// Escape, the run going on behind them, the keyboard going round their controls as on the desktop.
/* exported wireDialogs */

// Wires every modal window of the document; the keyboard goes back to the bar through
// `menubar` when one closes. Returns { open(dialog, focus), fillDescription(...) }.
function wireDialogs(menubar) {
  'use strict';

  // Tab and Shift+Tab go round the window's controls rather than out of it, as on the desktop
  function keepTabInside(event) {
    if (event.key !== 'Tab') return;
    const stops = event.currentTarget.querySelectorAll(
      'button:not(:disabled), input:not(:disabled), textarea, a[href], [tabindex="0"]');
    const last = event.shiftKey ? stops[0] : stops[stops.length - 1];
    if (document.activeElement !== last) return;
    event.preventDefault();
    (event.shiftKey ? stops[stops.length - 1] : stops[0]).focus();
  }

  document.querySelectorAll('.banner').forEach(function (banner) { banner.src = PAGE_BANNER; });
  document.querySelectorAll('dialog').forEach(function (dialog) {
    dialog.addEventListener('keydown', keepTabInside);
  });
  document.querySelectorAll('.ok').forEach(function (ok) {
    ok.addEventListener('click', function () { ok.closest('dialog').close(); });
  });

  return {
    // opens `dialog`, the keyboard on `focus` or its OK
    open: function (dialog, focus) {
      const opener = document.activeElement;
      dialog.addEventListener('close', function () {
        // the item that opened it is in a closed menu: the keyboard goes back to that menu's
        // name
        if (opener && opener.offsetParent !== null) opener.focus();
        else menubar.focusBarItemOf(opener, 'help');
      }, { once: true });
      dialog.showModal();
      (focus || dialog.querySelector('.ok')).focus();
    },

    // the Description's `paragraphs` (core.descriptionText()) into the element `story`, each
    // run marked by the class `classes` gives its mark, plain where it gives none
    fillDescription: function (story, paragraphs, classes) {
      paragraphs.forEach(function (paragraph) {
        const block = document.createElement('p');
        paragraph.forEach(function (run) {
          if (!classes[run[0]]) {
            block.appendChild(document.createTextNode(run[1]));
            return;
          }
          const span = document.createElement('span');
          span.className = classes[run[0]];
          span.textContent = run[1];
          block.appendChild(span);
        });
        story.appendChild(block);
      });
    },
  };
}
