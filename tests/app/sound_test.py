#!/usr/bin/python3
"""The gas heard end to end: the program plays into a real sound server while its commands are
chosen through the accessibility bus, and what reached the server's null sink is recorded and
checked: each gas's tone from its side before Start, the red one travelling to the middle as the
gases mix, the traced molecule's clicks, no gap while the gas moves or stands paused, and silence
once Dźwięk is off."""
import subprocess
import sys
import time

import numpy
import pyatspi

from accessible_program import application, check, controls

PROGRAM = sys.argv[1]
RATE = 48000


def record(seconds):
    """What the sound server played over the next `seconds`, as frames of two channels, -1..1."""
    raw = subprocess.run(["timeout", str(seconds), "parec", "-d", "test.monitor", "--raw",
                          "--format=s16le", f"--rate={RATE}", "--channels=2"],
                         capture_output=True, check=False).stdout
    return numpy.frombuffer(raw, dtype="<i2").reshape(-1, 2) / 32768.0


def silence(frames):
    """Whether nothing was played: the null sink gives no frames while nobody plays into it."""
    return len(frames) == 0 or numpy.abs(frames).max() == 0


def gaps(frames):
    """Runs of a millisecond or more of silence: the two tones cross zero together now and then
    (every 50 ms, 11 and 16.5 of their periods), for a frame, but only a gap is silent longer."""
    silent = numpy.concatenate(([0], numpy.abs(frames).max(axis=1) == 0, [0])).astype(int)
    edges = numpy.diff(silent)
    lengths = numpy.flatnonzero(edges == -1) - numpy.flatnonzero(edges == 1)
    return numpy.count_nonzero(lengths >= RATE // 1000)


def amplitude(frames, channel, frequency):
    """The amplitude of `frequency` in one channel, by a windowed Fourier transform."""
    signal = frames[:, channel]
    spectrum = numpy.abs(numpy.fft.rfft(signal * numpy.hanning(len(signal)))) * 4 / len(signal)
    bins = numpy.fft.rfftfreq(len(signal), 1 / RATE)
    near = numpy.abs(bins - frequency) < 3
    return spectrum[near].max()


def ear_ratio(frames, frequency):
    """How much louder `frequency` is in the left ear than in the right."""
    return amplitude(frames, 0, frequency) / amplitude(frames, 1, frequency)


program = subprocess.Popen([PROGRAM, "--seed", "4", "--temperature", "8"])
try:
    found = controls(application(), {})
    sound = found[("menu item", "Dźwięk")]
    check(sound.queryAction().getKeyBinding(0) == "D", "Dźwięk's key")
    check(not sound.getState().contains(pyatspi.STATE_CHECKED), "Dźwięk is off at start")
    check(silence(record(0.5)), "silence before Dźwięk")

    sound.queryAction().doAction(0)
    time.sleep(0.5)
    check(sound.getState().contains(pyatspi.STATE_CHECKED), "Dźwięk is on")
    before = record(2)[RATE // 4:]
    check(len(before) > RATE, f"recorded {len(before)} frames")
    check(gaps(before) == 0, "no gap while it plays")
    red, yellow = ear_ratio(before, 220), ear_ratio(before, 330)
    print(f"before Start: red left/right {red:.2f}, yellow {yellow:.2f}")
    check(red > 2 and yellow < 0.5, "each gas from its own side")
    check(amplitude(before, 0, 275) < 0.01, "no third pitch")

    found[("menu item", "Start")].queryAction().doAction(0)
    time.sleep(20)
    mixing = record(2)[RATE // 4:]
    moved = ear_ratio(mixing, 220)
    print(f"20 s after Start: red left/right {moved:.2f}")
    check(0.6 < moved < red - 0.5, "the red tone travels to the middle")

    found[("menu item", "Śledzona cząsteczka")].queryAction().doAction(0)
    time.sleep(0.5)
    traced = record(3)[RATE // 4:]
    steps = numpy.abs(numpy.diff(traced, axis=0)).max(axis=1)
    # a click's first samples jump further than the two tones ever do; its jumps lie within
    # its 6 ms, and the next click starts 12 ms on at the soonest
    jumps = numpy.flatnonzero(steps > 0.03)
    clicks = 0 if len(jumps) == 0 else 1 + numpy.count_nonzero(numpy.diff(jumps) > RATE // 100)
    print(f"clicks in 2.75 s of a traced molecule: {clicks}")
    check(clicks > 0, "the traced molecule's collisions click")

    # paused, no frame feeds the sound: it goes on steady, fed at the same pace
    found[("menu item", "Pauza")].queryAction().doAction(0)
    time.sleep(0.5)
    paused = record(2)[RATE // 4:]
    check(not silence(paused) and gaps(paused) == 0, "the sound goes on without a gap while paused")

    sound.queryAction().doAction(0)
    time.sleep(0.5)
    check(silence(record(0.5)), "silence once Dźwięk is off")
    print("the sound end to end: passed")
finally:
    program.terminate()
    program.wait()
