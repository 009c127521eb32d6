// "Seria pomiarów": a series of runs of the settings, worked out by the core a slice at a time
// between the page's frames, so that the gas keeps moving and the page answers; its progress
// told to a screen reader, stopped by its button or by closing the window.
/* global core */
/* exported seriesDialog */

// The window `dialog` opened through `dialogs`; `numbers` as numbersByName gives them;
// `onDone` is called when a series ends or stops (the measurements show it).
function seriesDialog(dialog, dialogs, numbers, onDone) {
  'use strict';

  const find = function (selector) { return dialog.querySelector(selector); };
  const runs = find('#series-runs');
  const progress = find('progress');
  const start = find('#series-start');
  const stop = find('#series-stop');
  let slice = null;  // the next slice's timer, while a series is under way
  runs.min = 1;
  runs.max = numbers.series.maxRuns;
  runs.value = numbers.series.runs;

  // the window as the core has the series
  function show() {
    const state = core.series();
    find('#series-title').textContent = state.title;
    find('#series-about').textContent = state.about;
    runs.disabled = state.running;
    start.disabled = state.running;
    stop.disabled = !state.running;
    progress.max = Math.max(state.size, 1);
    progress.value = state.done;
    progress.setAttribute('aria-valuetext', state.count);
    find('[role="status"]').textContent = state.said;
  }

  function ended() {
    clearTimeout(slice);
    slice = null;
    show();
    onDone();
    start.focus();
  }

  function work() {
    if (core.seriesSlice()) {
      show();
      slice = setTimeout(work, 0);
    } else {
      ended();
    }
  }

  start.addEventListener('click', function () {
    const asked = Math.min(Math.max(Math.trunc(Number(runs.value)) || 1, 1),
                           numbers.series.maxRuns);
    runs.value = asked;
    core.seriesStart(asked);
    show();
    stop.focus();
    slice = setTimeout(work, 0);
  });
  stop.addEventListener('click', function () {
    core.seriesStop();
    ended();
  });
  dialog.addEventListener('close', function () {
    if (slice === null) return;
    core.seriesStop();
    ended();
  });

  return {
    open: function () {
      show();
      dialogs.open(dialog, start);
    },
  };
}
