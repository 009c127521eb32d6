// The gas heard in the page: the core's samples played by an audio worklet, fed as the audio
// clock runs so that a kLeadFrames' worth is always queued, and a plot's line played once as a
// buffer. A browser that has no audio, or refuses to start it before a key or a click, is told
// of in the page, and the rest goes on.
/* global core */
/* exported soundPlayer */

// `numbers` as numbersByName gives them; `say(text)` tells the user something, null to take it
// back; `turnOff()` turns Dźwięk off in the core.
function soundPlayer(numbers, say, turnOff) {
  'use strict';

  const rate = numbers.sound.rate;
  const lead = numbers.sound.leadFrames;
  // how often the worklet is fed: a third of what it holds, so that a late feed is no gap
  const feedEvery = lead / rate * 1000 / 3;
  let context = null;
  let ready = null;  // the promise of the worklet's module loaded
  let gas = null;    // the worklet node, while the gas plays
  let feeder = null;
  let sent = 0;      // frames posted since the gas began

  function refused() {
    stop();
    turnOff();
    say(core.text('soundNoDevice'));
  }

  // the context, made at the first sound
  function audio() {
    if (context) return context;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context || !window.AudioWorkletNode) return null;
    try {
      context = new Context({ sampleRate: rate });
    } catch (error) {
      console.warn('Merenka w gazach: ' + error);
      return null;
    }
    ready = context.audioWorklet.addModule(
      'data:text/javascript,' + encodeURIComponent(PAGE_SOUND_WORKLET));
    // a context made on a key or a click starts by itself a moment later; one the browser holds
    // back until the user does something is still waiting after half a second, and is said to
    // be, until the next key or click starts it
    let waitingSaid = false;
    const resume = function () { context.resume(); };
    const waiting = setTimeout(function () {
      if (context.state === 'running') return;
      waitingSaid = true;
      say(core.text('soundWaitsForKey'));
      ['keydown', 'pointerdown'].forEach(function (type) {
        window.addEventListener(type, resume, true);
      });
    }, 500);
    context.addEventListener('statechange', function () {
      if (context.state !== 'running') return;
      clearTimeout(waiting);
      ['keydown', 'pointerdown'].forEach(function (type) {
        window.removeEventListener(type, resume, true);
      });
      if (waitingSaid) say(null);
      waitingSaid = false;
    });
    return context;
  }

  // posts what the device will play before the lead runs out
  function feed() {
    const due = Math.ceil(context.currentTime * rate) + lead - sent;
    if (due <= 0) return;
    const samples = core.renderSound(due);
    // handed over, not copied: the page keeps nothing of it
    gas.port.postMessage(samples, [samples.buffer]);
    sent += due;
  }

  function start() {
    if (!audio()) return refused();
    const playing = {};
    gas = playing;
    ready.then(function () {
      if (gas !== playing) return;  // turned off meanwhile
      gas = new AudioWorkletNode(context, 'merenka-gas',
                                 { numberOfInputs: 0, outputChannelCount: [2] });
      gas.connect(context.destination);
      sent = Math.ceil(context.currentTime * rate);
      feed();
      feeder = setInterval(feed, feedEvery);
    }, refused);
  }

  function stop() {
    clearInterval(feeder);
    feeder = null;
    if (gas && gas.disconnect) gas.disconnect();
    gas = null;
  }

  return {
    /// Plays the gas while `heard`, and stops it otherwise, with whatever was said of it.
    follow: function (heard) {
      if (heard === (gas !== null)) return;
      if (heard) {
        start();
      } else {
        stop();
        say(null);
      }
    },
    /// Plays the newest run's line of the plot once, or says there is none.
    playPlot: function () {
      const samples = core.plotSound(numbers.sound.plotFrames);
      if (!samples) return say(core.text('soundNoRun'));
      if (!audio()) return say(core.text('soundNoDevice'));
      const frames = samples.length / 2;
      const buffer = context.createBuffer(2, frames, rate);
      [0, 1].forEach(function (channel) {
        const data = new Float32Array(frames);
        for (let i = 0; i < frames; ++i) data[i] = samples[2 * i + channel];
        buffer.copyToChannel(data, channel);
      });
      const line = context.createBufferSource();
      line.buffer = buffer;
      line.connect(context.destination);
      line.start();
    },
  };
}
