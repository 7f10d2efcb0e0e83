#!/usr/bin/python3
"""What a screen reader hears of every window, read through AT-SPI as Orca reads it.

Run inside a private D-Bus session (run-check.sh does so):
  walk.py PROGRAM BUILD_DIR [--dump] [--write-table]
Starts a virtual display, the accessibility bus and PROGRAM (tests/reader/ScreenReaderWindows.cpp),
which opens every window on the demo archive and lists its widgets by the number the bridge puts at
the end of each object's path. Then walks the program's accessible tree and judges each control a
person can reach (it takes the focus, it is a grid or it is a progress bar) by what the bridge sends:
  - heard: its role, the name a screen reader says and its description are those of its line in
    spoken-names.txt, the table of what a person reads in each window; a control the table lacks,
    and a line of the table no control answers, are faults too. --write-table writes the table
    anew from what was heard (read the change before keeping it);
  - alike: no two controls of one window are said by one name, unless same-names.txt lists them
    with the reason (the same caption for the same purpose); a tab list is said by its current
    page, as a drop-down list by its entry, and is left out;
  - padded: no name starts or ends with a blank;
  - nameless: no name; a drop-down list, whose name on Linux is its current entry, is named only
    through its "labelled by" relation;
  - code-named: said by its control name, unless that is the caption it shows;
  - title-named: said by its window's title while a caption stands just above it, or, for a grid,
    while captions head its columns; two draw bars of one window are never both said by its title;
  - a draw bar says what it is by its name and the draw shown by its description, and the
    description follows a move;
  - the editor's number boxes say wheel and position ("Bari, 1" .. "Nazionale, 5");
  - a grid with header rows gives them as column headers, trimmed, and not as data rows.
Prints the three counts and every fault, and exits 1 on any fault.
"""
import ctypes
import json
import os
import re
import select
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30.0  # seconds for each thing awaited: the display, the bus, the program, a change
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "spoken-names.txt")
SAME_NAMES = os.path.join(HERE, "same-names.txt")
SEPARATOR = " | "
WHEELS = ["Bari", "Cagliari", "Firenze", "Genova", "Milano", "Napoli", "Palermo", "Roma", "Torino",
          "Venezia", "Nazionale"]
DRAW_TEXT = re.compile(r"\d{1,2}/\d{1,2}/\d{4}")


def poll(what, check, timeout=TIMEOUT, step=0.05):
    """check()'s first true answer, asked again until timeout runs out."""
    deadline = time.monotonic() + timeout
    while True:
        answer = check()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise SystemExit("timed out waiting for " + what)
        time.sleep(step)


def display_answers(display):
    """Whether an X client connects to the display, as the program's toolkit will (libxcb)."""
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
    connection = xcb.xcb_connect(display.encode(), None)
    try:
        return connection and xcb.xcb_connection_has_error(connection) == 0
    finally:
        if connection:
            xcb.xcb_disconnect(connection)


def start_display(children, log):
    """A virtual display on a free number, as Xvfb reports it, once a client connects to it;
    one that takes no client is given up for another."""
    for _ in range(5):
        read_end, write_end = os.pipe()
        # -noreset: the server would start afresh when its last client leaves (the bus
        # launcher, which leaves its address on the root window, is the first), and refuse
        # the program connecting meanwhile.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24", "-nolisten",
                                 "tcp", "-noreset"], pass_fds=[write_end], stdout=log, stderr=log)
        children.append(xvfb)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            if not select.select([read_end], [], [], TIMEOUT)[0]:
                raise SystemExit("Xvfb did not start")
            chunk = os.read(read_end, 32)
            if not chunk:
                raise SystemExit("Xvfb did not start")
            number += chunk
        os.close(read_end)
        display = ":" + number.decode().strip()
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            if display_answers(display):
                return display
            time.sleep(0.05)
        sys.stderr.write("display %s takes no client: trying another\n" % display)
    raise SystemExit("no display took a client")


