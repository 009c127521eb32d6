// The bridge to the core: the functions the page's program exports, called by what they do, and
// the numbers both sides agree on, taken by name from the table the core hands over (see
// page_tables.h). The page's other parts reach the core only through here.
/* exported MissingName, core, numbersByName */

// a name the page looks for in its program and does not find: the page and the program do
// not belong together, and the page stops
function MissingName(name) { this.name = name; }

const core = (function () {
  'use strict';

  const now = function () { return performance.now(); };
  // a string the core returns, or null for none
  const fromCore = function (pointer) { return pointer ? UTF8ToString(pointer) : null; };
  const json = function (pointer) { return JSON.parse(fromCore(pointer)); };
  // a value of the address as the core takes it, its bytes and their number, so that a NUL
  // inside reaches it; null for none
  const bytes = function (value) {
    const encoded = new TextEncoder().encode(value === null ? '' : value);
    return [encoded, value === null ? -1 : encoded.length];
  };

  return {
    now: now,
    chooseLanguage: function (preferred, translated, asked) {
      return fromCore(Module.ccall('merenka_choose_language', 'number',
                                   ['string', 'string', 'array', 'number'],
                                   [preferred, translated].concat(bytes(asked))));
    },
    languageRefused: function () { return fromCore(Module._merenka_language_refused()); },
    addTranslation: function (entry) {
      Module.ccall('merenka_add_translation', null, ['string', 'string', 'string'], entry);
    },
    settingNames: function () { return json(Module._merenka_setting_names()); },
    // opens the experiment with the settings' values (null where the address gives none), in
    // the order of settingNames; returns what the page says of each value not taken
    open: function (values) {
      const given = [].concat.apply([], values.map(bytes));
      return json(Module.ccall('merenka_open', 'number',
                               given.map(function (_, i) { return i % 2 ? 'number' : 'array'; })
                                 .concat('number'),
                               given.concat(now())));
    },
    repeatSettings: function () { return json(Module._merenka_repeat_settings()); },
    numbers: function () { return json(Module._merenka_numbers()); },
    commands: function () { return json(Module._merenka_commands()); },
    particleChoices: function () { return json(Module._merenka_particle_choices()); },
    text: function (name, value) {
      const found = value === undefined
        ? fromCore(Module.ccall('merenka_text', 'number', ['string'], [name]))
        : fromCore(Module.ccall('merenka_text_with', 'number', ['string', 'string'],
                                [name, value]));
      if (found === null) throw new MissingName('text ' + name);
      return found;
    },
    clockText: function () { return fromCore(Module._merenka_clock_text()); },
    gaugeName: function (which) { return fromCore(Module._merenka_gauge_name(which)); },
    datedText: function (name, year, month, day) {
      return fromCore(Module.ccall('merenka_dated_text', 'number',
                                   ['string', 'number', 'number', 'number'],
                                   [name, year, month, day]));
    },
    plotSvg: function () { return fromCore(Module._merenka_plot_svg()); },
    plotDescription: function () { return fromCore(Module._merenka_plot_description()); },
    mixingTable: function () { return json(Module._merenka_mixing_table()); },
    seriesTable: function () { return json(Module._merenka_series_table()); },
    series: function () { return json(Module._merenka_series()); },
    seriesStart: function (runs) { Module._merenka_series_start(runs); },
    seriesSlice: function () { return Module._merenka_series_slice() !== 0; },
    seriesStop: function () { Module._merenka_series_stop(); },
    // the next `frames` frames of the gas heard, two channels interleaved, as a copy of its own
    renderSound: function (frames) {
      return new Float32Array(HEAPU8.buffer, Module._merenka_render_sound(frames), 2 * frames)
        .slice();
    },
    // the newest run's line heard, `frames` frames of two channels; null while there is none
    plotSound: function (frames) {
      const start = Module._merenka_plot_sound();
      return start ? new Float32Array(HEAPU8.buffer, start, 2 * frames).slice() : null;
    },
    // the bytes as the core wrote them: decoding them as text would drop the byte-order mark
    spreadsheetPart: function (part) {
      const start = Module._merenka_spreadsheet_part(part);
      return start ? HEAPU8.slice(start, HEAPU8.indexOf(0, start)) : null;
    },
    description: function (picture) { return fromCore(Module._merenka_description(picture)); },
    descriptionText: function () { return json(Module._merenka_description_text()); },
    command: function (place) { return Module._merenka_command(place, now()); },
    enabled: function () { return Module._merenka_enabled(); },
    checked: function () { return Module._merenka_checked(); },
    pick: function (x, y) { return Module._merenka_pick(x, y, now()); },
    traceRows: function () { return json(Module._merenka_trace_rows()); },
    setTemperature: function (value) { return Module._merenka_set_temperature(value, now()); },
    setParticles: function (choice) { return Module._merenka_set_particles(choice, now()); },
    setGas: function (which, species) { return Module._merenka_set_gas(which, species, now()); },
    end: function () { Module._merenka_end(); },
    advance: function () { return Module._merenka_advance(now()); },
    dueIn: function () { return Module._merenka_due_in(now()); },
    switches: function () { return Module._merenka_switches(); },
    state: function (what) { return Module._merenka_state(what); },
    // the picture's pixels where the core keeps them (see merenka_pixels on why this is safe)
    pixels: function (picture, size) {
      return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, Module._merenka_pixels(picture),
                                                 size.width * size.height * 4),
                           size.width, size.height);
    },
  };
})();

// the numbers the script uses, by group and name, each taken from the core's table by its
// name; a name the table does not have stops the page
const NAMES = {
  switch: ['settings'],
  state: ['gauge1', 'gauge2', 'temperature', 'particleChoice', 'redGas', 'yellowGas',
          'minTemperature',
          'maxTemperature', 'runsRecorded', 'measurementsRevision'],
  change: ['frame', 'clock', 'descriptions'],
  mark: ['none', 'blue', 'yellow', 'red', 'link'],
  picture: ['vessel', 'speeds'],
  interval: ['measurements'],
  series: ['runs', 'maxRuns'],
  sound: ['rate', 'leadFrames', 'plotFrames'],
  vessel: ['width', 'height'],
  speeds: ['width', 'height'],
};

function numbersByName(table) {
  'use strict';
  const has = function (object, key) { return Object.prototype.hasOwnProperty.call(object, key); };
  const numbers = {};
  Object.keys(NAMES).forEach(function (group) {
    numbers[group] = {};
    NAMES[group].forEach(function (name) {
      if (!has(table, group) || !has(table[group], name)) throw new MissingName(group + '.' + name);
      numbers[group][name] = table[group][name];
    });
  });
  return numbers;
}
