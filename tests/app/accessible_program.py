"""The running program as assistive technology reaches it over the AT-SPI bus: found by its
name, its objects by role and name, and a check that ends the test with a message."""
import sys
import time

import pyatspi


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "merenka-w-gazach":
                return app
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def controls(node, found):
    """Every object below node, by (role, name); the first of each pair wins."""
    for child in node:
        if child is None:
            continue
        found.setdefault((child.getRoleName(), child.name), child)
        controls(child, found)
    return found


def check(condition, message):
    if not condition:
        print("FAILED:", message)
        sys.exit(1)
