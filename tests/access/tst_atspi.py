#!/usr/bin/python3
"""The real program read through the desktop's accessibility bus (AT-SPI), as
a screen reader reads it.

Starts a session bus, the accessibility bus launcher and registry, an Xvfb
display and Pelvan with accessibility on, each with a temporary HOME and
working folder; opens every window by keyboard (xdotool) and reads each
through Debian's AT-SPI client library: every control has a role and a name
saying what it is, no hidden control is on the bus, a chooser's value is its
text and not its name, and window titles are the captions. Then it types into
two choosers and presses "Generate Sentence" through the bus alone, and reads
the sentence back from the output. Every process it starts it also ends.

    tst_atspi.py PROGRAM [--dump]   (--dump prints each window's tree)
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PROGRAM = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ""
DUMP = "--dump" in sys.argv
# The display numbers this test may take: far from the usual ones and from
# the end-to-end tests' (:400 up), spread by process id so parallel runs do
# not meet.
DISPLAYS = range(1000 + os.getpid() % 500, 1000 + os.getpid() % 500 + 40)
PATIENCE = 20.0  # seconds any one wait may take

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def wait_for(what, predicate, seconds=PATIENCE):
    """Polls `predicate` until it gives a true value, at most `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        if GLib is not None:  # the bus's events arrive through the main loop
            while GLib.MainContext.default().iteration(False):
                pass
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("waited %.0f s for %s" % (seconds, what))
        time.sleep(0.1)


class Processes:
    """Every process the test starts, each in a group of its own so that
    what it starts in turn (the accessibility bus) ends with it."""

    def __init__(self):
        self.started = []

    def start(self, name, args, env, cwd=None, **more):
        process = subprocess.Popen(args, env=env, cwd=cwd, start_new_session=True,
                                   stdin=subprocess.DEVNULL, **more)
        self.started.append((name, process))
        return process

    def stop(self, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            pass
        try:  # the group's other members, and the leader if SIGTERM was not enough
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait(timeout=5)

    def stop_all(self):
        for _, process in reversed(self.started):
            self.stop(process)
        self.started.clear()


def run(args, env, seconds=10.0):
    """Runs a short command; its output, or None when it failed or hung."""
    try:
        done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=seconds)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout if done.returncode == 0 else None


def write(path, text):
    with open(path, "wb") as f:
        f.write(text.encode("latin-1"))


def prepare(root):
    """The folders of one writer: a working folder with two word lists."""
    for folder in ("home", "runtime", "work", "config", "fresh", "backup", "elsewhere"):
        os.mkdir(os.path.join(root, folder))
    os.chmod(os.path.join(root, "runtime"), 0o700)
    work = os.path.join(root, "work")
    write(os.path.join(root, "config", "pelvan.ini"),
          "[Paths]\r\nMain Path=%s\r\nBackup=%s\r\nTraits=%s\r\nPage=Characters\r\n"
          % (work, os.path.join(root, "backup"), os.path.join(work, "trait.obj")))
    write(os.path.join(work, "listlist.txt"), "colours\r\nanimals\r\n")
    write(os.path.join(work, "colours.use"), "red\r\n")
    write(os.path.join(work, "animals.use"), "otter\r\n")
    write(os.path.join(work, "trait.obj"), "brave\r\n")
    # Two characters, so that the notebook can sort them into the tree.
    write(os.path.join(work, "char.obj"), "".join(
        "#%s\r\n%s%s\r\n" % (name, "-\r\n" * 8, notes) + end
        for name, notes, end in (("Anna Smith", "first", "#\r\n"),
                                 ("Bob Jones", "second", "##\r\n"))))


def start_display(processes, env):
    """An Xvfb server on the first free display of DISPLAYS."""
    for number in DISPLAYS:
        if os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = processes.start("Xvfb", ["Xvfb", ":%d" % number, "-screen", "0", "1280x1024x24",
                                          "-nolisten", "tcp"], env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the X display :%d" % number,
                     lambda: server.poll() is not None
                     or os.path.exists("/tmp/.X11-unix/X%d" % number))
        except TimeoutError:
            processes.stop(server)
            continue
        if server.poll() is None:
            return ":%d" % number
    raise RuntimeError("no free X display among :%d to :%d" % (DISPLAYS[0], DISPLAYS[-1]))


def start_buses(processes, root, env):
    """A session bus, the accessibility bus (the launcher's) and the registry
    on it; gives the accessibility bus's address."""
    socket = os.path.join(root, "session-bus")
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket
    # A session bus that starts no service on its own: the launcher is ours.
    config = os.path.join(root, "session-bus.conf")
    write(config, "<busconfig><type>session</type><listen>unix:path=%s</listen>"
          "<policy context='default'><allow send_destination='*' eavesdrop='true'/>"
          "<allow eavesdrop='true'/><allow own='*'/></policy></busconfig>" % socket)
    processes.start("dbus-daemon", ["dbus-daemon", "--nofork", "--config-file=" + config], env)
    wait_for("the session bus", lambda: os.path.exists(socket))
    processes.start("at-spi-bus-launcher",
                    ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
    launcher = ["dbus-send", "--session", "--print-reply=literal",
                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"]
    wait_for("the accessibility bus launcher", lambda: "true" in (run(launcher, env, 5.0) or ""))
    ask = ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
           "/org/a11y/bus", "org.a11y.Bus.GetAddress"]
    address = wait_for("the accessibility bus",
                       lambda: (run(ask, env, 5.0) or "").strip()).split(",")[0]
    env["AT_SPI_BUS_ADDRESS"] = address
    processes.start("at-spi2-registryd", ["/usr/libexec/at-spi2-registryd"], env)
    owner = ["dbus-send", "--bus=" + address, "--print-reply=literal",
             "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.atspi.Registry"]
    wait_for("the registry", lambda: "true" in (run(owner, env, 5.0) or ""))
    return address


# ---------------------------------------------------------------------------
# Reading the bus

Atspi = None  # imported once the buses' addresses are in the environment
GLib = None
focused = [None]  # the object that last took the focus, as the bus announced it


def on_focus(event):
    if event.detail1:
        focused[0] = event.source


# Roles a writer acts on or reads: each needs a name saying what it is.
NAMED_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "password text", "spin button", "list", "tree", "tree table", "table",
    "page tab", "menu item", "check menu item", "radio menu item", "slider",
    "progress bar", "list item", "dial",
}


# Controls that are never hidden in a window a writer reads.
NEVER_HIDDEN_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "spin button", "tree", "tree table", "table", "progress bar", "slider",
}


def hidden_control(node):
    parent = node.get_parent()
    if parent is not None and parent.get_role_name() in ("layered pane", "page tab list"):
        return False
    return node.get_role_name() in NEVER_HIDDEN_ROLES


def has(node, state):
    return node.get_state_set().contains(state)


def children(node):
    try:
        return [node.get_child_at_index(i) for i in range(node.get_child_count())]
    except Exception:  # a child that went away while it was read
        return []


def offers(node, interface):
    return interface in node.get_interfaces()


def text_of(node):
    if not offers(node, "Text"):
        return None
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def walk(node, depth=0):
    """Yields (depth, node) for the node and everything below it."""
    yield depth, node
    if depth < 40:
        for child in children(node):
            if child is not None:
                yield from walk(child, depth + 1)


def line_of(node):
    name = node.get_name()
    value = ""
    if node.get_role_name() in ("text", "entry"):
        value = " = %r" % text_of(node)
    hidden = "" if has(node, Atspi.StateType.VISIBLE) else " (hidden)"
    description = node.get_description()
    about = " -- %s" % description if description else ""
    return "%s %r%s%s%s" % (node.get_role_name(), name, value, about, hidden)


def shown_tree(node, depth=0):
    """Yields (depth, node) for the node and what is below it, not looking
    inside a hidden node (a closed menu, a page behind the one in front)."""
    yield depth, node
    if depth < 40 and (depth == 0 or has(node, Atspi.StateType.VISIBLE)):
        for child in children(node):
            if child is not None:
                yield from shown_tree(child, depth + 1)


def dump(frame):
    print("== %s" % frame.get_name())
    for depth, node in shown_tree(frame):
        print("  " * depth + line_of(node))


def where(frame, node):
    return "%s: %s" % (frame.get_name(), line_of(node))


def check_window(frame):
    """Every control of a shown window: a role, a name saying what it is, a
    chooser's text as its value only; nothing hidden on the bus."""
    if DUMP:
        dump(frame)
    for depth, node in shown_tree(frame):
        role = node.get_role_name()
        name = (node.get_name() or "").strip()
        if depth > 0 and not has(node, Atspi.StateType.VISIBLE):
            # Closed menus, a chooser's closed list, scroll bars not needed,
            # the pages behind the one in front and a message shown only when
            # needed are hidden until they open; a hidden control a writer
            # acts on is announced beside the visible ones.
            if hidden_control(node):
                fail("hidden control exposed: " + where(frame, node))
            continue
        if not role or role == "unknown":
            # The notebook's resize corner is for the mouse alone: no focus,
            # nothing to say, and no role the bus has a word for.
            if name or has(node, Atspi.StateType.FOCUSABLE) or node.get_child_count():
                fail("no role: " + where(frame, node))
        if role in NAMED_ROLES and not any(c.isalnum() for c in name):
            fail("no name: " + where(frame, node))
        if role == "combo box":
            for entry in children(node):
                value = text_of(entry) if entry.get_role_name() == "text" else None
                if value and value.strip() and value == node.get_name():
                    fail("a chooser named by its text: " + where(frame, node))
        if role in ("text", "entry") and not offers(node, "Text"):
            fail("a text field without its text: " + where(frame, node))


def application(desktop_name="pelvan"):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and (app.get_name() or "").lower() == desktop_name:
            return app
    return None


def frames(app):
    return [w for w in children(app) if w is not None]


def shown_frames(app):
    return [w for w in frames(app) if has(w, Atspi.StateType.SHOWING)
            or has(w, Atspi.StateType.VISIBLE)]


def frame_named(app, title):
    for w in frames(app):
        if w.get_name() == title and has(w, Atspi.StateType.VISIBLE):
            return w
    return None


def find(node, role, name):
    for _, n in walk(node):
        if n.get_role_name() == role and n.get_name() == name:
            return n
    return None


# ---------------------------------------------------------------------------
# Driving by keyboard

class Keyboard:
    def __init__(self, env, app):
        self.env = env
        self.app = app

    def focus(self, title):
        ids = wait_for("a window titled %r" % title,
                       lambda: (run(["xdotool", "search", "--onlyvisible", "--name",
                                     "^%s$" % title.replace("*", "\\*")], self.env) or "").split())
        run(["xdotool", "windowfocus", "--sync", ids[-1]], self.env)
        # Keys go where the toolkit has the focus: wait until the bus says
        # the window is active.
        wait_for("%r to be active" % title, lambda: any(
            w.get_name() == title and has(w, Atspi.StateType.ACTIVE) for w in frames(self.app)))

    def keys(self, *keys):
        for key in keys:
            if run(["xdotool", "key", "--delay", "60", key], self.env) is None:
                raise RuntimeError("xdotool key %s failed" % key)
        time.sleep(0.2)


def wait_window(app, title):
    try:
        return wait_for("the window %r on the bus" % title, lambda: frame_named(app, title))
    except TimeoutError:
        raise TimeoutError("no window %r on the bus among %r" % (title, [
            (w.get_role_name(), w.get_name(), has(w, Atspi.StateType.VISIBLE))
            for w in frames(app)]))


def wait_gone(app, title):
    wait_for("the window %r to close" % title, lambda: frame_named(app, title) is None)


def shown_menu(app, what):
    """The popup menu open now. A menu of the menu bar is in its window's
    tree; a popup menu is a window of its own that the application does not
    list, found as the parent of the item with the focus."""
    def find_open():
        for frame in shown_frames(app):
            for _, node in walk(frame):
                if node.get_role_name() == "popup menu" and has(node, Atspi.StateType.SHOWING):
                    return node
        item = focused[0]
        if item is not None and item.get_role_name().endswith("menu item"):
            return item.get_parent()
        return None
    return wait_for("the %s menu" % what, find_open)


def check_menu(app, what):
    """The popup menu open now: its items named."""
    menu = shown_menu(app, what)
    if DUMP:
        dump(menu)
    for depth, node in walk(menu):
        if node.get_role_name().endswith("menu item") and not any(
                c.isalnum() for c in node.get_name()):
            fail("no name: %s menu: %s" % (what, line_of(node)))


def walk_windows(app, keyboard):
    main = "Pelvan - Brainstormer"
    check_window(wait_window(app, main))
    keyboard.focus(main)
    for key, what in (("alt+f", "File"), ("alt+e", "Edit"), ("alt+o", "Options"),
                      ("alt+h", "Help")):
        focused[0] = None
        keyboard.keys(key)
        check_menu(app, what)
        keyboard.keys("Escape", "Escape")

    # The Wordmaker beside the brainstormer.
    keyboard.keys("alt+w")
    check_window(wait_window(app, "Wordmaker"))
    keyboard.focus("Wordmaker")
    keyboard.keys("Escape")
    wait_gone(app, "Wordmaker")

    keyboard.focus(main)
    keyboard.keys("alt+o", "s")
    check_window(wait_window(app, "Setup"))
    keyboard.focus("Setup")
    keyboard.keys("Escape")
    wait_gone(app, "Setup")

    keyboard.focus(main)
    keyboard.keys("alt+h", "a")
    about = wait_for("the about box", lambda: [
        w for w in shown_frames(app) if w.get_name().startswith("About")])
    check_window(about[0])
    keyboard.focus(about[0].get_name())
    keyboard.keys("Escape")

    keyboard.focus(main)
    keyboard.keys("alt+o", "r")
    check_window(wait_window(app, "Research Index"))
    keyboard.focus("Research Index")
    keyboard.keys("alt+a")  # Add Group
    check_window(wait_window(app, "Research Group"))
    keyboard.focus("Research Group")
    keyboard.keys("Escape")
    wait_gone(app, "Research Group")
    keyboard.focus("Research Index")
    keyboard.keys("Escape")
    wait_gone(app, "Research Index")

    keyboard.focus(main)
    keyboard.keys("F1")
    help_window = wait_for("the help window", lambda: [
        w for w in shown_frames(app) if "Help" in w.get_name()])
    check_window(help_window[0])
    keyboard.focus(help_window[0].get_name())
    keyboard.keys("Escape")


def walk_notebook(app, keyboard):
    """The notebook, shown while the brainstormer is minimised behind it."""
    main = "Pelvan - Brainstormer"
    keyboard.focus(main)
    keyboard.keys("alt+o", "n")
    notebook = wait_window(app, "Notebook")
    if not any(w.get_name() == main for w in frames(app)):
        fail("the brainstorm window's title is gone from the bus behind the notebook: %r"
             % [(w.get_role_name(), w.get_name()) for w in frames(app)])
    keyboard.focus("Notebook")
    for page in range(6):
        check_window(notebook)
        keyboard.keys("ctrl+Tab")
    focused[0] = None
    keyboard.keys("Menu", "Down", "Up")  # the first item, announced as it takes the focus
    check_menu(app, "notebook's popup")
    keyboard.keys("Escape")
    # The popup's items chosen as a reader does: down to the item announced.
    for item, title in (("Edit Trait List", "Traits"), ("Sort Character", "Sort Character")):
        keyboard.focus("Notebook")
        focused[0] = None
        keyboard.keys("Menu")
        for _ in range(20):
            if focused[0] is not None and focused[0].get_name() == item:
                break
            keyboard.keys("Down")
            wait_for("a menu item's focus", lambda: focused[0] is not None)
        keyboard.keys("Return")
        check_window(wait_window(app, title))
        keyboard.focus(title)
        keyboard.keys("Escape")
        wait_gone(app, title)
    keyboard.focus("Notebook")
    # No search yet: F3 opens the find dialog.
    keyboard.keys("F3")
    check_window(wait_window(app, "Find..."))
    keyboard.focus("Find...")
    keyboard.keys("Escape")
    wait_gone(app, "Find...")


def press(button):
    """A button's press action, through the bus."""
    names = [Atspi.Action.get_action_name(button, i)
             for i in range(Atspi.Action.get_n_actions(button))]
    Atspi.Action.do_action(button, names.index("Press") if "Press" in names else 0)


def generate_through_the_bus(app):
    """Two choosers set and "Generate Sentence" pressed through the bus
    alone; the sentence read back from the output's text."""
    main = wait_window(app, "Pelvan - Brainstormer")
    for number, list_name in ((1, "colours"), (2, "animals")):
        chooser = find(main, "combo box", "Word list %d" % number)
        if chooser is None:
            fail("no chooser named 'Word list %d'" % number)
            return
        entry = [c for c in children(chooser) if offers(c, "EditableText")]
        if not entry or not Atspi.EditableText.set_text_contents(entry[0], list_name):
            fail("'Word list %d' takes no text through the bus" % number)
            return
    button = find(main, "push button", "Generate Sentence")
    if button is None:
        fail("no 'Generate Sentence' button")
        return
    press(button)
    output = find(main, "text", "Brainstorming")
    if output is None:
        fail("no output named 'Brainstorming'")
        return
    try:
        wait_for("the sentence in the output",
                 lambda: (text_of(output) or "").startswith("red otter "), 10.0)
    except TimeoutError:
        fail("the output reads %r, not the sentence 'red otter '" % text_of(output))


def main():
    global Atspi, GLib
    if not PROGRAM:
        print(__doc__)
        return 2
    processes = Processes()
    root = tempfile.mkdtemp(prefix="pelvan-atspi-")
    try:
        prepare(root)
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": os.path.join(root, "home"),
            "XDG_RUNTIME_DIR": os.path.join(root, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(root, "home", ".config"),
            "XDG_DATA_HOME": os.path.join(root, "home", ".local", "share"),
            "PELVAN_CONFIG_DIR": os.path.join(root, "config"),
            "LANG": "C.UTF-8",
        }
        env["DISPLAY"] = start_display(processes, env)
        start_buses(processes, root, env)
        # The client library reads the buses' addresses when first used.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                               "AT_SPI_BUS_ADDRESS")})
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi, GLib as glib
        Atspi, GLib = atspi, glib
        Atspi.init()
        listener = Atspi.EventListener.new(on_focus)
        listener.register("object:state-changed:focused")

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_ACCESSIBILITY="1")
        # Qt finds the accessibility bus through the session bus's launcher, as
        # on a desktop; given the address outright it would not register.
        del program_env["AT_SPI_BUS_ADDRESS"]
        pelvan = processes.start("pelvan", [PROGRAM], program_env,
                                 cwd=os.path.join(root, "elsewhere"))
        try:
            app = wait_for("Pelvan on the accessibility bus", lambda: application())
        except TimeoutError:
            names = [a.get_name() for a in children(Atspi.get_desktop(0)) if a is not None]
            raise TimeoutError("Pelvan is not on the accessibility bus (it holds %r; Pelvan %s)"
                               % (names, "runs" if pelvan.poll() is None else "ended"))
        keyboard = Keyboard(env, app)
        walk_windows(app, keyboard)
        generate_through_the_bus(app)
        walk_notebook(app, keyboard)
        if pelvan.poll() is not None:
            fail("Pelvan ended with status %d" % pelvan.returncode)
        processes.stop(pelvan)
        wait_for("Pelvan to leave the bus", lambda: application() is None)

        # A first run, without a configuration: the installer.
        first_run = dict(program_env, PELVAN_CONFIG_DIR=os.path.join(root, "fresh"))
        processes.start("pelvan (first run)", [PROGRAM], first_run,
                        cwd=os.path.join(root, "elsewhere"))
        app = wait_for("the installer on the accessibility bus", lambda: application())
        # Started from the build folder, the program has no installer file
        # beside it and says so first: a message box, read as any window and
        # answered through the bus.
        message = wait_window(app, "Pelvan")
        check_window(message)
        press(find(message, "push button", "OK"))
        check_window(wait_window(app, "Pelvan Install"))
    except (TimeoutError, RuntimeError) as error:
        fail(str(error))
    finally:
        processes.stop_all()
        shutil.rmtree(root, ignore_errors=True)
    print("%s" % ("FAILED" if failures else "PASSED"), flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
