#!/usr/bin/python3
"""Prints an activation token of the Wayland compositor at $WAYLAND_DISPLAY,
as a desktop's launcher asks for one before it starts a program: the
xdg_activation_v1 protocol's get_activation_token and commit, then the done
event. libwayland-client through ctypes; the two interfaces of the protocol
(staging/xdg-activation/xdg-activation-v1.xml) are described here as the
protocol's scanner would write them.
"""
import ctypes
import sys

wl = ctypes.CDLL("libwayland-client.so.0")


class Message(ctypes.Structure):
    pass


class Interface(ctypes.Structure):
    pass


Message._fields_ = [("name", ctypes.c_char_p), ("signature", ctypes.c_char_p),
                    ("types", ctypes.POINTER(ctypes.POINTER(Interface)))]
Interface._fields_ = [("name", ctypes.c_char_p), ("version", ctypes.c_int),
                      ("method_count", ctypes.c_int), ("methods", ctypes.POINTER(Message)),
                      ("event_count", ctypes.c_int), ("events", ctypes.POINTER(Message))]


def types(*interfaces):
    arr = (ctypes.POINTER(Interface) * len(interfaces))()
    for i, iface in enumerate(interfaces):
        arr[i] = ctypes.pointer(iface) if iface is not None else None
    return arr


def messages(*entries):
    arr = (Message * len(entries))()
    for i, (name, signature, t) in enumerate(entries):
        arr[i] = Message(name, signature, t)
    return arr


surface = Interface.in_dll(wl, "wl_surface_interface")
seat = Interface.in_dll(wl, "wl_seat_interface")
registry_iface = Interface.in_dll(wl, "wl_registry_interface")
token_iface = Interface()
activation_iface = Interface()
keep = []  # the arrays the interfaces point into
t = types(None, seat)
keep.append(t)
token_methods = messages((b"set_serial", b"uo", t), (b"set_app_id", b"s", types(None)),
                         (b"set_surface", b"o", types(surface)), (b"commit", b"", None), (b"destroy", b"", None))
token_events = messages((b"done", b"s", types(None)))
keep += [token_methods, token_events]
token_iface.name, token_iface.version = b"xdg_activation_token_v1", 1
token_iface.method_count, token_iface.methods = 5, token_methods
token_iface.event_count, token_iface.events = 1, token_events
t2 = types(token_iface)
t3 = types(None, surface)
activation_methods = messages((b"destroy", b"", None), (b"get_activation_token", b"n", t2),
                              (b"activate", b"so", t3))
keep += [t2, t3, activation_methods]
activation_iface.name, activation_iface.version = b"xdg_activation_v1", 1
activation_iface.method_count, activation_iface.methods = 3, activation_methods

wl.wl_display_connect.restype = ctypes.c_void_p
wl.wl_display_connect.argtypes = [ctypes.c_char_p]
wl.wl_display_roundtrip.argtypes = [ctypes.c_void_p]
wl.wl_display_disconnect.argtypes = [ctypes.c_void_p]
wl.wl_proxy_marshal_flags.restype = ctypes.c_void_p
wl.wl_proxy_add_listener.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
wl.wl_proxy_get_version.argtypes = [ctypes.c_void_p]
wl.wl_proxy_get_version.restype = ctypes.c_uint32

GLOBAL = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32, ctypes.c_char_p, ctypes.c_uint32)
GLOBAL_REMOVE = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint32)
DONE = ctypes.CFUNCTYPE(None, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_char_p)

found = {}
token = []


def on_global(data, registry, name, interface, version):
    if interface == b"xdg_activation_v1":
        found["name"] = name


def on_done(data, proxy, value):
    token.append(value.decode())


# The C callbacks live as long as the program.
on_global_c, on_remove_c, on_done_c = GLOBAL(on_global), GLOBAL_REMOVE(lambda *a: None), DONE(on_done)


def main():
    display = wl.wl_display_connect(None)
    if not display:
        print("no Wayland display", file=sys.stderr)
        return 1
    p = ctypes.c_void_p
    # wl_display.get_registry (opcode 1)
    registry = wl.wl_proxy_marshal_flags(p(display), 1, ctypes.byref(registry_iface), 1, 0, None)
    listener = (ctypes.c_void_p * 2)(ctypes.cast(on_global_c, ctypes.c_void_p),
                                     ctypes.cast(on_remove_c, ctypes.c_void_p))
    wl.wl_proxy_add_listener(registry, listener, None)
    wl.wl_display_roundtrip(display)
    if "name" not in found:
        print("the compositor has no xdg_activation_v1", file=sys.stderr)
        return 1
    # wl_registry.bind (opcode 0, "usun")
    activation = wl.wl_proxy_marshal_flags(p(registry), 0, ctypes.byref(activation_iface), 1, 0,
                                           ctypes.c_uint32(found["name"]), ctypes.c_char_p(b"xdg_activation_v1"),
                                           ctypes.c_uint32(1), None)
    # xdg_activation_v1.get_activation_token (opcode 1), then commit (opcode 3)
    tok = wl.wl_proxy_marshal_flags(p(activation), 1, ctypes.byref(token_iface), 1, 0, None)
    done = (ctypes.c_void_p * 1)(ctypes.cast(on_done_c, ctypes.c_void_p))
    wl.wl_proxy_add_listener(tok, done, None)
    wl.wl_proxy_marshal_flags(p(tok), 3, None, 1, 0)
    for _ in range(10):
        if token:
            break
        wl.wl_display_roundtrip(display)
    wl.wl_display_disconnect(display)
    if not token:
        print("no token", file=sys.stderr)
        return 1
    print(token[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())
