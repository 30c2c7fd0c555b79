#!/usr/bin/python3
"""What the end-to-end test of the Linux window needs from the desktop:

  desktop.py page CAL MONTH YEAR [SECONDS]
      reads the window's page through AT-SPI, as a screen reader does, until it
      equals `CAL --json MONTH YEAR` (exit 0) or the time runs out (exit 1,
      with the difference);
  desktop.py close WINDOW
      asks a window to close as a window manager's close box does: the
      WM_DELETE_WINDOW message of the ICCCM, sent with Xlib.
  desktop.py sni PID activate | menu | click LABEL
      does over D-Bus what a StatusNotifierItem host does with the tray icon
      of process PID: a click on the icon (Activate), the menu's visible
      items, one per line (AboutToShow, then GetLayout of
      com.canonical.dbusmenu), or a click on the item whose label, without
      its mnemonic, begins with LABEL (Event "clicked").
"""
import ctypes
import json
import subprocess
import sys
import time


def read_page():
    """The heading and the 42 cells of the running velmora, or None."""
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "velmora":
            continue
        found = {}

        def walk(node, depth=0):
            if node is None or depth > 12:
                return
            desc = node.description
            if desc == "lblHead" or desc.startswith("btnDay"):
                states = node.getState()
                found[desc] = (node.name, states.contains(pyatspi.STATE_SHOWING))
            for child in node:
                walk(child, depth + 1)

        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                walk(window)
        if "lblHead" not in found:
            return None
        cells = []
        for n in range(42):
            name, showing = found.get("btnDay%02d" % n, ("", False))
            cells.append({"button": n, "visible": showing, "caption": name if showing else ""})
        return {"heading": found["lblHead"][0], "cells": cells}
    return None


def page(cal, month, year, seconds=10.0):
    expected = json.loads(subprocess.run([cal, "--json", month, year], check=True,
                                         capture_output=True, text=True).stdout)
    deadline = time.monotonic() + float(seconds)
    got = None
    while time.monotonic() < deadline:
        try:
            got = read_page()
        except Exception as e:  # the bus or the tree changing under the walk
            got = {"error": str(e)}
        if got == expected:
            return 0
        time.sleep(0.05)
    print("page %s/%s: expected %s\n  read %s" % (month, year, json.dumps(expected, ensure_ascii=False),
                                                  json.dumps(got, ensure_ascii=False)))
    return 1


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def close(window):
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        return 1
    ev = ClientMessage()
    ev.type = 33  # ClientMessage
    ev.window = int(window)
    ev.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
    ev.format = 32
    ev.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
    ev.data[1] = 0  # CurrentTime
    ok = x.XSendEvent(d, int(window), 0, 0, ctypes.byref(ev))
    x.XFlush(d)
    x.XCloseDisplay(d)
    return 0 if ok else 1


def sni(pid, action, label=None):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def call(name, path, iface, method, args=None, reply=None):
        return bus.call_sync(name, path, iface, method, args, reply and GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, 5000, None).unpack()

    # The items the watcher knows, as "SERVICE/PATH" or "SERVICE"; ours is the
    # one whose connection belongs to process PID.
    items = call("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties",
                 "Get", GLib.Variant("(ss)", ("org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems")))[0]
    item = path = None
    for entry in items:
        service, slash, rest = entry.partition("/")
        owner = call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "GetConnectionUnixProcessID", GLib.Variant("(s)", (service,)))[0]
        if str(owner) == str(pid):
            item, path = service, slash + rest if slash else "/StatusNotifierItem"
    if item is None:
        print("no StatusNotifierItem of process %s among %s" % (pid, items))
        return 1
    if action == "activate":
        call(item, path, "org.kde.StatusNotifierItem", "Activate", GLib.Variant("(ii)", (0, 0)))
        return 0
    menu = "com.canonical.dbusmenu"
    menu_path = call(item, path, "org.freedesktop.DBus.Properties", "Get",
                     GLib.Variant("(ss)", ("org.kde.StatusNotifierItem", "Menu")))[0]
    call(item, menu_path, menu, "AboutToShow", GLib.Variant("(i)", (0,)))
    _, (_, _, children) = call(item, menu_path, menu, "GetLayout", GLib.Variant("(iias)", (0, -1, [])))
    items = [(c[0], c[1].get("label", "").replace("_", "")) for c in children
             if c[1].get("visible", True) and c[1].get("type") != "separator"]
    if action == "menu":
        for _, text in items:
            print(text)
        return 0
    for ident, text in items:
        if label and text.startswith(label):
            call(item, menu_path, menu, "Event",
                 GLib.Variant("(isvu)", (ident, "clicked", GLib.Variant("i", 0), 0)))
            return 0
    print("no item %s in %s" % (label, [t for _, t in items]))
    return 1


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "sni":
        sys.exit(sni(*sys.argv[2:5]))
    if len(sys.argv) >= 5 and sys.argv[1] == "page":
        sys.exit(page(*sys.argv[2:6]))
    if len(sys.argv) == 3 and sys.argv[1] == "close":
        sys.exit(close(sys.argv[2]))
    sys.exit(__doc__)
