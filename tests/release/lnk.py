#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk) from its bytes, as the Shell Link Binary
File Format (Microsoft's [MS-SHLLINK]) lays it out, and prints what the
installer sets, a line each:
  show=N      the ShellLinkHeader's ShowCommand (1 normal, 3 maximised,
              7 SW_SHOWMINNOACTIVE: "Run: Minimized")
  target=P    the LinkInfo's local base path and common path suffix
  workdir=P   the working directory (StringData), when there is one
Exits 1 with a message when the file is not a shell link."""
import struct
import sys

HEADER_SIZE = 0x4C
CLSID = bytes.fromhex("0114020000000000c000000000000046")
HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def cstring(data, at):
    end = data.index(b"\0", at)
    return data[at:end].decode("mbcs" if sys.platform == "win32" else "latin-1")


def main(path):
    data = open(path, "rb").read()
    if len(data) < HEADER_SIZE or struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE \
            or data[4:20] != CLSID:
        sys.exit(f"{path}: not a shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    show, = struct.unpack_from("<I", data, 0x3C)
    print(f"show={show}")
    at = HEADER_SIZE
    if flags & HAS_ID_LIST:
        size, = struct.unpack_from("<H", data, at)
        at += 2 + size
    if flags & HAS_LINK_INFO:
        size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & 1:  # VolumeIDAndLocalBasePath
            print("target=" + cstring(data, at + base) + cstring(data, at + suffix))
        at += size
    unicode = flags & IS_UNICODE
    for flag, name in ((HAS_NAME, None), (HAS_RELATIVE_PATH, None), (HAS_WORKING_DIR, "workdir")):
        if not flags & flag:
            continue
        count, = struct.unpack_from("<H", data, at)
        at += 2
        size = count * (2 if unicode else 1)
        # Some writers count a terminating NUL in.
        text = data[at:at + size].decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
        at += size
        if name:
            print(f"{name}={text}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: lnk.py FILE.lnk")
    main(sys.argv[1])
