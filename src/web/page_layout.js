// Fitting the room: on a wide screen the desktop's layout, scaled to the browser's window, with
// the measurements beside it; where that would give a finger less than its size, the same
// controls at touch size: in one column on a phone or a tablet upright, the measurements below,
// and in two columns, the measurements beside the window, where the room is wide enough.
/* exported fitPage */

// the scale from which the desktop's layout gives a finger targets of 24 CSS pixels at least
// (the menu's commands are 16 pixels high); below it, the page lays the same controls out at
// touch size
const TOUCH_SCALE = 1.5;
// the narrowest room, CSS pixels, that holds the window and the measurements in two columns at
// touch size, each column's picture still large
const TWO_COLUMNS = 900;

function fitPage() {
  'use strict';
  const root = document.documentElement;
  const stage = document.getElementById('stage');
  const frame = document.getElementById('window');  // the desktop's window
  const panel = document.getElementById('measurements');
  const pixels = function (property) {
    return parseFloat(getComputedStyle(root).getPropertyValue(property));
  };
  // the desktop's layout, measured unscaled
  root.classList.remove('narrow', 'two-columns');
  stage.style.transform = '';
  // the room is the layout's viewport: a browser that zoomed out to show a page laid out for a
  // wider room (a tablet just turned upright) reports that wider room as its inner width
  const room = { width: root.clientWidth, height: root.clientHeight };
  const width = panel.open ? panel.offsetLeft + panel.offsetWidth : frame.offsetWidth;
  const height = Math.max(stage.offsetHeight || frame.offsetHeight,
                          panel.open ? panel.offsetHeight : 0);
  const scale = Math.min(room.width / width, room.height / height);
  const narrow = scale < TOUCH_SCALE;
  root.classList.toggle('narrow', narrow);
  root.classList.toggle('two-columns', narrow && panel.open && room.width >= TWO_COLUMNS);
  stage.style.transform = narrow ? '' : 'scale(' + scale + ')';
  stage.style.left = narrow ? '' : Math.max(0, (room.width - width * scale) / 2) + 'px';
  stage.style.top = narrow ? '' : Math.max(0, (room.height - height * scale) / 2) + 'px';
  // the information windows grow with the window, and on a narrow screen fill its width
  const dialogScale = narrow
    ? Math.min((room.width - 16) / pixels('--info-width'),
               (room.height - 16) / (pixels('--info-height') + pixels('--title-height')))
    : scale;
  root.style.setProperty('--scale', dialogScale);
  // a picture shown smaller than its pixels is scaled smoothly, so that its discs stay round
  // and its curve whole; larger, it stays crisp
  document.querySelectorAll('canvas').forEach(function (canvas) {
    const shown = canvas.getBoundingClientRect().width / canvas.width;
    canvas.classList.toggle('smooth', shown < 1);
  });
}
