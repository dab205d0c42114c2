"""A screen reader's view of Lumiko over AT-SPI (Debian's python3-pyatspi).

atspi_client.py tree LANG        lists the window's accessible tree, checks the names and
                                 roles of the controls for LANG ("en" or "pl")
atspi_client.py press NAME       invokes the press action of the button called NAME
atspi_client.py wait NAME TEXT   waits until the description of NAME starts with TEXT
atspi_client.py has NAME TEXT    waits until the description of NAME holds TEXT
atspi_client.py checked NAME     exits 0 when NAME is checked, 1 when it is not
atspi_client.py value NAME N     waits until the accessible value of NAME is N
atspi_client.py act NAME ACTION  invokes NAME's action ACTION (Increase, Decrease...)
atspi_client.py text NAME TEXT   waits until the text of the entry NAME is TEXT
atspi_client.py role NAME ROLE   checks that NAME has the role ROLE ("slider", "text"...)
atspi_client.py checkable NAME   exits 0 when NAME is said to be checkable, 3 when not
atspi_client.py alert TEXT BUTTON...
                                 waits for a showing alert or dialog called TEXT holding a
                                 button with a press action called each BUTTON
atspi_client.py no-alert SECONDS fails if an alert or dialog shows within SECONDS
atspi_client.py gone NAME        waits until nothing called NAME shows

Exits 0 when the checks pass, 1 with a message when they do not.
"""
import sys
import time

import pyatspi

# Each language's controls: name -> the roles it may have (Qt reports a button that can be
# checked as a toggle button).
EXPECTED = {
    "en": {
        "Torch": {"push button", "toggle button"},
        "Blink rate": {"push button"},
        "Light mode": {"push button"},
        "Hide menu": {"push button"},
        "Exit": {"push button"},
        "Lumiko's web site": {"push button"},
        "Show menu": {"push button"},
        "Colour palette": {"color chooser"},
        "Strobe": {"push button", "toggle button"},
        "Strobe rate": {"slider"},
        "Morse": {"push button"},
        "Morse message": {"text"},
    },
    "pl": {
        "Latarka": {"push button", "toggle button"},
        "Tempo migania": {"push button"},
        "Tryb światła": {"push button"},
        "Ukryj menu": {"push button"},
        "Wyjście": {"push button"},
        "Strona internetowa Lumiki": {"push button"},
        "Pokaż menu": {"push button"},
        "Paleta kolorów": {"color chooser"},
        "Stroboskop": {"push button", "toggle button"},
        "Częstotliwość stroboskopu": {"slider"},
        "Wiadomość Morse’a": {"text"},
    },
}
TIMEOUT_S = 20


def wait_for(what, find):
    """Polls find() until it returns something; fails after TIMEOUT_S."""
    end = time.monotonic() + TIMEOUT_S
    while True:
        try:
            found = find()
        except Exception:  # the application may not answer yet
            found = None
        if found:
            return found
        if time.monotonic() > end:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.1)


def application():
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "Lumiko":
                # The window and its controls, once the layout is there.
                if app.childCount > 0 and app[0].childCount > 0:
                    return app
        return None
    return wait_for("Lumiko on the accessibility bus", find)


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    states = node.getState()
    marks = [name for name, state in (("checked", pyatspi.STATE_CHECKED),
                                      ("checkable", pyatspi.STATE_CHECKABLE),
                                      ("showing", pyatspi.STATE_SHOWING))
             if states.contains(state)]
    return (f"[{node.getRoleName()}] name={node.name!r} description={node.description!r}"
            f" states={','.join(marks)}")


def find_named(name):
    def find():
        for node, _ in walk(application()):
            if node.name == name:
                return node
        return None
    return wait_for(f"a control called {name!r}", find)


def tree(lang):
    app = application()
    # The language's names take a moment: the layout binds before the phrases load.
    expected = EXPECTED[lang]
    first = next(iter(expected))
    find_named(first)
    seen = {}
    for node, depth in walk(app):
        print("  " * depth + describe(node))
        if node.name:
            seen[node.name] = node.getRoleName()
    failures = []
    for name, roles in expected.items():
        if name not in seen:
            failures.append(f"no control called {name!r}")
        elif seen[name] not in roles:
            failures.append(f"{name!r} is a {seen[name]}, not a {' or '.join(sorted(roles))}")
        else:
            action = find_named(name).queryAction() if "button" in seen[name] else None
            if action is not None and "Press" not in [action.getName(i)
                                                      for i in range(action.nActions)]:
                failures.append(f"{name!r} has no press action")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


