#!/usr/bin/python3
"""The running program as a screen reader hears it: over the real AT-SPI bus, the main window's
controls by role and name, "Start" chosen through the bridge as Orca would, and what changes;
the traced molecule, and the measurement window, opened from its menu the same way."""
import re
import subprocess
import sys
import time

import pyatspi

from accessible_program import application, check, controls

PROGRAM = sys.argv[1]


program = subprocess.Popen([PROGRAM])
try:
    found = controls(application(), {})
    vessel = found[("image", "Naczynie z gazami")]
    speeds = found[("image", "Rozkład prędkości")]
    red = found[("progress bar", "Udział czerwonego gazu w lewej połowie naczynia")]
    yellow = found[("progress bar", "Udział żółtego gazu w lewej połowie naczynia")]
    temperature = found[("scroll bar", "Temperatura")]
    clock = found[("label", "Czas")]
    start = found[("menu item", "Start")]
    quit_item = found[("menu item", "Koniec")]

    check(vessel.description.startswith("Przegroda stoi."), vessel.description)
    check("krzywa ma szczyt" in speeds.description, speeds.description)
    check(red.queryValue().currentValue == 100 and yellow.queryValue().currentValue == 0,
          "gauges at start-up")
    value = temperature.queryValue()
    check((value.minimumValue, value.currentValue, value.maximumValue) == (2, 4, 8),
          "temperature range")
    check(clock.queryText().getText(0, -1) == "t=0", "clock at start-up")
    check(quit_item.queryAction().getKeyBinding(0) == "Ctrl+Q", "Koniec's key")
    decoration = [c for (role, name), c in found.items() if role == "image" and not name]
    check(decoration and all(not c.getState().contains(pyatspi.STATE_SHOWING)
                             for c in decoration), "the grey strips are not presented")

    start.queryAction().doAction(0)
    time.sleep(2.6)
    check(vessel.description.startswith("Przegroda usunięta."), vessel.description)
    seconds = clock.queryText().getText(0, -1)
    check(seconds.startswith("t=") and int(seconds[2:]) >= 1, seconds)
    share = red.queryValue().currentValue
    check(share < 100 and share + yellow.queryValue().currentValue == 100,
          f"gauges after Start: {share}")

    save = found[("menu item", "Zapisz pomiary…")]
    check(save.queryAction().getKeyBinding(0) == "Ctrl+S", "Zapisz pomiary's key")
    check(found[("menu item", "Krok")].queryAction().getKeyBinding(0) == ".", "Krok's key")
    found[("menu item", "Śledzona cząsteczka")].queryAction().doAction(0)
    time.sleep(1.2)
    check("Śledzona cząsteczka: czerwona nr " in vessel.description, vessel.description)
    found[("menu item", "Wykres mieszania")].queryAction().doAction(0)
    time.sleep(1.5)
    # a window of its own, which a screen reader announces as one
    windows = [(child.getRoleName(), child.name) for child in application()]
    check(("dialog", "Pomiary mieszania") in windows, windows)
    window = controls(application(), {})
    plot = window[("image", "Wykres mieszania gazów")]
    check(re.match(r"Przebieg 1 \(T = 4, N, ziarno \d+\) trwał ", plot.description), plot.description)
    table = window[("table", "Czasy mieszania")].queryTable()
    check((table.nRows, table.nColumns) == (1, 7), f"{table.nRows} x {table.nColumns}")
    check(table.getColumnHeader(0).name == "Przebieg", table.getColumnHeader(0).name)
    check(table.getAccessibleAt(0, 1).name == "4", "the run's temperature")
    check(("label", "Zderzenia z cząsteczkami") in window, "the traced molecule's numbers")
    print("1 passed, 0 failed")
finally:
    program.terminate()
    program.wait()
