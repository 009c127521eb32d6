// The page's side of the experiment: it maps the core's run onto the document and the user's
// events onto the core, and keeps nothing of the run's rules itself.

(function () {
  'use strict';

  // ---- texts: the same translations as the desktop program's, by the same contexts ----

  // the first of the browser's languages that has a translation, and Polish otherwise
  function chooseLanguage() {
    const preferred = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language];
    for (let i = 0; i < preferred.length; ++i) {
      const language = String(preferred[i]).toLowerCase().split('-')[0];
      if (language === 'pl' || PAGE_TEXTS.hasOwnProperty(language)) return language;
    }
    return 'pl';
  }

  const language = chooseLanguage();
  const texts = PAGE_TEXTS[language] || {};

  // the text in the page's language; Polish, the source language, where there is none
  function qsTranslate(context, source) {
    const key = context + '\u0004' + source;
    return texts.hasOwnProperty(key) ? texts[key] : source;
  }

  // `text` with %1, %2, ... replaced by the values given after it
  function arg(text) {
    const values = Array.prototype.slice.call(arguments, 1);
    return text.replace(/%([1-9])/g, function (marker, digit) {
      return digit <= values.length ? String(values[digit - 1]) : marker;
    });
  }

  // ---- the core ----

  const now = function () { return performance.now(); };
  const core = {
    open: function (seed) {
      return Module.ccall('merenka_open', 'number', ['string', 'number'], [seed, now()]);
    },
    command: function (command) { Module._merenka_command(command, now()); },
    setTemperature: function (value) { Module._merenka_set_temperature(value, now()); },
    setParticles: function (choice) { Module._merenka_set_particles(choice, now()); },
    end: function () { Module._merenka_end(); },
    advance: function () { return Module._merenka_advance(now()); },
    dueIn: function () { return Module._merenka_due_in(now()); },
    switches: function () { return Module._merenka_switches(); },
    state: function (what) { return Module._merenka_state(what); },
    pixels: function (picture, width, height) {
      const start = Module._merenka_pixels(picture);
      return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, start, width * height * 4),
                           width, height);
    },
    splitMarkedText: function (paragraph, address) {
      const runs = Module.ccall('merenka_split_marked_text', 'number', ['string', 'string'],
                                [paragraph, address]);
      return UTF8ToString(runs).split('\u001e').filter(Boolean).map(function (run) {
        return { mark: Number(run[0]), text: run.slice(2) };
      });
    },
  };
  const Command = { start: 0, pause: 1, resume: 2, restart: 3 };
  const Switch = { start: 1, pause: 2, resume: 4, restart: 8, settings: 16 };
  const State = {
    elapsed: 0, gauge1: 1, gauge2: 2, temperature: 3, particleChoice: 4, partitionRemoved: 5,
    redLeft: 6, yellowLeft: 7, redRight: 8, yellowRight: 9, fullestCount: 10, fullestSpeed: 11,
    curvePeakSpeed: 12, meanSpeed: 13, beyond: 14, beyondSpeed: 15, minTemperature: 16,
    maxTemperature: 17,
  };
  const Changes = { frame: 1, clock: 2, descriptions: 4 };

  // ---- the document ----

  const byId = function (id) { return document.getElementById(id); };
  const menu = {
    start: byId('start-item'), pause: byId('pause-item'), resume: byId('resume-item'),
    restart: byId('restart-item'), end: byId('end-item'), help: byId('help-item'),
    helpMenu: byId('help-menu'), description: byId('description-item'),
    about: byId('about-item'),
  };
  const menubarItems = [menu.start, menu.pause, menu.resume, menu.restart, menu.end, menu.help];
  const helpItems = [menu.description, menu.about];
  const vessel = byId('vessel').getContext('2d');
  const speeds = byId('speeds').getContext('2d');
  const temperature = byId('temperature');
  const particles = byId('particles');
  const radios = particles.querySelectorAll('input');
  const clock = byId('clock');
  const gauges = [byId('gauge1'), byId('gauge2')];
  let vesselPixels, speedPixels, tick;

  function nameEverything() {
    document.documentElement.lang = language;
    menu.start.textContent = qsTranslate('TForm1', 'Start');
    menu.pause.textContent = qsTranslate('TForm1', 'Pauza');
    menu.resume.textContent = qsTranslate('TForm1', 'Kontynuacja');
    menu.restart.textContent = qsTranslate('TForm1', 'Restart');
    menu.end.textContent = qsTranslate('TForm1', 'Koniec');
    menu.help.textContent = qsTranslate('TForm1', 'Pomoc');
    menu.description.textContent = qsTranslate('TForm1', 'Opis programu');
    menu.about.textContent = qsTranslate('TForm1', 'O programie');
    byId('menubar').setAttribute('aria-label', 'Merenka w gazach');

    byId('vessel').setAttribute('aria-label', qsTranslate('TForm1', 'Naczynie z gazami'));
    byId('speeds-caption').textContent = qsTranslate('TForm1', 'Rozkład prędkości');
    gauges[0].setAttribute('aria-label',
                           qsTranslate('TForm1', 'Udział czerwonego gazu w lewej połowie naczynia'));
    gauges[1].setAttribute('aria-label',
                           qsTranslate('TForm1', 'Udział żółtego gazu w lewej połowie naczynia'));
    byId('temperature-caption').textContent = qsTranslate('TForm1', 'Temperatura');
    byId('tmin').textContent = qsTranslate('TForm1', 'Tmin');
    byId('tmax').textContent = qsTranslate('TForm1', 'Tmax');
    temperature.min = core.state(State.minTemperature);
    temperature.max = core.state(State.maxTemperature);
    temperature.value = core.state(State.temperature);
    byId('temperature-range').textContent =
        arg(qsTranslate('TForm1', 'Od Tmin równej %1 do Tmax równej %2'), temperature.min,
            temperature.max);
    //: the title of a group box 84 pixels wide
    byId('particles-caption').textContent = qsTranslate('TForm1', 'Liczba cząstek');
    byId('n-label').textContent = qsTranslate('TForm1', 'N');
    byId('2n-label').textContent = qsTranslate('TForm1', '2N');
    byId('particles-n').textContent = qsTranslate('TForm1', '76 cząstek');
    byId('particles-2n').textContent = qsTranslate('TForm1', '152 cząstki');
    clock.setAttribute('aria-label', qsTranslate('TForm1', 'Czas'));

    byId('ended-text').textContent = qsTranslate('Page', 'Program zakończył działanie.');
    byId('start-again').textContent = qsTranslate('Page', 'Uruchom ponownie');
  }

  // ---- the run as the core has it ----

  function showRunState() {
    const on = core.switches();
    const items = [[menu.start, Switch.start], [menu.pause, Switch.pause],
                   [menu.resume, Switch.resume], [menu.restart, Switch.restart]];
    items.forEach(function (item) {
      item[0].setAttribute('aria-disabled', on & item[1] ? 'false' : 'true');
    });
    temperature.disabled = !(on & Switch.settings);
    particles.disabled = !(on & Switch.settings);
    temperature.value = core.state(State.temperature);
    radios[core.state(State.particleChoice)].checked = true;
    clock.textContent = arg(qsTranslate('TForm1', 't=%1'), core.state(State.elapsed));
  }

  // a gauge is written only when its value changes: each write costs the browser a layout
  const gaugeShown = [null, null];

  function showFrame() {
    vessel.putImageData(vesselPixels, 0, 0);
    speeds.putImageData(speedPixels, 0, 0);
    [State.gauge1, State.gauge2].forEach(function (which, i) {
      const value = core.state(which);
      if (value === gaugeShown[i]) return;
      gaugeShown[i] = value;
      gauges[i].setAttribute('aria-valuenow', value);
      gauges[i].querySelector('.fill').style.width = value + '%';
      gauges[i].querySelector('.value').textContent = value + '%';
    });
  }

  function describeViews() {
    const partition = core.state(State.partitionRemoved)
        ? qsTranslate('ViewDescriptions', 'Przegroda usunięta.')
        : qsTranslate('ViewDescriptions', 'Przegroda stoi.');
    byId('vessel-description').textContent = partition + ' ' +
        arg(qsTranslate('ViewDescriptions',
                        'W lewej połowie czerwone: %1, żółte: %2. ' +
                        'W prawej połowie czerwone: %3, żółte: %4.'),
            core.state(State.redLeft), core.state(State.yellowLeft),
            core.state(State.redRight), core.state(State.yellowRight));
    let text = arg(qsTranslate('ViewDescriptions',
                               'Najwięcej cząstek, %1, ma prędkość około %2; ' +
                               'krzywa ma szczyt przy prędkości około %3.'),
                   core.state(State.fullestCount), core.state(State.fullestSpeed),
                   core.state(State.curvePeakSpeed));
    text += ' ' + arg(qsTranslate('ViewDescriptions', 'Średnia prędkość: %1.'),
                      core.state(State.meanSpeed));
    if (core.state(State.beyond) > 0) {
      text += ' ' + arg(qsTranslate('ViewDescriptions', 'Szybszych niż %1, poza wykresem: %2.'),
                        core.state(State.beyondSpeed), core.state(State.beyond));
    }
    byId('speeds-description').textContent = text;
  }

  // the core says when the next tick is due; a tick that comes late is not made up
  function schedule() {
    clearTimeout(tick);
    const due = core.dueIn();
    if (due >= 0) tick = setTimeout(onTick, due);
  }

  function onTick() {
    const changes = core.advance();
    if (changes & Changes.frame) showFrame();
    if (changes & Changes.clock) showRunState();
    if (changes & Changes.descriptions) describeViews();
    schedule();
  }

  function run(command) {
    core.command(command);
    showRunState();
    schedule();
  }

  function end() {
    core.end();
    clearTimeout(tick);
    byId('window').hidden = true;
    byId('ended').hidden = false;
    byId('start-again').focus();
  }

  // ---- the menu bar, as the WAI-ARIA menubar pattern has it ----

  const actions = new Map([
    [menu.start, function () { run(Command.start); }],
    [menu.pause, function () { run(Command.pause); }],
    [menu.resume, function () { run(Command.resume); }],
    [menu.restart, function () { run(Command.restart); }],
    [menu.end, end],
    [menu.description, function () { openDialog(byId('description')); }],
    [menu.about, function () { openDialog(byId('about')); }],
  ]);

  function activate(item) {
    if (item === menu.help) {
      toggleHelp(menu.helpMenu.hidden, 0);
      return;
    }
    if (item.getAttribute('aria-disabled') === 'true') return;
    if (helpItems.indexOf(item) >= 0) closeHelp(false);
    actions.get(item)();
  }

  // one tab stop for the whole bar: the item the keyboard was last on
  function focusBarItem(item) {
    menubarItems.forEach(function (other) { other.tabIndex = other === item ? 0 : -1; });
    item.focus();
  }

  function toggleHelp(open, focusIndex) {
    if (!open) {
      closeHelp(true);
      return;
    }
    menu.helpMenu.hidden = false;
    menu.help.setAttribute('aria-expanded', 'true');
    if (focusIndex !== undefined) helpItems[(focusIndex + 2) % 2].focus();
  }

  function closeHelp(focusBar) {
    menu.helpMenu.hidden = true;
    menu.help.setAttribute('aria-expanded', 'false');
    if (focusBar) focusBarItem(menu.help);
  }

  function onBarKey(event) {
    const index = menubarItems.indexOf(event.target);
    if (index < 0) return;
    const go = function (to) {
      closeHelp(false);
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
        if (event.target !== menu.help) return;
        toggleHelp(true, event.key === 'ArrowDown' ? 0 : -1);
        break;
      default:
        return;
    }
    event.preventDefault();
  }

  function onHelpKey(event) {
    const index = helpItems.indexOf(event.target);
    if (index < 0) return;
    const barIndex = menubarItems.indexOf(menu.help);
    switch (event.key) {
      case 'ArrowDown': helpItems[(index + 1) % 2].focus(); break;
      case 'ArrowUp': helpItems[(index + 1) % 2].focus(); break;
      case 'Home': helpItems[0].focus(); break;
      case 'End': helpItems[1].focus(); break;
      case 'Escape': closeHelp(true); break;
      case 'ArrowLeft':
        closeHelp(false);
        focusBarItem(menubarItems[barIndex - 1]);
        break;
      case 'ArrowRight':
        closeHelp(false);
        focusBarItem(menubarItems[0]);
        break;
      case 'Tab':
        closeHelp(false);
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
      // the item that opened it is in the closed Help menu: the keyboard goes back to "Pomoc"
      if (opener && opener.offsetParent !== null) opener.focus(); else focusBarItem(menu.help);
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

  function fillDialogs() {
    byId('about-title').textContent = qsTranslate('Tform2', 'O programie');
    byId('description-title').textContent = qsTranslate('Tform3', 'Opis programu');
    document.querySelectorAll('.banner').forEach(function (banner) { banner.src = PAGE_BANNER; });
    document.querySelectorAll('dialog').forEach(function (dialog) {
      dialog.addEventListener('keydown', keepTabInside);
    });
    document.querySelectorAll('.ok').forEach(function (ok) {
      ok.textContent = qsTranslate('InfoWindow', 'OK');
      ok.addEventListener('click', function () { ok.closest('dialog').close(); });
    });
    byId('about-freeware').textContent = qsTranslate('Tform2', 'Freeware');
    byId('description-freeware').textContent = qsTranslate('Tform3', 'Freeware');

    const terms = byId('terms');
    terms.setAttribute('aria-label', qsTranslate('Tform2', 'Warunki używania'));
    //: Ten lines; each must fit one line of the box, 309 pixels wide in Arial 11 px.
    terms.textContent = qsTranslate('Tform2',
        'Program „Merenka w gazach”, zwany dalej programem,\n' +
        'jest własnością swojego autora – KORVEL.\n' +
        'Program jest bezpłatny (freeware), co oznacza,\n' +
        'że wolno go bez opłat używać i przekazywać innym.\n' +
        'Programu nie wolno sprzedawać ani przekazywać innym\n' +
        'za opłatą. Wolno go rozpowszechniać wyłącznie\n' +
        'w niezmienionej postaci.\n' +
        'Autor dołożył wszelkich starań, aby program działał\n' +
        'poprawnie, lecz nie odpowiada za żadne szkody\n' +
        'wynikłe z jego użycia.');

    //: the article on diffusion in this language's Wikipedia
    const address = qsTranslate('WebAddress', 'https://pl.wikipedia.org/wiki/Dyfuzja');
    const link = byId('web-link');
    link.href = address;
    link.textContent = address;
    link.title = qsTranslate('Tform3', 'Połącz się ze stroną internetową');

    const story = byId('story');
    story.setAttribute('aria-label', qsTranslate('Tform3', 'Opis zjawiska i poleceń'));
    const paragraphs = [
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'Zjawisko <blue>dyfuzji</blue> polega na samorzutnym przenikaniu cząsteczek w kierunku ' +
          'obszarów o mniejszym stężeniu. To wyrównywanie się stężeń jest skutkiem chaotycznego ' +
          'ruchu cieplnego cząsteczek i ich nieustannych zderzeń.'),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'To właśnie <blue>dyfuzja</blue> sprawia, że substancje w fazie gazowej lub ciekłej ' +
          'mieszają się ze sobą, aż stężenie każdego składnika wyrówna się w całej objętości. ' +
          '<blue>Dyfuzja</blue> jest procesem aktywowanym termicznie, dlatego wzrost temperatury ' +
          'ją przyspiesza. <blue>Dyfuzja</blue> należy do zjawisk transportu: w drodze do stanu ' +
          'równowagi zawsze przenoszona jest materia, energia, pęd lub ładunek elektryczny. ' +
          'Ponieważ <blue>dyfuzja</blue> przenosi cząsteczki z miejsc o większym stężeniu do ' +
          'miejsc o mniejszym stężeniu, jest przykładem <blue>transportu masy.</blue>'),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'Więcej o zjawiskach transportu, w tym o dyfuzji, przeczytasz w artykule „Dyfuzja” ' +
          'w polskiej Wikipedii: <link/>.'),
      // a visually empty line between the two halves of the text
      '\u00a0',
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'Program przedstawia <blue>mieszanie się</blue> dwóch gazów: ' +
          '<yellow>„żółtego”</yellow> i <red>„czerwonego”</red>, które na początku znajdują się ' +
          'w oddzielnych naczyniach. Polecenie <blue>Start</blue> z menu usuwa przegrodę ' +
          'i rozpoczyna się dyfuzja, a zmiany stężenia można śledzić na wskaźnikach pod ' +
          'naczyniami. Polecenie <blue>Pauza</blue> zatrzymuje program, aby można było dokładnie ' +
          'przyjrzeć się położeniom i prędkościom cząsteczek w danej chwili. Polecenie ' +
          '<blue>Kontynuacja</blue> pozwala programowi działać dalej, a polecenie ' +
          '<blue>Restart</blue> przywraca sytuację początkową.'),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'Każdy gaz ma charakterystyczny, zależny od temperatury rozkład prędkości cząsteczek. ' +
          'Cząsteczki nie mogą mieć jednakowych prędkości, ponieważ zderzenia wciąż je zmieniają. ' +
          'Wykres pokazuje rozkład prędkości cząsteczek wraz z funkcją rozkładu prędkości ' +
          'Maxwella dla gazu doskonałego (linia ciągła). Różnice wynikają ze stosunkowo „małej” ' +
          'liczby cząsteczek w symulacji. W programie można zmieniać <blue>temperaturę gazu</blue> ' +
          '(średnią energię kinetyczną cząsteczek) oraz <blue>liczbę</blue> cząstek.'),
      //: <blue>, <yellow> and <red> colour the words they enclose; <link/> is the web address
      qsTranslate('Tform3',
          'O rozkładzie prędkości Maxwella i ruchu cieplnym cząsteczek możesz poczytać dalej ' +
          'w Wikipedii, zaczynając od tego samego artykułu: <link/>.'),
    ];
    const markClasses = ['', 'blue', 'yellow', 'red', 'address'];
    paragraphs.forEach(function (paragraph) {
      const block = document.createElement('p');
      core.splitMarkedText(paragraph, address).forEach(function (run) {
        if (run.mark === 0) {
          block.appendChild(document.createTextNode(run.text));
          return;
        }
        const span = document.createElement('span');
        span.className = markClasses[run.mark];
        span.textContent = run.text;
        block.appendChild(span);
      });
      story.appendChild(block);
    });
  }

  // ---- fitting the room ----

  function fit() {
    const stage = byId('stage');
    const width = 634;
    const height = byId('window').offsetHeight || 371;
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    stage.style.transform = 'scale(' + scale + ')';
    stage.style.left = Math.max(0, (window.innerWidth - width * scale) / 2) + 'px';
    stage.style.top = Math.max(0, (window.innerHeight - height * scale) / 2) + 'px';
    document.documentElement.style.setProperty('--scale', scale);
  }

  // ---- wiring ----

  function wire() {
    menubarItems.concat(helpItems).forEach(function (item) {
      item.addEventListener('click', function (event) {
        event.stopPropagation();
        activate(item);
      });
    });
    byId('menubar').addEventListener('keydown', onBarKey);
    menu.helpMenu.addEventListener('keydown', onHelpKey);
    document.addEventListener('click', function () {
      if (!menu.helpMenu.hidden) closeHelp(false);
    });
    byId('menubar').addEventListener('focusout', function (event) {
      if (!byId('menubar').contains(event.relatedTarget)) closeHelp(false);
    });
    temperature.addEventListener('input', function () {
      core.setTemperature(Number(temperature.value));
      showRunState();
      schedule();
    });
    radios.forEach(function (radio) {
      radio.addEventListener('change', function () {
        core.setParticles(Number(radio.value));
        showRunState();
        schedule();
      });
    });
    byId('start-again').addEventListener('click', function () { location.reload(); });
    window.addEventListener('resize', fit);
  }

  function openPage() {
    const seed = new URLSearchParams(location.search).get('seed');
    const seeded = core.open(seed);
    if (seed !== null && !seeded) {
      console.warn('Merenka w gazach: the seed "' + seed + '" is not a whole number from 0 to ' +
                   '4294967295; the experiment is seeded from the clock.');
    }
    vesselPixels = core.pixels(0, 480, 240);
    speedPixels = core.pixels(1, 140, 110);
    nameEverything();
    fillDialogs();
    wire();
    showRunState();
    showFrame();
    describeViews();
    fit();
    schedule();
  }

  if (runtimeInitialized) openPage(); else Module.onRuntimeInitialized = openPage;
})();