def press(name):
    node = find_named(name)
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"{name!r} has no press action, only {names}")
    action.doAction(names.index("Press"))
    print(f"pressed {name!r}")
    return 0


def wait(name, text, anywhere=False):
    def told(node):
        return text in node.description if anywhere else node.description.startswith(text)
    node = wait_for(f"{name!r} to tell {text!r}",
                    lambda: (n := find_named(name)) and told(n) and n)
    print(describe(node))
    return 0


def has(name, text):
    return wait(name, text, anywhere=True)


def checked(name):
    return 0 if find_named(name).getState().contains(pyatspi.STATE_CHECKED) else 1


def value(name, expected):
    def find():
        node = find_named(name)
        return node if abs(node.queryValue().currentValue - float(expected)) < 0.01 else None
    node = wait_for(f"{name!r} to read {expected}", find)
    print(describe(node), "value", node.queryValue().currentValue)
    return 0


def act(name, wanted):
    action = find_named(name).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if wanted not in names:
        sys.exit(f"{name!r} has no {wanted} action, only {names}")
    action.doAction(names.index(wanted))
    print(f"{wanted} on {name!r}")
    return 0


def text(name, expected):
    def find():
        node = find_named(name)
        return node if node.queryText().getText(0, -1) == expected else None
    wait_for(f"{name!r} to hold {expected!r}", find)
    print(f"{name!r} holds {expected!r}")
    return 0


def role(name, wanted):
    got = find_named(name).getRoleName()
    if got != wanted:
        sys.exit(f"{name!r} is a {got}, not a {wanted}")
    return 0


def named(name):
    print(describe(find_named(name)))
    return 0


def checkable(name):
    """0: said to be checkable (the state, or a role that is); 3: the bridge says neither, as
    Qt 6.4's does for a button with Accessible.checkable, which leaves the checked state's
    following presses as what a screen reader can tell."""
    node = find_named(name)
    print(describe(node))
    if node.getState().contains(pyatspi.STATE_CHECKABLE):
        return 0
    if node.getRole() in {pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX}:
        return 0
    return 3


# Roles a question that interrupts the user may have.
ALERT_ROLES = {pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG}


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def alerts():
    return [node for node, _ in walk(application())
            if node.getRole() in ALERT_ROLES and showing(node)]


def alert(text, *buttons):
    node = wait_for(f"an alert called {text!r}",
                    lambda: next((n for n in alerts() if n.name == text), None))
    print(describe(node))
    failures = []
    inside = {n.name: n for n, _ in walk(node) if n is not node and n.name}
    for name in buttons:
        button = inside.get(name)
        if button is None:
            failures.append(f"no button called {name!r} in the alert, only {sorted(inside)}")
            continue
        print("  " + describe(button))
        if "button" not in button.getRoleName():
            failures.append(f"{name!r} is a {button.getRoleName()}, not a button")
            continue
        action = button.queryAction()
        if "Press" not in [action.getName(i) for i in range(action.nActions)]:
            failures.append(f"{name!r} has no press action")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


def no_alert(seconds):
    application()
    end = time.monotonic() + float(seconds)
    while time.monotonic() < end:
        try:
            shown = alerts()
        except Exception:  # a node gone while walked: looked at again
            shown = []
        if shown:
            print("FAIL: asked:", describe(shown[0]))
            return 1
        time.sleep(0.1)
    print(f"no alert in {seconds} s")
    return 0


def gone(name):
    def find():
        for node, _ in walk(application()):
            if node.name == name and showing(node):
                return None
        return True
    wait_for(f"{name!r} to go", find)
    print(f"{name!r} gone")
    return 0


def main(argv):
    command, *args = argv[1:]
    return {"tree": tree, "press": press, "wait": wait, "has": has,
            "checked": checked, "value": value, "act": act, "role": role, "text": text,
            "named": named, "checkable": checkable, "alert": alert,
            "no-alert": no_alert, "gone": gone}[command](*args)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
