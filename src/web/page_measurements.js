// The measurements: a panel beside the window with the core's plot and table of times to
// mixing, following the run at most once a second, and the core's spreadsheet file and plot as
// downloads.
/* global core */
/* exported measurementsPanel */

// The panel `panel`; `numbers` as numbersByName gives them; `onShownOrHidden` is called when it
// opens or closes (the page is fitted anew), `menubar` takes the keyboard back when it closes.
function measurementsPanel(panel, numbers, onShownOrHidden, menubar) {
  'use strict';

  const byId = function (id) { return document.getElementById(id); };
  let shownRevision = null;  // the revision of the runs recorded it shows
  let refreshedAt = -Infinity;  // when it was last brought up to date

  // `cells` written into the row `line` of `tag` cells, touching only what changed: each write
  // costs the browser a layout
  function fillRow(line, cells, tag) {
    while (line.cells.length > cells.length) line.lastElementChild.remove();
    cells.forEach(function (text, i) {
      let cell = line.cells[i];
      if (!cell) {
        cell = document.createElement(tag);
        if (tag === 'th') cell.scope = 'col';
        line.appendChild(cell);
      }
      if (cell.textContent !== text) cell.textContent = text;
    });
  }

  function refresh() {
    const revision = core.state(numbers.state.measurementsRevision);
    if (revision === shownRevision) return;
    shownRevision = revision;
    // the core's own SVG, shown as a picture: the browser draws it once, not as a document of
    // its own to lay out; what it shows is said beside it
    const plot = byId('plot');
    const previous = plot.src;
    plot.src = URL.createObjectURL(new Blob([core.plotSvg()], { type: 'image/svg+xml' }));
    if (previous) URL.revokeObjectURL(previous);
    byId('plot-description').textContent = core.plotDescription();
    fillTable(byId('times'), core.mixingTable());
    const series = core.seriesTable();
    byId('series-times').hidden = series.rows.length === 0;
    fillTable(byId('series-times'), series);
  }

  // the core's `table` written into the table of the element `shown`, the newest row in sight
  function fillTable(shown, table) {
    fillRow(shown.querySelector('thead tr'), table.headings, 'th');
    const body = shown.querySelector('tbody');
    while (body.rows.length > table.rows.length) body.lastElementChild.remove();
    table.rows.forEach(function (cells, i) {
      fillRow(body.rows[i] || body.insertRow(), cells, 'td');
    });
    if (body.rows.length) body.rows[body.rows.length - 1].scrollIntoView({ block: 'nearest' });
  }

  // the traced molecule's numbers, as name and value, or a word that none is traced
  let traceShown = null;
  function refreshTrace() {
    const rows = core.traceRows();
    const json = JSON.stringify(rows);
    if (json === traceShown) return;
    traceShown = json;
    byId('trace-none').hidden = rows.length > 0;
    const list = byId('trace-rows');
    while (list.children.length > 2 * rows.length) list.lastElementChild.remove();
    rows.forEach(function (row, i) {
      row.forEach(function (text, j) {
        let cell = list.children[2 * i + j];
        if (!cell) {
          cell = document.createElement(j === 0 ? 'dt' : 'dd');
          list.appendChild(cell);
        }
        if (cell.textContent !== text) cell.textContent = text;
      });
    });
  }

  // brings the open panel up to date: at once, or at most once a second
  function follow(atOnce) {
    if (!panel.open) return;
    if (!atOnce && core.now() - refreshedAt < numbers.interval.measurements) return;
    refreshedAt = core.now();
    refresh();
    refreshTrace();
  }

  // offers `parts` (strings or bytes) as a file to download, named `name`
  function download(parts, type, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob(parts, { type: type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  }

  // a file name of the page's language with today's date
  function datedName(name) {
    const today = new Date();
    return core.datedText(name, today.getFullYear(), today.getMonth() + 1, today.getDate());
  }

  function save() {
    const parts = [];
    for (let part = 0; ; ++part) {
      const bytes = core.spreadsheetPart(part);
      if (bytes === null) break;
      parts.push(bytes);
    }
    download(parts, 'text/csv;charset=utf-8', datedName('csvFile'));
  }

  function open() {
    if (!panel.open) {
      panel.show();
      follow(true);
      onShownOrHidden();
    }
    byId('close-measurements').focus();
  }

  function close() {
    panel.close();
    onShownOrHidden();
    menubar.focusBarItemOf(null, 'measurements');
  }

  byId('close-measurements').addEventListener('click', close);
  byId('save-plot').addEventListener('click', function () {
    download([core.plotSvg()], 'image/svg+xml', datedName('plotFile'));
  });
  panel.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    close();
  });

  return { open: open, close: close, follow: follow, save: save };
}
