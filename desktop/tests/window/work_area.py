#!/usr/bin/env python3
"""Gives the X display of $DISPLAY a work area, as a desktop whose taskbar takes part of the screen
announces it: _NET_WORKAREA on the root window (x, y, width, height of desktop 0), with the root
window standing for the window manager's check window, so that toolkits that ask the window
manager (GLFW) read it as well as those that read the property directly (Wine).
    work_area.py <x> <y> <width> <height>"""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

XA_ATOM, XA_CARDINAL, XA_WINDOW = 4, 6, 33
PROP_MODE_REPLACE = 0


def main():
    area = [int(v) for v in sys.argv[1:5]]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    root = x11.XDefaultRootWindow(display)

    def atom(name):
        return x11.XInternAtom(display, name.encode(), 0)

    def put(name, kind, values):
        # Format 32 properties are passed to Xlib as C longs.
        data = (ctypes.c_long * len(values))(*values)
        x11.XChangeProperty(display, root, atom(name), kind, 32, PROP_MODE_REPLACE, data, len(values))

    put("_NET_SUPPORTING_WM_CHECK", XA_WINDOW, [root])
    put("_NET_SUPPORTED", XA_ATOM, [atom("_NET_WORKAREA"), atom("_NET_CURRENT_DESKTOP")])
    put("_NET_CURRENT_DESKTOP", XA_CARDINAL, [0])
    put("_NET_WORKAREA", XA_CARDINAL, area)
    x11.XFlush(display)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