def session_has(name):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), None, Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def start_program(program, build, listing, children):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QV_BUILD_DIR=build)
    if env.get("ASAN_OPTIONS"):
        # Under the sanitizers (scripts/sanitize.sh): the keyboard library of the X platform
        # copies names of a given length with strndup, which the strict string check reads as
        # unterminated strings; every other check stays on.
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    proc = subprocess.Popen([program, build, listing], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env)
    children.append(proc)
    deadline = time.monotonic() + 4 * TIMEOUT  # every window opens and computes first
    line = b""
    while not line.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
            raise SystemExit("the program did not get ready")
        chunk = os.read(proc.stdout.fileno(), 1)
        if not chunk:
            raise SystemExit("the program stopped before it was ready (exit %s)" % proc.wait())
        line += chunk
    if line.strip() != b"READY":
        raise SystemExit("the program said %r" % line)
    return proc


class Walk:
    def __init__(self, pyatspi, listing, pid):
        self.a = pyatspi
        self.widgets = listing["widgets"]
        self.windows = {w["object"]: w for w in listing["windows"]}
        self.app = poll("the program on the accessibility bus", lambda: self.find_app(pid))
        self.nodes = {}  # widget number -> accessible
        self.collect(self.app)

    def find_app(self, pid):
        desktop = self.a.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    @staticmethod
    def number(acc):
        return acc.path.rsplit("/", 1)[-1]

    def collect(self, acc):
        """Every object of the tree, without going into the entries of drop-down lists and lists
        (the program's grids have no children: their cells are read through the table)."""
        stack = [acc]
        leaves = {self.a.ROLE_COMBO_BOX, self.a.ROLE_LIST, self.a.ROLE_TREE, self.a.ROLE_PAGE_TAB_LIST}
        while stack:
            node = stack.pop()
            number = self.number(node)
            if number in self.nodes:
                continue
            self.nodes[number] = node
            if node.getRole() in leaves:
                continue
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    stack.append(child)

    def judged(self):
        """The controls a person reaches, with what the program listed of them, window by window."""
        for number, info in sorted(self.widgets.items(), key=lambda item: item[1]["order"]):
            if not info.get("reachable"):
                continue
            node = self.nodes.get(number)
            if node is None:
                yield number, info, None
                continue
            states = node.getState()
            if (node.getRole() in (self.a.ROLE_TABLE, self.a.ROLE_PROGRESS_BAR)
                    or states.contains(self.a.STATE_FOCUSABLE)):
                yield number, info, node


def labelled_by(pyatspi, node, holders_too=True):
    """The names of the labels node is labelled by. A group box that holds the control is
    one of them on Linux; a screen reader says it as the group the control stands in, not
    as the control's name, and holders_too=False leaves it out."""
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and (holders_too or not holds(target, node)):
                    names.append(target.name)
    return names


def holds(outer, node):
    """Whether outer is one of the objects that hold node."""
    parent = node.parent
    for _ in range(64):
        if parent is None:
            return False
        if parent.path == outer.path:
            return True
        parent = parent.parent
    return False


def spoken_name(pyatspi, node, info):
    """The name a screen reader says, as Orca picks it: the label the control is labelled
    by, else its own name. A drop-down list's own name is its current entry on Linux: it is
    a name only when it is not that entry."""
    labels = [n for n in labelled_by(pyatspi, node, holders_too=False) if n.strip()]
    if labels:
        return labels[0]
    if node.getRole() == pyatspi.ROLE_COMBO_BOX and node.name == info.get("value", ""):
        return ""
    return node.name


def extents(pyatspi, node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    dump = "--dump" in sys.argv
    write_table = "--write-table" in sys.argv
    if len(args) != 2:
        raise SystemExit(__doc__)
    program, build = args
    children = []
    started = time.monotonic()
    log = tempfile.TemporaryFile()
    faults = []
    try:
        os.environ["DISPLAY"] = start_display(children, log)
        children.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                                         stderr=subprocess.DEVNULL))
        poll("the accessibility bus", lambda: session_has("org.a11y.Bus"))
        with tempfile.TemporaryDirectory() as tmp:
            listing_path = os.path.join(tmp, "widgets.json")
            proc = start_program(program, build, listing_path, children)
            with open(listing_path, encoding="utf-8") as f:
                listing = json.load(f)
            import pyatspi
            walk = Walk(pyatspi, listing, proc.pid)
            faults = judge(pyatspi, walk, dump, write_table)
    except SystemExit:
        log.seek(0)
        sys.stderr.write(log.read().decode(errors="replace"))
        raise
    finally:
        # The program ends when its input closes; the display and the bus are ended.
        for child in reversed(children):
            if child.stdin:
                child.stdin.close()
            else:
                child.terminate()
            try:
                child.wait(timeout=TIMEOUT)
            except subprocess.TimeoutExpired:
                child.kill()
                child.wait()
            if child.stdin and child.returncode != 0:
                # A sanitizer's report, or a crash on the way out.
                faults.append("the program ended with %d" % child.returncode)
    print("walked in %.1f s" % (time.monotonic() - started))
    for f in faults:
        print("FAULT " + f)
    sys.exit(1 if faults else 0)


