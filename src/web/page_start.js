// The page's start and its run: it opens the core's session in the page's language, names every
// element, builds the menu bar, and from then on shows what each event and tick changed. It keeps
// none of the run's rules, texts or numbers itself: they come from the core (page_core.js).
/* global MissingName, core, numbersByName, buildMenuBar, wireDialogs, measurementsPanel,
   repeatDialog, seriesDialog, soundPlayer, fitPage, unpack */

(function () {
  'use strict';

  const byId = function (id) { return document.getElementById(id); };
  // the address's name of the page's language; the core names the other settings
  const LANGUAGE = 'lang';

  // every text of the document from the core, by the name the element gives it
  function nameEverything(language, numbers) {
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
    byId('temperature').min = core.state(numbers.state.minTemperature);
    byId('temperature').max = core.state(numbers.state.maxTemperature);
  }

  // a radio button for each choice of the number of particles, described as a screen reader
  // says it
  function listParticleChoices(choices) {
    const group = byId('particles');
    choices.forEach(function (choice, place) {
      const described = document.createElement('span');
      described.id = 'particles-' + place;
      described.hidden = true;
      described.textContent = choice.particles;
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'particles';
      radio.value = place;
      radio.setAttribute('aria-describedby', described.id);
      const name = document.createElement('span');
      name.textContent = choice.name;
      const label = document.createElement('label');
      label.append(radio, name, described);
      group.appendChild(label);
    });
  }

  // the settings of the address that were not taken: said on the page, the run as without them
  function refuseSettings(sentences) {
    const notice = byId('settings-refused');
    sentences.forEach(function (sentence) {
      console.warn('Merenka w gazach: ' + sentence);
      const paragraph = document.createElement('p');
      paragraph.textContent = sentence;
      notice.appendChild(paragraph);
    });
    notice.hidden = sentences.length === 0;
  }

  // the list of languages, each in its own, each keeping the rest of the address
  function listLanguages(current) {
    const list = byId('languages').querySelector('ul');
    PAGE_LANGUAGES.forEach(function (language) {
      const address = new URL(location.href);
      address.searchParams.set(LANGUAGE, language.code);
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

  // the page cannot go on: it says why in place of the window, and nothing ticks (a name is
  // missed at the start, before the first tick is set)
  function stop(missing) {
    core.end();
    console.error('Merenka w gazach: the program has no ' + missing);
    let message = missing;
    try { message = core.text('missingName', missing); } catch { /* the name alone */ }
    byId('window').hidden = true;
    byId('stopped').textContent = message;
    byId('stopped').hidden = false;
  }

  // the run, shown as the core has it, from the session's opening on
  function run(numbers, language) {
    ['vessel', 'speeds'].forEach(function (name) {
      byId(name).width = numbers[name].width;
      byId(name).height = numbers[name].height;
    });
    const vessel = byId('vessel').getContext('2d');
    const speeds = byId('speeds').getContext('2d');
    const vesselPixels = core.pixels(numbers.picture.vessel, numbers.vessel);
    const speedPixels = core.pixels(numbers.picture.speeds, numbers.speeds);
    const temperature = byId('temperature');
    const particles = byId('particles');
    const radios = particles.querySelectorAll('input');
    const gauges = [byId('gauge1'), byId('gauge2')];
    // a gauge is written only when its value changes: each write costs the browser a layout
    const gaugeShown = [null, null];
    let tick = null;

    const actions = {
      end: end,
      plot: function () { measurements.open(); },
      save: function () { measurements.save(); },
      description: function () {
        // written when first opened: the page starts sooner without it
        const story = byId('story');
        if (!story.hasChildNodes()) {
          const classes = {};
          classes[numbers.mark.blue] = 'blue';
          classes[numbers.mark.yellow] = 'yellow';
          classes[numbers.mark.red] = 'red';
          classes[numbers.mark.link] = 'address';
          dialogs.fillDescription(story, core.descriptionText(), classes);
        }
        dialogs.open(byId('description'));
      },
      about: function () { dialogs.open(byId('about')); },
      repeat: function () { repeat.open(); },
      series: function () { series.open(); },
      playPlot: function () { sound.playPlot(); },
    };
    const rows = core.commands();
    const menubar = buildMenuBar(byId('menubar'), rows, actions, function (place) {
      follow(core.command(place));
    }, function (which, place) {
      follow(core.setGas(which, place));
    });
    const dialogs = wireDialogs(menubar);
    const measurements = measurementsPanel(byId('measurements'), numbers, fitPage, menubar);
    const repeat = repeatDialog(byId('repeat'), dialogs, LANGUAGE, language);
    const series = seriesDialog(byId('series'), dialogs, numbers, function () {
      measurements.follow(true);
    });
    const soundPlace = rows.commands.findIndex(function (row) { return row.name === 'sound'; });
    // whether the core has Dźwięk on, by its bit of the checked commands
    const heard = function () { return (core.checked() & 1 << soundPlace) !== 0; };
    const soundNotice = byId('sound-notice');
    const sound = soundPlayer(numbers, function (text) {
      soundNotice.textContent = text || '';
      soundNotice.hidden = !text;
    }, function () { follow(core.command(soundPlace)); });

    function showRunState() {
      const settings = (core.switches() & numbers.switch.settings) !== 0;
      menubar.showState(core.enabled(), core.checked(), settings,
                        [core.state(numbers.state.redGas), core.state(numbers.state.yellowGas)]);
      temperature.disabled = !settings;
      particles.disabled = !settings;
      temperature.value = core.state(numbers.state.temperature);
      radios[core.state(numbers.state.particleChoice)].checked = true;
      gauges.forEach(function (gauge, i) {
        const name = core.gaugeName(i);
        if (gauge.getAttribute('aria-label') !== name) gauge.setAttribute('aria-label', name);
      });
      byId('clock').textContent = core.clockText();
    }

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
      measurements.follow(false);
      schedule();
    }

    // after a command or a setting: what it changed, the run state, the sound, and the next tick
    function follow(changes) {
      showChanges(changes);
      showRunState();
      sound.follow(heard());
      measurements.follow(true);
      schedule();
    }

    function end() {
      core.end();
      clearTimeout(tick);
      sound.follow(false);
      if (byId('measurements').open) measurements.close();
      byId('window').hidden = true;
      byId('ended').hidden = false;
      // starting again loses the runs recorded: the notice offers to save them first
      const recorded = core.state(numbers.state.runsRecorded) > 0;
      byId('save-first').hidden = !recorded;
      byId((recorded ? 'save-before-leaving' : 'start-again')).focus();
    }

    byId('save-before-leaving').addEventListener('click', measurements.save);
    temperature.addEventListener('input', function () {
      follow(core.setTemperature(Number(temperature.value)));
    });
    radios.forEach(function (radio) {
      radio.addEventListener('change', function () {
        follow(core.setParticles(Number(radio.value)));
      });
    });
    byId('start-again').addEventListener('click', function () { location.reload(); });
    // a click or a tap on a molecule traces it
    byId('vessel').addEventListener('click', function (event) {
      const canvas = event.currentTarget;
      const box = canvas.getBoundingClientRect();
      follow(core.pick((event.clientX - box.left) / box.width * canvas.width,
                       (event.clientY - box.top) / box.height * canvas.height));
    });
    window.addEventListener('resize', fitPage);

    showRunState();
    showFrame();
    describeViews();
    fitPage();
    schedule();
    // heard from the start where the address asks for it
    sound.follow(heard());
  }

  function openPage() {
    // the languages there are, the one the texts are written in first (see make_page.mjs)
    const translated = PAGE_LANGUAGES.slice(1).map(function (entry) { return entry.code; });
    const preferred = navigator.languages && navigator.languages.length ? navigator.languages
      : [navigator.language];
    const address = new URLSearchParams(location.search);
    const language = core.chooseLanguage(preferred.join(','), translated.join(','),
                                         address.get(LANGUAGE));
    // every language's translations, as [context, source, translation], inflated only for a
    // language other than the texts' own: the page starts sooner without
    if (translated.indexOf(language) >= 0) {
      JSON.parse(new TextDecoder().decode(unpack(PAGE_TEXTS)))[language]
        .forEach(core.addTranslation);
    }
    try {
      const refused = core.open(core.settingNames().map(function (name) {
        return address.get(name);
      }));
      const numbers = numbersByName(core.numbers());
      nameEverything(language, numbers);
      listParticleChoices(core.particleChoices());
      refuseSettings(refused);
      const unknown = core.languageRefused();
      if (unknown !== null) {
        console.warn('Merenka w gazach: ' + unknown);
        byId('language-refused').textContent = unknown;
        byId('language-refused').hidden = false;
      }
      listLanguages(language);
      run(numbers, language);
    } catch (error) {
      if (!(error instanceof MissingName)) throw error;
      stop(error.name);
    }
  }

  if (runtimeInitialized) openPage(); else Module.onRuntimeInitialized = openPage;
})();
