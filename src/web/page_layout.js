// Fitting the room: on a wide screen the desktop's layout, scaled to the browser's window; on a
// narrow one (a phone, a tablet upright) the same controls in one column at touch size.
/* exported fitPage */

// the scale from which the desktop's layout gives a finger targets of 24 CSS pixels at least
// (the menu's commands are 16 pixels high); below it, the page lays the same controls out for
// a narrow screen, at touch size
const TOUCH_SCALE = 1.5;

function fitPage() {
  'use strict';
  const root = document.documentElement;
  const stage = document.getElementById('stage');
  const panel = document.getElementById('measurements');
  const pixels = function (property) {
    return parseFloat(getComputedStyle(root).getPropertyValue(property));
  };
  // the desktop's layout, measured unscaled
  root.classList.remove('narrow');
  const frame = document.getElementById('window');  // the desktop's window
  const width = panel.open ? panel.offsetLeft + panel.offsetWidth : frame.offsetWidth;
  const height = Math.max(stage.offsetHeight || frame.offsetHeight,
                          panel.open ? panel.offsetHeight : 0);
  const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
  const narrow = scale < TOUCH_SCALE;
  root.classList.toggle('narrow', narrow);
  stage.style.transform = narrow ? '' : 'scale(' + scale + ')';
  stage.style.left = narrow ? '' : Math.max(0, (window.innerWidth - width * scale) / 2) + 'px';
  stage.style.top = narrow ? '' : Math.max(0, (window.innerHeight - height * scale) / 2) + 'px';
  // the information windows grow with the window, and on a narrow screen fill its width
  const dialogScale = narrow
    ? Math.min((window.innerWidth - 16) / pixels('--info-width'),
               (window.innerHeight - 16) / (pixels('--info-height') + pixels('--title-height')))
    : scale;
  root.style.setProperty('--scale', dialogScale);
  // a picture shown smaller than its pixels is scaled smoothly, so that its discs stay round
  // and its curve whole; larger, it stays crisp
  document.querySelectorAll('canvas').forEach(function (canvas) {
    const shown = canvas.getBoundingClientRect().width / canvas.width;
    canvas.classList.toggle('smooth', shown < 1);
  });
}