def is_caption(pyatspi, label):
    """A label that reads as a caption: some words, not a value (a number, a date) nor a
    control a person clicks."""
    text = label.name.strip()
    return (label.getRole() == pyatspi.ROLE_LABEL and re.search(r"[^\W\d_]", text) is not None
            and not re.match(r"\d", text) and not label.getState().contains(pyatspi.STATE_FOCUSABLE))


def caption_above(pyatspi, walk, info, node):
    """The text of a caption shown just above the control, starting where it starts, on its
    page of its window; a label with a list, a box or a toggle beside it names that one."""
    x, y, width, _ = extents(pyatspi, node)
    same_page = [(number, other) for number, other in walk.widgets.items()
                 if other["window"] == info["window"] and other["page"] == info["page"] and number in walk.nodes]
    for number, other in same_page:
        label = walk.nodes[number]
        if not other.get("shown") or not is_caption(pyatspi, label):
            continue
        lx, ly, lwidth, lheight = extents(pyatspi, label)
        if abs(lx - x) > 12 or not 0 <= y - (ly + lheight) <= 30:
            continue
        beside = False
        for control_number, control_info in same_page:
            control = walk.nodes[control_number]
            if not control_info.get("reachable") or control.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                continue
            cx, cy, _, cheight = extents(pyatspi, control)
            if lx + lwidth <= cx <= lx + lwidth + 40 and ly <= cy + cheight / 2 <= ly + lheight:
                beside = True
                break
        if not beside:
            return label.name
    return None


def column_captions(node):
    """The captions heading a grid's columns, as its column descriptions give them."""
    table = node.queryTable()
    return " ".join(t.strip() for t in (table.getColumnDescription(c) for c in range(table.nColumns))
                    if t.strip())


def draw_of(text):
    """The draw a bar's description shows: its leading number, when a date follows."""
    match = re.match(r"(\d+)\D", text or "")
    return int(match.group(1)) if match and DRAW_TEXT.search(text) else None


def check_draw_bar(pyatspi, where, node, faults):
    """A bar is named by what it is and describes the draw it shows, after a move too."""
    name = node.name
    if DRAW_TEXT.search(name) or re.match(r"\d", name):
        faults.append("%s is named by a draw: %r" % (where, name))
    value = node.queryValue()
    current = int(value.currentValue)
    if draw_of(node.description) != current:
        faults.append("%s shows draw %d but describes %r" % (where, current, node.description))
        return
    moved = current - 1 if current > value.minimumValue else current + 1
    value.currentValue = moved

    def followed():
        node.clearCache()
        return draw_of(node.description) == moved
    try:
        poll("the description of %s after a move" % where, followed, timeout=TIMEOUT / 2)
    except SystemExit:
        faults.append("%s moved to draw %d still describes %r" % (where, moved, node.description))
    if node.name != name:
        faults.append("%s changed its name on a move: %r to %r" % (where, name, node.name))


def check_headers(pyatspi, where, node, info, faults):
    """A grid's header rows are its column headers, trimmed, and none of its rows."""
    table = node.queryTable()
    if table.nRows != info["rows"] - info["fixedRows"]:
        faults.append("%s has %d rows for %d below its headers" % (where, table.nRows,
                                                                   info["rows"] - info["fixedRows"]))
    if table.nRows == 0:
        # The bridge finds a column's header through the column's first cell: a grid with
        # no rows yet has its captions read as the columns' descriptions.
        for column in range(table.nColumns):
            text = table.getColumnDescription(column)
            if text != text.strip():
                faults.append("%s column %d description %r is padded" % (where, column, text))
                break
        return False
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        if header is None:
            faults.append("%s has no header for column %d" % (where, column))
            break
        if header.name != header.name.strip():
            faults.append("%s column %d header %r is padded" % (where, column, header.name))
            break
    return True


