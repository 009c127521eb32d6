// The page's side of the experiment: it maps the core's session onto the document and the
// user's events onto the core. It keeps none of the run's rules, texts or numbers itself: the
// texts come from the core by the names the document gives them, the numbers by the names of
// the table the core hands over (see merenka_numbers in page_exports.cpp).

(function () {
  'use strict';

  // a name the page looks for in its program and does not find: the page and the program do
  // not belong together, and the page stops
  function MissingName(name) { this.name = name; }

  // ---- the core ----

  const now = function () { return performance.now(); };
  // a string the core returns, or null for none
  const fromCore = function (pointer) { return pointer ? UTF8ToString(pointer) : null; };
  const core = {
    chooseLanguage: function (preferred, translated, asked) {
      return fromCore(Module.ccall('merenka_choose_language', 'number',
                                   ['string', 'string', 'string'], [preferred, translated, asked]));
    },
    languageRefused: function () { return fromCore(Module._merenka_language_refused()); },
    addTranslation: function (entry) {
      Module.ccall('merenka_add_translation', null, ['string', 'string', 'string'], entry);
    },
    open: function (seed) {
      return Module.ccall('merenka_open', 'number', ['string', 'number'], [seed, now()]);
    },
    numbers: function () { return JSON.parse(fromCore(Module._merenka_numbers())); },
    text: function (name, value) {
      const found = value === undefined
          ? fromCore(Module.ccall('merenka_text', 'number', ['string'], [name]))
          : fromCore(Module.ccall('merenka_text_with', 'number', ['string', 'string'],
                                  [name, value]));
      if (found === null) throw new MissingName('text ' + name);
      return found;
    },
    clockText: function () { return fromCore(Module._merenka_clock_text()); },
    datedText: function (name, year, month, day) {
      return fromCore(Module.ccall('merenka_dated_text', 'number',
                                   ['string', 'number', 'number', 'number'],
                                   [name, year, month, day]));
    },
    plotSvg: function () { return fromCore(Module._merenka_plot_svg()); },
    plotDescription: function () { return fromCore(Module._merenka_plot_description()); },
    mixingTable: function () { return JSON.parse(fromCore(Module._merenka_mixing_table())); },
    // the bytes as the core wrote them: decoding them as text would drop the byte-order mark
    spreadsheetPart: function (part) {
      const start = Module._merenka_spreadsheet_part(part);
      return start ? HEAPU8.slice(start, HEAPU8.indexOf(0, start)) : null;
    },
    description: function (picture) { return fromCore(Module._merenka_description(picture)); },
    descriptionText: function () {
      return JSON.parse(fromCore(Module._merenka_description_text()));
    },
    command: function (command) { return Module._merenka_command(command, now()); },
    setTemperature: function (value) { return Module._merenka_set_temperature(value, now()); },
    setParticles: function (choice) { return Module._merenka_set_particles(choice, now()); },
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

  // the numbers the script uses, by group and name, each taken from the core's table by its
  // name; a name the table does not have stops the page
  const NAMES = {
    command: ['start', 'pause', 'resume', 'restart'],
    switch: ['start', 'pause', 'resume', 'restart', 'settings'],
    state: ['gauge1', 'gauge2', 'temperature', 'particleChoice', 'minTemperature',
            'maxTemperature', 'runsRecorded', 'measurementsRevision'],
    change: ['frame', 'clock', 'descriptions'],
    mark: ['none', 'blue', 'yellow', 'red', 'link'],
    picture: ['vessel', 'speeds'],
    interval: ['measurements'],
    vessel: ['width', 'height'],
    speeds: ['width', 'height'],
  };

  function byName(table) {
    const has = function (object, key) {
      return Object.prototype.hasOwnProperty.call(object, key);
    };
    const numbers = {};
    Object.keys(NAMES).forEach(function (group) {
      numbers[group] = {};
      NAMES[group].forEach(function (name) {
        if (!has(table, group) || !has(table[group], name)) {
          throw new MissingName(group + '.' + name);
        }
        numbers[group][name] = table[group][name];
      });
    });
    return numbers;
  }

  // ---- the document ----

  const byId = function (id) { return document.getElementById(id); };
  const menu = {
    start: byId('start-item'), pause: byId('pause-item'), resume: byId('resume-item'),
    restart: byId('restart-item'), end: byId('end-item'),
    measurements: byId('measurements-item'), plot: byId('plot-item'), save: byId('save-item'),
    help: byId('help-item'), description: byId('description-item'), about: byId('about-item'),
  };
  const menubarItems = [menu.start, menu.pause, menu.resume, menu.restart, menu.end,
                        menu.measurements, menu.help];
  // the bar's items that open a menu, each with its menu and that menu's items
  const submenus = new Map([
    [menu.measurements, { list: byId('measurements-menu'), items: [menu.plot, menu.save] }],
    [menu.help, { list: byId('help-menu'), items: [menu.description, menu.about] }],
  ]);
  const vessel = byId('vessel').getContext('2d');
  const speeds = byId('speeds').getContext('2d');
  const temperature = byId('temperature');
  const particles = byId('particles');
  const radios = particles.querySelectorAll('input');
  const clock = byId('clock');
  const gauges = [byId('gauge1'), byId('gauge2')];
  let numbers, vesselPixels, speedPixels, tick;

  // every text of the document from the core, by the name the element gives it
  function nameEverything(language) {
    document.documentElement.lang = language;
    document.querySelectorAll('[data-text]').forEach(function (element) {
      element.textContent = core.text(element.dataset.text);
    });
    document.querySelectorAll('[data-label]').forEach(function (element) {
      element.setAttribute('aria-label', core.text(element.dataset.label));
    });
    document.querySelectorAll('[data-title]').forEach(function (element) {
      element.title = core.text(element.dataset.title);
    });
    document.querySelectorAll('[data-alt]').forEach(function (element) {
      element.alt = core.text(element.dataset.alt);
    });
    byId('web-link').href = core.text('webAddress');
    temperature.min = core.state(numbers.state.minTemperature);
    temperature.max = core.state(numbers.state.maxTemperature);
  }

  // ---- the run as the core has it ----

  function showRunState() {
    const on = core.switches();
    [[menu.start, numbers.switch.start], [menu.pause, numbers.switch.pause],
     [menu.resume, numbers.switch.resume], [menu.restart, numbers.switch.restart]]
        .forEach(function (item) {
          item[0].setAttribute('aria-disabled', on & item[1] ? 'false' : 'true');
        });
    temperature.disabled = !(on & numbers.switch.settings);
    particles.disabled = !(on & numbers.switch.settings);
    temperature.value = core.state(numbers.state.temperature);
    radios[core.state(numbers.state.particleChoice)].checked = true;
    clock.textContent = core.clockText();
  }

  // a gauge is written only when its value changes: each write costs the browser a layout
  const gaugeShown = [null, null];

  function showFrame() {
    vessel.putImageData(vesselPixels, 0, 0);
    speeds.putImageData(speedPixels, 0, 0);
    [numbers.state.gauge1, numbers.state.gauge2].forEach(function (which, i) {
      const value = core.state(which);
      if (value === gaugeShown[i]) return;
      gaugeShown[i] = value;
      gauges[i].setAttribute('aria-valuenow', value);
      gauges[i].querySelector('.fill').style.width = value + '%';
      gauges[i].querySelector('.value').textContent = value + '%';
    });
  }

  function describeViews() {
    byId('vessel-description').textContent = core.description(numbers.picture.vessel);
    byId('speeds-description').textContent = core.description(numbers.picture.speeds);
  }

  // what a call of the core changed, by its change bits
  function showChanges(changes) {
    if (changes & numbers.change.frame) showFrame();
    if (changes & numbers.change.clock) showRunState();
    if (changes & numbers.change.descriptions) describeViews();
  }

  // the core says when the next tick is due; a tick that comes late is not made up
  function schedule() {
    clearTimeout(tick);
    const due = core.dueIn();
    if (due >= 0) tick = setTimeout(onTick, due);
  }

  function onTick() {
    showChanges(core.advance());
    followMeasurements(false);
    schedule();
  }

  // after a command or a setting: what it changed, the run state, and the next tick
  function follow(changes) {
    showChanges(changes);
    showRunState();
    followMeasurements(true);
    schedule();
  }

  function end() {
    core.end();
    clearTimeout(tick);
    if (byId('measurements').open) closeMeasurements();
    byId('window').hidden = true;
    byId('ended').hidden = false;
    // starting again loses the runs recorded: the notice offers to save them first
    const recorded = core.state(numbers.state.runsRecorded) > 0;
    byId('save-first').hidden = !recorded;
    byId((recorded ? 'save-before-leaving' : 'start-again')).focus();
  }

  // ---- the menu bar, as the WAI-ARIA menubar pattern has it ----

  let actions;

  // the bar's item whose menu holds `item`, or null
  function ownerOf(item) {
    for (const pair of submenus) {
      if (pair[1].items.indexOf(item) >= 0) return pair[0];
    }
    return null;
  }

  function activate(item) {
    if (submenus.has(item)) {
      if (submenus.get(item).list.hidden) openSubmenu(item, 0); else closeSubmenus(item);
      return;
    }
    if (item.getAttribute('aria-disabled') === 'true') return;
    if (ownerOf(item)) closeSubmenus(null);
    actions.get(item)();
  }

  // one tab stop for the whole bar: the item the keyboard was last on
  function focusBarItem(item) {
    menubarItems.forEach(function (other) { other.tabIndex = other === item ? 0 : -1; });
    item.focus();
  }

  // opens the menu of the bar's `item`, the keyboard on its item `focusIndex` (from the end
  // when below 0) if given
  function openSubmenu(item, focusIndex) {
    closeSubmenus(null);
    const submenu = submenus.get(item);
    submenu.list.hidden = false;
    item.setAttribute('aria-expanded', 'true');
    if (focusIndex !== undefined) {
      submenu.items[(focusIndex + submenu.items.length) % submenu.items.length].focus();
    }
  }

  // closes every menu; the keyboard goes back to the bar's `focusBar` if given
  function closeSubmenus(focusBar) {
    submenus.forEach(function (submenu, item) {
      submenu.list.hidden = true;
      item.setAttribute('aria-expanded', 'false');
    });
    if (focusBar) focusBarItem(focusBar);
  }

  function onBarKey(event) {
    const index = menubarItems.indexOf(event.target);
    if (index < 0) return;
    const go = function (to) {
      closeSubmenus(null);
      focusBarItem(menubarItems[(to + menubarItems.length) % menubarItems.length]);
    };
    switch (event.key) {
      case 'ArrowRight': go(index + 1); break;
      case 'ArrowLeft': go(index - 1); break;
      case 'Home': go(0); break;
      case 'End': go(menubarItems.length - 1); break;
      case 'Enter':
      case ' ':
        activate(event.target);
        break;
      case 'ArrowDown':
      case 'ArrowUp':
        if (!submenus.has(event.target)) return;
        openSubmenu(event.target, event.key === 'ArrowDown' ? 0 : -1);
        break;
      default:
        return;
    }
    event.preventDefault();
  }

  function onSubmenuKey(event) {
    const owner = ownerOf(event.target);
    if (!owner) return;
    const items = submenus.get(owner).items;
    const index = items.indexOf(event.target);
    const barIndex = menubarItems.indexOf(owner);
    const toBar = function (to) {
      closeSubmenus(null);
      focusBarItem(menubarItems[(to + menubarItems.length) % menubarItems.length]);
    };
    switch (event.key) {
      case 'ArrowDown': items[(index + 1) % items.length].focus(); break;
      case 'ArrowUp': items[(index + items.length - 1) % items.length].focus(); break;
      case 'Home': items[0].focus(); break;
      case 'End': items[items.length - 1].focus(); break;
      case 'Escape': closeSubmenus(owner); break;
      case 'ArrowLeft': toBar(barIndex - 1); break;
      case 'ArrowRight': toBar(barIndex + 1); break;
      case 'Tab':
        closeSubmenus(null);
        return;
      case 'Enter':
      case ' ':
        activate(event.target);
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  // ---- the two information windows: modal, closed by OK or Escape, the run going on behind ----

  function openDialog(dialog) {
    const opener = document.activeElement;
    dialog.addEventListener('close', function () {
      // the item that opened it is in a closed menu: the keyboard goes back to that menu's name
      if (opener && opener.offsetParent !== null) opener.focus();
      else focusBarItem(ownerOf(opener) || menu.help);
    }, { once: true });
    dialog.showModal();
    dialog.querySelector('.ok').focus();
  }

  // Tab and Shift+Tab go round the window's controls rather than out of it, as on the desktop
  function keepTabInside(event) {
    if (event.key !== 'Tab') return;
    const stops = event.currentTarget.querySelectorAll('button, a[href], [tabindex="0"]');
    const last = event.shiftKey ? stops[0] : stops[stops.length - 1];
    if (document.activeElement !== last) return;
    event.preventDefault();
    (event.shiftKey ? stops[stops.length - 1] : stops[0]).focus();
  }

  // the Description's paragraphs as the core lays them out, each run marked by its class
  function fillDescription() {
    const classes = {};
    classes[numbers.mark.blue] = 'blue';
    classes[numbers.mark.yellow] = 'yellow';
    classes[numbers.mark.red] = 'red';
    classes[numbers.mark.link] = 'address';
    const story = byId('story');
    core.descriptionText().forEach(function (paragraph) {
      const block = document.createElement('p');
      paragraph.forEach(function (run) {
        if (run[0] === numbers.mark.none) {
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
  }

  function wireDialogs() {
    document.querySelectorAll('.banner').forEach(function (banner) { banner.src = PAGE_BANNER; });
    document.querySelectorAll('dialog').forEach(function (dialog) {
      dialog.addEventListener('keydown', keepTabInside);
    });
    document.querySelectorAll('.ok').forEach(function (ok) {
      ok.addEventListener('click', function () { ok.closest('dialog').close(); });
    });
  }

  // ---- the measurements: beside the window, following the run at most once a second ----

  let measurementsShown = null;  // the revision of the runs recorded they show
  let measurementsAt = -Infinity;  // when they were last brought up to date

  // brings the open measurements up to date: at once, or at most once a second
  function followMeasurements(atOnce) {
    if (!byId('measurements').open) return;
    if (!atOnce && now() - measurementsAt < numbers.interval.measurements) return;
    measurementsAt = now();
    refreshMeasurements();
  }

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

  function refreshMeasurements() {
    const revision = core.state(numbers.state.measurementsRevision);
    if (revision === measurementsShown) return;
    measurementsShown = revision;
    // the core's own SVG, shown as a picture: the browser draws it once, not as a document of
    // its own to lay out; what it shows is said beside it
    const plot = byId('plot');
    const previous = plot.src;
    plot.src = URL.createObjectURL(new Blob([core.plotSvg()], { type: 'image/svg+xml' }));
    if (previous) URL.revokeObjectURL(previous);
    byId('plot-description').textContent = core.plotDescription();
    const table = core.mixingTable();
    const times = byId('times');
    fillRow(times.querySelector('thead tr'), table.headings, 'th');
    const body = times.querySelector('tbody');
    while (body.rows.length > table.rows.length) body.lastElementChild.remove();
    table.rows.forEach(function (cells, i) {
      fillRow(body.rows[i] || body.insertRow(), cells, 'td');
    });
    if (body.rows.length) body.rows[body.rows.length - 1].scrollIntoView({ block: 'nearest' });
  }

  function openMeasurements() {
    const panel = byId('measurements');
    if (!panel.open) {
      panel.show();
      followMeasurements(true);
      fit();
    }
    byId('close-measurements').focus();
  }

  function closeMeasurements() {
    byId('measurements').close();
    fit();
    focusBarItem(menu.measurements);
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

  function saveMeasurements() {
    const parts = [];
    for (let part = 0; ; ++part) {
      const bytes = core.spreadsheetPart(part);
      if (bytes === null) break;
      parts.push(bytes);
    }
    download(parts, 'text/csv;charset=utf-8', datedName('csvFile'));
  }

  function savePlot() {
    download([core.plotSvg()], 'image/svg+xml', datedName('plotFile'));
  }

  // ---- fitting the room ----

  // the scale from which the desktop's layout gives a finger targets of 24 CSS pixels at least
  // (the menu's commands are 16 pixels high); below it, the page lays the same controls out for
  // a narrow screen, at touch size
  const TOUCH_SCALE = 1.5;

  function fit() {
    const root = document.documentElement;
    const stage = byId('stage');
    const panel = byId('measurements');
    // the desktop's layout, measured unscaled
    root.classList.remove('narrow');
    const width = panel.open ? panel.offsetLeft + panel.offsetWidth : 634;
    const height = Math.max(stage.offsetHeight || 371, panel.open ? panel.offsetHeight : 0);
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    const narrow = scale < TOUCH_SCALE;
    root.classList.toggle('narrow', narrow);
    stage.style.transform = narrow ? '' : 'scale(' + scale + ')';
    stage.style.left = narrow ? '' : Math.max(0, (window.innerWidth - width * scale) / 2) + 'px';
    stage.style.top = narrow ? '' : Math.max(0, (window.innerHeight - height * scale) / 2) + 'px';
    // the information windows grow with the window, and on a narrow screen fill its width
    const dialogScale = narrow
      ? Math.min((window.innerWidth - 16) / 421, (window.innerHeight - 16) / 339) : scale;
    root.style.setProperty('--scale', dialogScale);
    // a picture shown smaller than its pixels is scaled smoothly, so that its discs stay round
    // and its curve whole; larger, it stays crisp
    document.querySelectorAll('canvas').forEach(function (canvas) {
      const shown = canvas.getBoundingClientRect().width / canvas.width;
      canvas.classList.toggle('smooth', shown < 1);
    });
  }

  // ---- wiring ----

  function wire() {
    const command = function (which) {
      return function () { follow(core.command(which)); };
    };
    actions = new Map([
      [menu.start, command(numbers.command.start)],
      [menu.pause, command(numbers.command.pause)],
      [menu.resume, command(numbers.command.resume)],
      [menu.restart, command(numbers.command.restart)],
      [menu.end, end],
      [menu.plot, openMeasurements],
      [menu.save, saveMeasurements],
      [menu.description, function () {
        // written when first opened: the page starts sooner without it
        if (!byId('story').hasChildNodes()) fillDescription();
        openDialog(byId('description'));
      }],
      [menu.about, function () { openDialog(byId('about')); }],
    ]);
    menubarItems.concat(menu.plot, menu.save, menu.description, menu.about).forEach(function (item) {
      item.addEventListener('click', function (event) {
        event.stopPropagation();
        activate(item);
      });
    });
    byId('menubar').addEventListener('keydown', onBarKey);
    submenus.forEach(function (submenu) { submenu.list.addEventListener('keydown', onSubmenuKey); });
    document.addEventListener('click', function () { closeSubmenus(null); });
    byId('menubar').addEventListener('focusout', function (event) {
      if (!byId('menubar').contains(event.relatedTarget)) closeSubmenus(null);
    });
    byId('close-measurements').addEventListener('click', closeMeasurements);
    byId('save-plot').addEventListener('click', savePlot);
    byId('save-before-leaving').addEventListener('click', saveMeasurements);
    byId('measurements').addEventListener('keydown', function (event) {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      closeMeasurements();
    });
    temperature.addEventListener('input', function () {
      follow(core.setTemperature(Number(temperature.value)));
    });
    radios.forEach(function (radio) {
      radio.addEventListener('change', function () {
        follow(core.setParticles(Number(radio.value)));
      });
    });
    byId('start-again').addEventListener('click', function () { location.reload(); });
    window.addEventListener('resize', fit);
  }

  // a seed in the address that is not one: said on the page, and the run is as without one
  function refuseSeed(seed) {
    console.warn('Merenka w gazach: the seed "' + seed + '" is not a whole number from 0 to ' +
                 '4294967295; the experiment is seeded from the clock.');
    const notice = byId('seed-refused');
    notice.textContent = core.text('seedRefused', seed);
    notice.hidden = false;
  }

  // the list of languages, each in its own, each keeping the rest of the address
  function listLanguages(current) {
    const list = byId('languages').querySelector('ul');
    PAGE_LANGUAGES.forEach(function (language) {
      const address = new URL(location.href);
      address.searchParams.set('lang', language.code);
      const link = document.createElement('a');
      link.href = address.href;
      link.lang = language.code;
      link.hreflang = language.code;
      link.textContent = language.name;
      if (language.code === current) link.setAttribute('aria-current', 'true');
      const item = document.createElement('li');
      item.appendChild(link);
      list.appendChild(item);
    });
  }

  function openPage() {
    // every language's translations, as [context, source, translation] (see make_page.mjs)
    const translations = JSON.parse(new TextDecoder().decode(unpack(PAGE_TEXTS)));
    const preferred = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language];
    const address = new URLSearchParams(location.search);
    const language = core.chooseLanguage(preferred.join(','),
                                         Object.keys(translations).join(','), address.get('lang'));
    (translations[language] || []).forEach(core.addTranslation);
    try {
      const seed = address.get('seed');
      const seeded = core.open(seed);
      numbers = byName(core.numbers());
      vesselPixels = core.pixels(numbers.picture.vessel, numbers.vessel);
      speedPixels = core.pixels(numbers.picture.speeds, numbers.speeds);
      nameEverything(language);
      wireDialogs();
      wire();
      if (seed !== null && !seeded) refuseSeed(seed);
      const refused = core.languageRefused();
      if (refused !== null) {
        console.warn('Merenka w gazach: the language "' + address.get('lang') + '" is not one ' +
                     'the program speaks.');
        byId('language-refused').textContent = refused;
        byId('language-refused').hidden = false;
      }
      listLanguages(language);
      showRunState();
      showFrame();
      describeViews();
      fit();
      schedule();
    } catch (error) {
      if (!(error instanceof MissingName)) throw error;
      stop(error.name);
    }
  }

  // the page cannot go on: it says why in place of the window, and nothing ticks
  function stop(missing) {
    core.end();
    clearTimeout(tick);
    console.error('Merenka w gazach: the program has no ' + missing);
    let message = missing;
    try { message = core.text('missingName', missing); } catch (error) { /* the name alone */ }
    byId('window').hidden = true;
    byId('stopped').textContent = message;
    byId('stopped').hidden = false;
  }

  if (runtimeInitialized) openPage(); else Module.onRuntimeInitialized = openPage;
})();