def control_keys(controls):
    """A key for each control, unique in its window: its control name, with the caption of its
    tab page, then of every page it stands on, then the names of what holds it, where another
    control of the window has the same name ("Elenco/Fg1", "SSTab4/qt_tabwidget_tabbar")."""
    def key(info, tier):
        pages, holders = info.get("pages", []), info.get("holders", [])
        parts = [[], pages[-1:], pages, pages + holders[:1], pages + holders[::-1]][tier]
        return "/".join(parts + [info["object"] or info["class"]])

    tiers = {number: 0 for number in controls}
    while True:
        seen = {}
        for number, info in controls.items():
            seen.setdefault((info["window"], key(info, tiers[number])), []).append(number)
        clashes = [numbers for numbers in seen.values() if len(numbers) > 1]
        raised = False
        for numbers in clashes:
            for number in numbers:
                if tiers[number] < 4:
                    tiers[number] += 1
                    raised = True
        if not raised:
            break
    keys = {}
    for (window, k), numbers in seen.items():
        for i, number in enumerate(numbers):
            keys[number] = k if len(numbers) == 1 else "%s#%d" % (k, i + 1)
    return keys


def table_line(window, key, role, name, description):
    fields = [window, key, role, name] + ([description] if description else [])
    return SEPARATOR.join(fields)


def read_rows(path, fields):
    """The lines of a table, split into fields, without blank lines and # comments."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                rows.append(line.split(SEPARATOR, fields - 1))
    return rows


def compare_with_table(heard, faults):
    """Faults for every control heard otherwise than its line of the table says, and a
    diff of the lines, the table's (-) above what was heard (+)."""
    expected = {}
    for row in read_rows(TABLE, 5):
        expected[(row[0], row[1])] = SEPARATOR.join(row)
    got = {(line.split(SEPARATOR)[0], line.split(SEPARATOR)[1]): line for line in heard}
    diff = []
    for where in list(expected) + [k for k in got if k not in expected]:
        if expected.get(where) == got.get(where):
            continue
        if where not in got:
            faults.append("%s: %s is in the table but was not heard" % where)
        elif where not in expected:
            faults.append("%s: %s was heard but is not in the table" % where)
        else:
            faults.append("%s: %s is heard otherwise than the table says" % where)
        if where in expected:
            diff.append("- " + expected[where])
        if where in got:
            diff.append("+ " + got[where])
    if diff:
        print("What is heard differs from %s (- the table, + heard):" % os.path.relpath(TABLE, os.getcwd()))
        for line in diff:
            print("  " + line)


def check_same_names(pyatspi, heard_by_window, faults):
    """No two controls of one window are said by one name, unless the allow-list names them
    all with the reason."""
    allowed = {(row[0], row[1]): set(k.strip() for k in row[2].split(",")) for row in read_rows(SAME_NAMES, 4)}
    used = set()
    for window, controls in heard_by_window.items():
        by_name = {}
        for key, role, name, info in controls:
            if role != pyatspi.ROLE_PAGE_TAB_LIST and name.strip():
                pages = ["%s %s" % page for page in zip(info.get("tabControls", []), info.get("pages", []))]
                by_name.setdefault(name, []).append((key, pages))
        for name, shared in by_name.items():
            keys = [key for key, _ in shared]
            if len(keys) < 2:
                continue
            if allowed.get((window, name)) == set(keys):
                used.add((window, name))
                continue
            faults.append("%s: %s are all said %r" % (window, ", ".join(
                "%s (%s)" % (key, " > ".join(pages) or "no tab page") for key, pages in shared), name))
    for window, name in allowed:
        if (window, name) not in used:
            faults.append("%s: the allowed name %r is not shared by the controls %s" % (
                window, name, ", ".join(sorted(allowed[(window, name)]))))


def write_new_table(heard):
    """The table written anew from what was heard, its opening comments kept."""
    with open(TABLE, encoding="utf-8") as f:
        head = [line for line in f.read().split("\n") if line.startswith("#")]
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write("\n".join(head + heard) + "\n")
    print("wrote %d lines to %s" % (len(heard), TABLE))


def judge(pyatspi, walk, dump, write_table=False):
    faults = []
    counts = {"nameless": 0, "code-named": 0, "title-named": 0}
    judged = 0
    said_by_title = 0
    boxes = {}
    bars = []  # moved last: a move recomputes what the window shows
    tables = filled = 0
    titled = {}  # window -> grids and bars said by its title
    judged_controls = list(walk.judged())
    keys = control_keys({number: info for number, info, _ in judged_controls})
    heard = []  # lines of the table, as heard
    heard_by_window = {}
    for number, info, node in judged_controls:
        where = "%s: %s %s" % (info["window"], info["class"], keys[number])
        if node is None:
            faults.append(where + " is not on the accessibility bus")
            continue
        judged += 1
        name = spoken_name(pyatspi, node, info)
        window = walk.windows[info["window"]]
        role = node.getRole()
        if dump:
            print("%s | %s name=%r labelled=%r desc=%r (accessibleName %r)" % (
                where, node.getRoleName(), node.name, labelled_by(pyatspi, node), node.description,
                info.get("accessibleName")))
        role_name = node.getRoleName()
        heard.append(table_line(info["window"], keys[number], role_name, name, node.description))
        heard_by_window.setdefault(info["window"], []).append((keys[number], role, name, info))
        if name != name.strip():
            faults.append("%s is said with blanks around its name: %r" % (where, name))
        if SEPARATOR in name + node.description or "\n" in name + node.description:
            faults.append("%s is said with %r or a line break, which the table cannot hold" % (where, SEPARATOR))
        if not name.strip():
            counts["nameless"] += 1
            faults.append(where + " has no name")
        elif name == info["object"] and name != info["caption"]:
            counts["code-named"] += 1
            faults.append(where + " is said by its control name")
        elif name == window["title"]:
            said_by_title += 1
            if role == pyatspi.ROLE_SCROLL_BAR:
                titled.setdefault(info["window"], []).append(info["object"])
            headed = role == pyatspi.ROLE_TABLE and column_captions(node)
            above = caption_above(pyatspi, walk, info, node)
            if dump:
                print("SAID BY THE TITLE %s (caption above: %r)" % (where, above))
            if above or headed:
                counts["title-named"] += 1
                faults.append("%s is said by its window's title under the caption %r" % (where, above or headed))
        if role == pyatspi.ROLE_SCROLL_BAR:
            bars.append((where, node))
        if role == pyatspi.ROLE_TABLE and info.get("fixedRows"):
            tables += 1
            filled += check_headers(pyatspi, where, node, info, faults)
        box = re.fullmatch(r"txtin_(\d+)", info["object"])
        if box:
            k = int(box.group(1))
            boxes[k] = name
            expected = "%s, %d" % (WHEELS[(k - 1) // 5], (k - 1) % 5 + 1)
            if name != expected:
                faults.append("%s is said %r, not %r" % (where, name, expected))
    # What each control says is compared before the bars move: a move changes what they show.
    if write_table:
        write_new_table(heard)
    else:
        compare_with_table(heard, faults)
    check_same_names(pyatspi, heard_by_window, faults)
    for where, node in bars:
        check_draw_bar(pyatspi, where, node, faults)
    for window, shared in titled.items():
        if len(shared) > 1:
            faults.append("%s: the bars %s are all said by the window's title" % (window, ", ".join(shared)))
    if sorted(boxes) != list(range(1, 56)):
        faults.append("the editor shows %d number boxes, not 55" % len(boxes))
    print("judged %d controls in %d windows: %d draw bars, %d grids with header rows (%d with rows below "
          "them), %d number boxes" % (judged, len(walk.windows), len(bars), tables, filled, len(boxes)))
    print("said by their window's title: %d" % said_by_title)
    print("nameless %d, code-named %d, title-named %d" % (counts["nameless"], counts["code-named"],
                                                          counts["title-named"]))
    return faults


if __name__ == "__main__":
    main()
