#!/usr/bin/env python3
"""Windows of the two front ends on a real X server: Xvfb with a window manager (openbox), one
server per case on a display it picks itself (-displayfd). What the offscreen platform cannot show
is checked here: a window's pixels as the X server holds them (read from the root window, as a
screen shows them) are painted and close to what its widgets paint (the program's own grab, the
picture the offscreen platform gives), and the dialog or box that is open is the top window of the
window manager's stacking order, also after a click on the window it belongs to. The programs take
the grabs on SIGUSR1 (CORVANTA_TEST_GRAB, LUMBREL_HOST_GRAB) and open the boxes or the About page on
CORVANTA_TEST_BOXES and LUMBREL_HOST_TEST_ABOUT; LUMBREL_HOST_TEST_PRINT puts the sample job on the list and
reports the window's state for a print through the tool bar.

    desktop_check.py CASE --program PATH --machine DIR --shots DIR [--pictures SEED_PROGRAM] [--seed SEED_PROGRAM]
                     [--hold-print-port]

CASE: corvanta-main, corvanta-add-dialog, corvanta-two-boxes, lumbrel-main-dialog, lumbrel-sigterm-printing,
lumbrel-refusal-box-open, lumbrel-frame, lumbrel-add-job, lumbrel-sigterm-preferences (these five on the start folder that
--seed PROGRAM seeds, as scripts/run seeds run/), lumbrel-print-pause, and the ends on SIGTERM with a
file dialog open (corvanta-add-dialog-sigterm, lumbrel-add-job-sigterm) or the close question open while
printing (lumbrel-sigterm-close-question) or the X go-to-origin profile's speed made 0 on the seeded machine
with the carriage off the X origin (corvanta-sigterm-x-homing-speed-0), and the toolbar's Clean on a machine
without cleaning lists (corvanta-clean-without-list).
Every wait polls the server for the state it needs, up to a deadline.

Every start folder carries a free print-data port in place of the machine's 9100, which a printer
program on the same computer holds (the seeding program SEED_START_FOLDER names writes it into a
copied profile); the program's print-data server must listen there. --hold-print-port holds 9100 on
every address for the whole case, as such a program does."""
import argparse
import ctypes
import errno
import glob
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from xml.etree import ElementTree

DEADLINE_S = 60.0
# A program's first window: its start (the stack behind its wait dialog, the emulated machine's start-up)
# runs under the sanitizers beside other tests, which on two cores can take minutes.
START_DEADLINE_S = 180.0
# A program's end on SIGTERM (a print cancelled, the stack released).
END_DEADLINE_S = 60.0
# The Qt host's Add Job button: the tool bar's first, below the menu bar (window coordinates).
ADD_JOB_BUTTON = (44, 41)


# --- X, through Xlib ----------------------------------------------------------------------------
class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


class XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(XErrorEvent))
# A window that went between the client list and a read of it: BadWindow, or BadDrawable for a
# geometry or image read.
X_BAD_WINDOW = 3
X_BAD_DRAWABLE = 9
# The requests of the reads, by their major opcode, for the reader of a failure.
X_REQUESTS = {1: "X_CreateWindow", 4: "X_DestroyWindow", 14: "X_GetGeometry", 16: "X_InternAtom", 20: "X_GetProperty",
              25: "X_SendEvent", 40: "X_TranslateCoords", 73: "X_GetImage"}
# A hold after every read of the client list and the poll of every wait, for the harness's own check
# only: a busy core holds the check for a moment between the list and the reads of its windows, and a
# fast poll lists a window that lives a few milliseconds.
LIST_HOLD_S = float(os.environ.get("DESKTOP_CHECK_LIST_HOLD_S", "0"))
POLL_S = float(os.environ.get("DESKTOP_CHECK_POLL_S", "0.05"))


class XDisplay:
    """The check's connection. Its own X error handler records an error in place of Xlib's, which
    prints it and ends the process (no FAILED line, no shot, no cleanup). Each read syncs and looks at
    what was recorded for it: for a window that went it answers "gone" (no property, no owner, no
    geometry) and the window is remembered as gone; any other error is a RuntimeError naming the
    request."""

    def __init__(self, name):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XInternAtom.restype = ctypes.c_ulong
        x.XGetImage.restype = ctypes.c_void_p
        x.XSetErrorHandler.restype = ctypes.c_void_p
        x.XSetErrorHandler.argtypes = [X_ERROR_HANDLER]
        x.XCreateSimpleWindow.restype = ctypes.c_ulong
        self.errors = []
        self.went = set()
        self.atoms = {}
        # Xlib has one handler for the process: it gives each error to the display it came on. The
        # callback is the class's, alive as long as any display.
        x.XSetErrorHandler(XDisplay.handler)
        self.d = ctypes.c_void_p(x.XOpenDisplay(name.encode()))
        if not self.d:
            raise RuntimeError("cannot open display " + name)
        XDisplay.displays[self.d.value] = self
        self.root = x.XDefaultRootWindow(self.d)

    displays = {}

    @staticmethod
    def _on_error(display, event):
        e = event.contents
        owner = XDisplay.displays.get(display)
        if owner is not None:
            owner.errors.append((e.error_code, e.request_code, e.minor_code, e.resourceid))
        return 0

    handler = X_ERROR_HANDLER(_on_error.__func__)

    def _error_text(self, code):
        text = ctypes.create_string_buffer(256)
        self.x.XGetErrorText(self.d, code, text, len(text))
        return text.value.decode("utf-8", "replace")

    def _raise(self, error, what):
        code, request, minor, resource = error
        raise RuntimeError("X error %s of request %d (%s, minor %d) on 0x%x in %s" % (
            self._error_text(code), request, X_REQUESTS.get(request, "?"), minor, resource, what))

    def _before(self, what):
        """Syncs: an error of an earlier request is that request's."""
        self.x.XSync(self.d, 0)
        if self.errors:
            error = self.errors.pop(0)
            del self.errors[:]
            self._raise(error, "a request before " + what)

    def _went(self, window, what):
        """Syncs after a read of the window: whether the window went (it is remembered so); any other
        error is raised."""
        self.x.XSync(self.d, 0)
        errors, self.errors = self.errors, []
        went = False
        for error in errors:
            if error[0] in (X_BAD_WINDOW, X_BAD_DRAWABLE) and error[3] == window:
                went = True
            else:
                self._raise(error, what)
        if went:
            self.went.add(window)
        return went

    def gone(self, window):
        """Whether a read found the window gone."""
        return window in self.went

    def living(self, windows):
        """The windows that no read found gone, in their order."""
        return [w for w in windows if w not in self.went]

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.x.XInternAtom(self.d, name.encode(), 0)
        return self.atoms[name]

    def _property(self, window, name, item):
        """The property's items and format as read; None for a window that is gone."""
        what = "XGetWindowProperty %s of 0x%x" % (name, window)
        atom = self.atom(name)
        self._before(what)
        actual = ctypes.c_ulong()
        fmt = ctypes.c_int()
        count = ctypes.c_ulong()
        after = ctypes.c_ulong()
        data = ctypes.POINTER(item)()
        self.x.XGetWindowProperty(self.d, ctypes.c_ulong(window), ctypes.c_ulong(atom), ctypes.c_long(0),
                                  ctypes.c_long(1024), 0, ctypes.c_ulong(0), ctypes.byref(actual), ctypes.byref(fmt),
                                  ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        went = self._went(window, what)
        items = [data[i] for i in range(count.value)] if data else []
        if data:
            self.x.XFree(data)
        return None if went else (items, fmt.value if data else 0)

    def windows_property(self, window, name):
        """A WINDOW or CARDINAL list property (32-bit items), [] when missing or the window is gone."""
        read = self._property(window, name, ctypes.c_ulong)
        return read[0] if read and read[1] == 32 else []

    def text_property(self, window, name):
        """A text property, "" when missing or the window is gone."""
        read = self._property(window, name, ctypes.c_ubyte)
        return bytes(read[0]).decode("utf-8", "replace") if read else ""

    def stacking(self):
        """Client windows of the window manager, bottom to top."""
        stack = self.windows_property(self.root, "_NET_CLIENT_LIST_STACKING")
        if LIST_HOLD_S:
            time.sleep(LIST_HOLD_S)
        return stack

    def wm_round_trip(self):
        """Returns once the window manager has handled every event that reached it before: it
        answers a frame-extents request for a fresh window by setting a property on it."""
        self._before("XCreateSimpleWindow")
        probe = self.x.XCreateSimpleWindow(self.d, ctypes.c_ulong(self.root), 0, 0, 1, 1, 0, ctypes.c_ulong(0), ctypes.c_ulong(0))
        event = XClientMessageEvent(type=33, send_event=1, window=probe, message_type=self.atom("_NET_REQUEST_FRAME_EXTENTS"), format=32)
        # SubstructureRedirect | SubstructureNotify
        self.x.XSendEvent(self.d, ctypes.c_ulong(self.root), 0, ctypes.c_long((1 << 20) | (1 << 19)), ctypes.byref(event))
        self._went(0, "the frame-extents request")
        end = time.monotonic() + DEADLINE_S
        while not self.windows_property(probe, "_NET_FRAME_EXTENTS"):
            if time.monotonic() > end:
                raise RuntimeError("the window manager did not answer a frame-extents request")
            time.sleep(0.02)
        self.x.XDestroyWindow(self.d, ctypes.c_ulong(probe))
        self._went(0, "XDestroyWindow of the frame-extents probe")

    def geometry(self, window):
        """(x, y, width, height) of the window on the screen; None when it is gone."""
        what = "XGetGeometry of 0x%x" % window
        self._before(what)
        root = ctypes.c_ulong()
        x = ctypes.c_int()
        y = ctypes.c_int()
        w = ctypes.c_uint()
        h = ctypes.c_uint()
        border = ctypes.c_uint()
        depth = ctypes.c_uint()
        self.x.XGetGeometry(self.d, ctypes.c_ulong(window), ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                            ctypes.byref(w), ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
        ax = ctypes.c_int()
        ay = ctypes.c_int()
        child = ctypes.c_ulong()
        self.x.XTranslateCoordinates(self.d, ctypes.c_ulong(window), ctypes.c_ulong(self.root), 0, 0,
                                     ctypes.byref(ax), ctypes.byref(ay), ctypes.byref(child))
        if self._went(window, what):
            return None
        return ax.value, ay.value, w.value, h.value

    def placed(self, window):
        """The geometry of a window the case goes on with: a RuntimeError when it is gone."""
        area = self.geometry(window)
        if area is None:
            raise RuntimeError("the window 0x%x is gone" % window)
        return area

    def on_screen(self, area):
        """Whether the area lies whole on the screen (a read beyond it is an X error that ends the
        check, and a window that is still being placed may reach beyond it)."""
        if area is None:
            return False
        x0, y0, w, h = area
        _, _, sw, sh = self.placed(self.root)
        return x0 >= 0 and y0 >= 0 and w > 0 and h > 0 and x0 + w <= sw and y0 + h <= sh

    def screen_shot(self, area):
        """The screen's pixels in the area (read from the root window, as the screen shows them)."""
        if not self.on_screen(area):
            raise RuntimeError("the area %r is not on the screen" % (area,))
        x0, y0, w, h = area
        what = "XGetImage of %r" % (area,)
        self._before(what)
        image = ctypes.c_void_p(self.x.XGetImage(self.d, ctypes.c_ulong(self.root), x0, y0, w, h,
                                                 ctypes.c_ulong(0xFFFFFFFF), 2))
        self._went(self.root, what)
        if not image:
            raise RuntimeError("XGetImage failed for %r" % (area,))
        ximage = ctypes.cast(image, ctypes.POINTER(XImage)).contents
        if ximage.bits_per_pixel != 32:
            raise RuntimeError("a screen of %d bits per pixel" % ximage.bits_per_pixel)
        raw = ctypes.string_at(ximage.data, ximage.bytes_per_line * h)
        pixels = []
        for py in range(h):
            row = raw[py * ximage.bytes_per_line:py * ximage.bytes_per_line + 4 * w]
            pixels.extend(v & 0xFFFFFF for v in struct.unpack("<%dI" % w, row))
        self.x.XFree(ctypes.c_void_p(ximage.data))
        self.x.XFree(image)
        return Picture(w, h, pixels)


# --- pictures ------------------------------------------------------------------------------------
class Picture:
    def __init__(self, width, height, pixels):
        self.width = width
        self.height = height
        self.pixels = pixels  # 0xRRGGBB, row by row

    def colours(self):
        return len(set(self.pixels))

    def save_png(self, path):
        rows = b"".join(b"\0" + b"".join(struct.pack(">I", p)[1:] for p in self.pixels[y * self.width:(y + 1) * self.width])
                        for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def png_read(path):
    """An 8-bit RGB or RGBA PNG without interlace (what the toolkit writes) as a Picture."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise RuntimeError(path + " is no PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or not channels or interlace:
        raise RuntimeError("%s: unsupported PNG (depth %d, colour type %d)" % (path, depth, colour))
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    pixels = []
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        previous = line
        for x in range(width):
            r, g, bl = line[x * channels:x * channels + 3]
            pixels.append((r << 16) | (g << 8) | bl)
    return Picture(width, height, pixels)


def differing_share(a, b):
    """The share of pixels where a channel differs by more than 48 (sizes must match)."""
    if (a.width, a.height) != (b.width, b.height):
        return 1.0
    off = 0
    for p, q in zip(a.pixels, b.pixels):
        if max(abs(((p >> s) & 0xFF) - ((q >> s) & 0xFF)) for s in (0, 8, 16)) > 48:
            off += 1
    return off / max(1, len(a.pixels))


# --- the server, the window manager and the program ------------------------------------------------
class Desktop:
    def __init__(self, shots, case, print_port):
        self.procs = []
        self.program = None
        # The print-data port the case's start folders carry.
        self.print_port = print_port
        self.shots = shots
        self.case = case
        for tool in ("Xvfb", "openbox"):
            if not shutil.which(tool):
                raise RuntimeError(tool + " is missing (scripts/setup installs it)")
        read_end, write_end = os.pipe()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(server)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                byte = pipe.read(1)
                if not byte:
                    raise RuntimeError("Xvfb did not start")
                number += byte
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR="1",
                        QT_AUTO_SCREEN_SCALE_FACTOR="0", QT_ENABLE_HIGHDPI_SCALING="0")
        self.x = XDisplay(self.name)
        self.procs.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL))
        self.wait("the window manager", lambda: self.x.windows_property(self.x.root, "_NET_SUPPORTING_WM_CHECK"))

    def start(self, argv, cwd, extra_env, grab_variable):
        self.grabs = os.path.join(cwd, "grabs")
        self.grab_count = 0
        os.makedirs(self.grabs, exist_ok=True)
        env = dict(self.env, **extra_env)
        env[grab_variable] = self.grabs
        # The instance locks and the single-instance memory of the programs live in these: each case
        # has its own, so that cases and other tests of the programs run side by side.
        for variable in ("XDG_RUNTIME_DIR", "TMPDIR"):
            env[variable] = os.path.join(cwd, variable.lower())
            os.makedirs(env[variable], exist_ok=True)
        self.log = open(os.path.join(cwd, "program.log"), "wb")
        program = subprocess.Popen(argv, cwd=cwd, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(program)
        self.program = program
        return program

    def wait(self, what, done, deadline_s=DEADLINE_S):
        end = time.monotonic() + deadline_s
        while True:
            result = done()
            if result:
                return result
            if self.program is not None and self.program.poll() is not None:
                raise RuntimeError("the program ended (code %s) while waiting for %s" % (self.program.returncode, what))
            if time.monotonic() > end:
                raise RuntimeError("timed out waiting for " + what)
            time.sleep(POLL_S)

    def xdotool(self, *args):
        """Input through the X server; returns once the window manager has seen it."""
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True)
        self.x.wm_round_trip()

    def shot(self, window, name):
        """The window's area on the screen, saved under the shots folder."""
        picture = self.x.screen_shot(self.x.placed(window))
        os.makedirs(self.shots, exist_ok=True)
        picture.save_png(os.path.join(self.shots, "%s_%s.png" % (self.case, name)))
        return picture

    def screen_shot(self, name):
        """The whole screen, saved under the shots folder."""
        os.makedirs(self.shots, exist_ok=True)
        self.x.screen_shot((0, 0, 1920, 1080)).save_png(os.path.join(self.shots, "%s_%s_screen.png" % (self.case, name)))

    def grab(self, window):
        """The program's own grab of the window, as its widgets paint it (what the offscreen
        platform shows of it)."""
        self.grab_count += 1
        self.program.send_signal(signal.SIGUSR1)
        marker = os.path.join(self.grabs, "grab-%d.done" % self.grab_count)
        self.wait("the program's grab of its windows", lambda: os.path.exists(marker))
        path = os.path.join(self.grabs, "%x.png" % window)
        if not os.path.exists(path):
            raise RuntimeError("the program grabbed no window %s" % hex(window))
        return png_read(path)

    def matches_grab(self, window, name):
        """Waits until the window on the screen is painted and shows what its widgets paint (a page
        may still change while the program starts: a progress overlay, a caret)."""
        self.painted(window, name)
        state = {}

        def same():
            grab = self.grab(window)
            screen = self.shot(window, name)
            state["grab"], state["screen"] = grab, screen
            if (grab.width, grab.height) != (screen.width, screen.height):
                state["why"] = "%s is %dx%d on the screen, %dx%d as its widgets paint it" % (
                    name, screen.width, screen.height, grab.width, grab.height)
                return False
            share = differing_share(screen, grab)
            state["why"] = "%s on the screen differs from what its widgets paint on %.1f %% of its pixels" % (name, share * 100)
            return share < 0.05
        try:
            self.wait("%s to show what its widgets paint" % name, same, 30)
        except RuntimeError:
            raise AssertionError(state.get("why", name + " was never grabbed"))
        finally:
            if "grab" in state:
                state["grab"].save_png(os.path.join(self.shots, "%s_%s-offscreen.png" % (self.case, name)))

    def painted(self, window, name, least_colours=16):
        """Waits until the window shows more than a flat colour; its shot."""
        holder = {}

        def check():
            # A window the window manager is still placing may reach beyond the screen for a moment.
            if not self.x.on_screen(self.x.geometry(window)):
                return False
            holder["p"] = self.shot(window, name)
            return holder["p"].colours() >= least_colours
        try:
            self.wait("%s to be painted" % name, check, 20)
        except RuntimeError:
            if "p" not in holder:
                raise RuntimeError("%s never lay whole on the screen: %r" % (name, self.x.geometry(window)))
            raise RuntimeError("%s is not painted: %d colour(s) on the screen" % (name, holder["p"].colours()))
        return holder["p"]

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def stays_on_top(desk, window):
    """Whether the window is (or within a while becomes) the top window; a window the window
    manager put behind another one never does."""
    try:
        desk.wait("%s to be the top window" % hex(window), lambda: top_window(desk) == window, 10)
        return True
    except RuntimeError:
        return False


def top_window(desk):
    stack = desk.x.stacking()
    return stack[-1] if stack else None


def expect(condition, text):
    if not condition:
        raise AssertionError(text)


# --- the print-data port ---------------------------------------------------------------------------
PRINTER_PORT = 9100


def free_port():
    """A port the system gives, which nobody listens on when this returns."""
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("0.0.0.0", 0))
        return probe.getsockname()[1]


def hold_port(port):
    """A listener on the any-address at the port without SO_REUSEADDR, as a printer program holds its
    port; None when another process holds it already (which holds it as well)."""
    holder = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 0)
    try:
        holder.bind(("0.0.0.0", port))
        holder.listen(1)
        return holder
    except OSError as e:
        holder.close()
        if e.errno == errno.EADDRINUSE:
            return None
        raise


def port_listening(port):
    """Whether a socket of this computer listens on the port on the IPv4 any-address."""
    with open("/proc/net/tcp") as table:
        next(table)
        return any(f[1] == "00000000:%04X" % port and f[3] == "0A" for f in (line.split() for line in table))


def seed_port(start, port):
    """The print-data port written into a copied profile by the seeding program."""
    subprocess.run([seeding_program(), "--print-data-port", str(port), "--in", start], check=True, stdout=subprocess.DEVNULL)


def seeding_program():
    program = os.environ.get("SEED_START_FOLDER")
    if not program:
        raise RuntimeError("SEED_START_FOLDER names no seeding program")
    return program


class PortTaken(RuntimeError):
    """The free port was taken by another process between its probe and the program's bind."""


def print_server_listens(desk, start):
    """The program's print-data server listens on the start folder's port and logged no bind failure
    (a server that cannot bind ends its thread: its failure is what the wait then meets)."""
    def listening():
        text = ""
        for path in sorted(glob.glob(os.path.join(start, "Log", "Error", "*"))):
            with open(path, "rb") as f:
                text += f.read().decode("utf-8", "replace")
        at = text.find("Address already in use")
        if at >= 0:
            # Beside other tests a port free at its probe can be another socket's by the program's
            # bind (an outgoing connection's local port among them): the case starts again elsewhere.
            raise PortTaken("the program's Error log has a bind failure: %s" % text[max(0, at - 300):at + 300])
        return port_listening(desk.print_port)
    desk.wait("the print-data server to listen on port %d" % desk.print_port, listening, START_DEADLINE_S)


# --- cases ---------------------------------------------------------------------------------------
def named(desk, name):
    """The client windows of that title, bottom to top (a window that went is none of them)."""
    return desk.x.living([w for w in desk.x.stacking() if desk.x.text_property(w, "WM_NAME") == name])


def transient_for(desk, window):
    """The window it is transient for; None when none or when it went."""
    owner = desk.x.windows_property(window, "WM_TRANSIENT_FOR")
    return owner[0] if owner else None


def others(desk, names):
    """The client windows whose title is none of these, bottom to top (a window that went is none of
    them)."""
    return desk.x.living([w for w in desk.x.stacking() if desk.x.text_property(w, "WM_NAME") not in names])


def corvanta(desk, args, start, extra):
    """Starts the main program; its main window (the one window that is no box or dialog)."""
    desk.start([args.program], start, dict(extra, PRINTER_EMULATOR="1"), "CORVANTA_TEST_GRAB")
    main = desk.wait("the main window", lambda: (others(desk, ("MessageBox", "Open")) or [None])[0], START_DEADLINE_S)
    print_server_listens(desk, start)
    return main


def case_corvanta_main(desk, args, start):
    main = corvanta(desk, args, start, {})
    desk.matches_grab(main, "main")


def click_until(desk, main, offset, what, shown, deadline=DEADLINE_S):
    """Clicks the main window at the offset from its top left until shown() gives the window it
    opened: a click while the start-up's progress overlay covers the window does nothing."""
    x0, y0, _, _ = desk.x.placed(main)
    state = {"next": 0.0}

    def opened():
        window = shown()
        if window:
            return window
        if time.monotonic() >= state["next"]:
            desk.xdotool("mousemove", x0 + offset[0], y0 + offset[1], "click", "1")
            state["next"] = time.monotonic() + 2.0
        return None
    return desk.wait(what, opened, deadline)


# The toolbar's Clean and Spit buttons, from the main window's top left.
CORVANTA_CLEAN = (626, 80)


CORVANTA_SPIT = (740, 80)


def corvanta_add_dialog(desk, main):
    """The file dialog of the toolbar's Add button, the first at the main window's top left."""
    return click_until(desk, main, (55, 80), "the file dialog", lambda: (named(desk, "Open") or [None])[-1])


def case_corvanta_add_dialog(desk, args, start):
    main = corvanta(desk, args, start, {})
    desk.painted(main, "main")
    x0, y0, _, _ = desk.x.placed(main)
    dialog = corvanta_add_dialog(desk, main)
    desk.matches_grab(dialog, "add-dialog")
    expect(top_window(desk) == dialog, "the file dialog is not the top window: stacking %s" % [hex(w) for w in desk.x.stacking()])
    # A click on the main window's Add button again: the dialog stays above it, and the main window
    # takes no input meanwhile (no second dialog).
    desk.xdotool("mousemove", x0 + 55, y0 + 80, "click", "1")
    expect(stays_on_top(desk, dialog), "the file dialog went behind the main window after a click on it: stacking %s"
           % [hex(w) for w in desk.x.stacking()])
    expect(named(desk, "Open") == [dialog], "a click on the main window opened another file dialog")


def case_corvanta_two_boxes(desk, args, start):
    main = corvanta(desk, args, start, {"CORVANTA_TEST_BOXES": "1"})
    # Window ids grow with creation: the first box has the lower one.
    first, second = sorted(desk.wait("two boxes", lambda: named(desk, "MessageBox") if len(named(desk, "MessageBox")) >= 2 else None))[:2]
    x0, y0, _, _ = desk.x.placed(main)

    def must_be_on_top(window, what):
        if not stays_on_top(desk, window):
            desk.screen_shot(what.replace(" ", "-"))
            raise AssertionError("%s is not the top window: stacking %s (main %s, boxes %s %s)"
                                 % (what, [hex(w) for w in desk.x.stacking()], hex(main), hex(first), hex(second)))

    def click_main():
        # A click on the main window's Add button, away from the boxes: the window manager raises
        # what is clicked, and the box must stay above its owner, which takes no input meanwhile.
        desk.xdotool("mousemove", x0 + 55, y0 + 80, "click", "1")
        desk.x.stacking()
        expect(not named(desk, "Open"), "the main window took the click while a box was open: a file dialog opened")

    must_be_on_top(second, "the second box")
    desk.matches_grab(second, "second-box")
    click_main()
    must_be_on_top(second, "the second box after a click on the main window")
    # The window manager keeps them there since they are transient for the main window.
    for box in (first, second):
        expect(transient_for(desk, box) == main, "box %s is not transient for the main window %s (but for %s)"
               % (hex(box), hex(main), transient_for(desk, box)))
    # The operator clicks the second box's OK (centred at its foot); the first box must be seen again.
    bx, by, bw, bh = desk.x.placed(second)
    desk.xdotool("mousemove", bx + bw // 2, by + bh - 22, "click", "1")
    desk.wait("the second box to close", lambda: second not in desk.x.stacking())
    must_be_on_top(first, "the first box after the second closed")
    click_main()
    must_be_on_top(first, "the first box after a click on the main window")
    # What the operator sees where the box stands is the box, not the main window.
    desk.matches_grab(first, "first-box-again")


def jog_buttons_drawn(desk, main):
    """Each jog button of the Qt main window shows its picture on the screen: its area (as the
    program's last grab placed it) is painted in more than one colour, with ink that stands out of
    the tool bar's gradient, which alone stays within a few dozen levels."""
    path = os.path.join(desk.grabs, "%x.jogs" % main)
    expect(os.path.exists(path), "the program told no jog button areas (%s)" % path)
    with open(path) as f:
        areas = [tuple(int(v) for v in line.split()) for line in f if line.strip()]
    expect(len(areas) == 4, "%d jog buttons shown, not 4: %s" % (len(areas), areas))
    blank = []

    def drawn():
        # The window may still be placed by the window manager: read it again until it stands.
        x0, y0, _, _ = desk.x.placed(main)
        del blank[:]
        for x, y, w, h in areas:
            if not desk.x.on_screen((x0 + x, y0 + y, w, h)):
                return False
            area = desk.x.screen_shot((x0 + x, y0 + y, w, h))
            spread = max(max((p >> s) & 0xFF for p in area.pixels) - min((p >> s) & 0xFF for p in area.pixels) for s in (0, 8, 16))
            if area.colours() < 2 or spread <= 100:
                blank.append((x, y, area, spread))
        return not blank
    try:
        desk.wait("the jog buttons' pictures on the screen", drawn)
    except RuntimeError:
        if not blank:
            raise AssertionError("the jog buttons never lay whole on the screen: %s" % areas)
        x, y, area, spread = blank[0]
        area.save_png(os.path.join(desk.shots, "%s_jog-%d-%d.png" % (desk.case, x, y)))
        raise AssertionError("the jog button at (%d, %d) shows no picture: %d colour(s), spread %d" % (x, y, area.colours(), spread))


def case_lumbrel_main_dialog(desk, args, start):
    desk.start([args.program, "--window", "app"], start, {"PRINTER_EMULATOR": "1", "LUMBREL_HOST_TEST_ABOUT": "1"},
               "LUMBREL_HOST_GRAB")

    def owned_pair():
        # The About page is made with the main window as its parent: transient for it.
        for window in desk.x.stacking():
            owner = transient_for(desk, window)
            if owner in desk.x.stacking():
                return owner, window
        return None
    main, dialog = desk.wait("the main window and its About page", owned_pair, START_DEADLINE_S)
    print_server_listens(desk, start)
    desk.matches_grab(main, "main")
    jog_buttons_drawn(desk, main)
    desk.matches_grab(dialog, "about-dialog")
    expect(stays_on_top(desk, dialog), "the About page is not the top window: stacking %s" % [hex(w) for w in desk.x.stacking()])
    # A click on the main window (its status bar): the page stays above it.
    x0, y0, width, height = desk.x.placed(main)
    desk.xdotool("mousemove", x0 + width // 2, y0 + height - 8, "click", "1")
    expect(stays_on_top(desk, dialog), "the About page went behind the main window after a click on it: stacking %s"
           % [hex(w) for w in desk.x.stacking()])


def lumbrel(desk, args, start, extra):
    """Starts the Qt host on the emulated printer; its main window (the first window it maps that is
    transient for none)."""
    desk.start([args.program, "--window", "app"], start, dict(extra, PRINTER_EMULATOR="1"), "LUMBREL_HOST_GRAB")

    def main_window():
        for window in desk.x.stacking():
            if (transient_for(desk, window) is None and desk.x.text_property(window, "WM_NAME") != "Tolvar"
                    and not desk.x.gone(window)):
                return window
        return None
    main = desk.wait("the main window", main_window, START_DEADLINE_S)
    print_server_listens(desk, start)
    return main


def owned_by(desk, main):
    """The window transient for the main window (a dialog or page it opened), or None."""
    for window in desk.x.stacking():
        if window != main and transient_for(desk, window) == main and not desk.x.gone(window):
            return window
    return None


def info_log(start):
    text = ""
    for path in sorted(glob.glob(os.path.join(start, "Log", "Info", "*"))):
        with open(path, "rb") as f:
            text += f.read().decode("utf-8", "replace")
    return text


def no_leak_check():
    """The environment of a run whose exit code is judged: on the X platform the session bus library
    keeps a few bytes to the end that a sanitizer build's leak check counts against the program (the
    offscreen host tests check its own leaks)."""
    return {"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"}


def ends_on_signal(desk, what, start=None, released_lines=()):
    """SIGTERM to the program: it ends with 0 within the bound, its windows gone from the screen;
    with its start folder given, no sanitizer report in its output and its stack released (the lines
    of its Info log). The seconds from the signal to the program's end."""
    sent = time.monotonic()
    desk.program.send_signal(signal.SIGTERM)
    try:
        desk.program.wait(END_DEADLINE_S)
        took = time.monotonic() - sent
    except subprocess.TimeoutExpired:
        desk.screen_shot("not-ended")
        raise AssertionError("%s: the program did not end within %d s of SIGTERM; windows %s" % (
            what, END_DEADLINE_S, [desk.x.text_property(w, "WM_NAME") for w in desk.x.stacking()]))
    code = desk.program.returncode
    desk.program = None
    if start is not None:
        desk.log.flush()
        with open(os.path.join(start, "program.log"), "rb") as f:
            output = f.read().decode("utf-8", "replace")
        for report in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            expect(report not in output, "%s: a sanitizer report: %s" % (what, output[output.find(report):][:2000]))
    expect(code == 0, "%s: the program ended with %s after SIGTERM" % (what, code))
    log = info_log(start) if start is not None else ""
    for line in released_lines:
        expect(line in log, "%s: the Info log lacks \"%s\"" % (what, line))
    desk.wait("its windows to go", lambda: not desk.x.stacking())
    return took


def long_sample(start):
    """The sample with its rows four times over (the header's row count, at byte 12 of its 84, with
    them): a print of some seconds, so that a signal sent once it began finds it running."""
    with open(os.path.join(start, "sample.prn"), "rb") as f:
        sample = f.read()
    header = bytearray(sample[:84])
    struct.pack_into("<I", header, 12, struct.unpack_from("<I", header, 12)[0] * 4)
    return bytes(header) + sample[84:] * 4


def case_lumbrel_sigterm_printing(desk, args, start):
    main = lumbrel(desk, args, start, no_leak_check())
    # The copies as a spooler delivers them, each written aside and moved in whole; the first prints
    # once the machine's start-up is done.
    # The seeded machine's print hot folder: the hot-folder converter's "Prns" folder.
    hot = os.path.join(start, "HotImages", "Prns")
    os.makedirs(hot, exist_ok=True)
    copy = long_sample(start)
    for number in range(1, 21):
        name = "copy-%d.prn" % number
        with open(os.path.join(start, name), "wb") as f:
            f.write(copy)
        os.rename(os.path.join(start, name), os.path.join(hot, name))
    desk.wait("the first copy to print", lambda: "PrintType = " in info_log(start), START_DEADLINE_S)
    desk.shot(main, "printing")
    ends_on_signal(desk, "printing the sample's 20 copies")


def case_lumbrel_refusal_box_open(desk, args, start):
    """A print file the seeded machine refuses (the sample at Y 720 dpi) dropped into the hot folder:
    the refusal's box comes over the main window and is left there unanswered, as in a shop at night,
    while a whole sample dropped after it prints and leaves the folder. OK then closes it; the refused
    file stays and no box comes again."""
    main = lumbrel(desk, args, start, no_leak_check())
    hot = os.path.join(start, "HotImages", "Prns")
    os.makedirs(hot, exist_ok=True)
    with open(os.path.join(start, "sample.prn"), "rb") as f:
        sample = f.read()
    refused = bytearray(sample)
    # The header's Y resolution, at byte 28 of its 84.
    struct.pack_into("<i", refused, 28, 720)

    def drop(name, data):
        with open(os.path.join(start, name), "wb") as f:
            f.write(data)
        os.rename(os.path.join(start, name), os.path.join(hot, name))
    drop("a-refused.prn", bytes(refused))
    box = desk.wait("the refusal's box", lambda: owned_by(desk, main), START_DEADLINE_S)
    drop("b-whole.prn", sample)
    desk.wait("the whole file to print with the box open",
              lambda: "PrintType = " in info_log(start) and not os.path.exists(os.path.join(hot, "b-whole.prn")),
              START_DEADLINE_S)
    expect(owned_by(desk, main) == box, "the box went before it was answered")
    desk.painted(box, "refusal-box")
    expect(desk.x.stacking()[-1] == box, "the box is not the top window")
    # OK: the box has the keyboard focus, its one button is its default.
    desk.xdotool("key", "Return")
    desk.wait("the box to go", lambda: owned_by(desk, main) is None)
    # A whole file after OK is taken by a later search; the refused one, met by every search, stays
    # and is not told again.
    drop("c-whole.prn", sample)
    desk.wait("the next whole file to print", lambda: info_log(start).count("PrintType = ") >= 2 and
              not os.path.exists(os.path.join(hot, "c-whole.prn")), START_DEADLINE_S)
    expect(os.path.exists(os.path.join(hot, "a-refused.prn")), "the refused file left the folder")
    expect(owned_by(desk, main) is None, "the refused file was told again")
    ends_on_signal(desk, "after the refusal box", start, ("lumbrel_host: ended",))


def frame_of(desk, window):
    """(x, y, width, height) of the window manager's frame around the window."""
    x, y, w, h = desk.x.placed(window)
    left, right, top, bottom = (desk.x.windows_property(window, "_NET_FRAME_EXTENTS") + [0, 0, 0, 0])[:4]
    return x - left, y - top, w + left + right, h + top + bottom


def case_lumbrel_frame(desk, args, start):
    main = lumbrel(desk, args, start, {})
    state = {}

    def placed():
        state["frame"] = frame_of(desk, main)
        fx, fy, fw, fh = state["frame"]
        return desk.x.windows_property(main, "_NET_FRAME_EXTENTS") and (fx, fy) == (0, 0) and fw <= 1920 and fh <= 1080
    try:
        desk.wait("the main window's frame at the screen's top left, inside the screen", placed, 30)
    except RuntimeError:
        raise AssertionError("the main window's frame is at %r (x, y, width, height) on a 1920x1080 screen" % (state.get("frame"),))
    desk.screen_shot("frame")


def lumbrel_add_job_dialog(desk, main):
    """The file dialog of the tool bar's Add Job button, the first under the menu bar."""
    return click_until(desk, main, ADD_JOB_BUTTON, "the Add Job dialog", lambda: owned_by(desk, main), START_DEADLINE_S)


def case_lumbrel_add_job(desk, args, start):
    main = lumbrel(desk, args, start, {})
    desk.painted(main, "main")
    dialog = lumbrel_add_job_dialog(desk, main)
    desk.painted(dialog, "add-job")
    # The listing takes a click; typing a name there selects the listed file of that name (and only a
    # listed one), which the Open answer then adds as the job.
    dx, dy, dw, dh = desk.x.placed(dialog)
    desk.xdotool("mousemove", dx + dw // 2, dy + dh // 2, "click", "1")
    desk.xdotool("type", "--delay", "50", "sample.prn")
    desk.shot(dialog, "add-job-listing")
    desk.xdotool("key", "Return")
    jobs = os.path.join(start, "AssemblyData", "Variable", "JobInformation.xml")

    def added():
        if not os.path.exists(jobs):
            return False
        with open(jobs, "rb") as f:
            return b"sample.prn" in f.read()
    try:
        desk.wait("the sample to be added as a job", added, 30)
    except RuntimeError:
        raise AssertionError("the Add Job dialog's listing did not offer sample.prn: no job was added")


def case_lumbrel_sigterm_preferences(desk, args, start):
    main = lumbrel(desk, args, start, dict(no_leak_check(), LUMBREL_HOST_TEST_PREFERENCE="1"))
    desk.painted(desk.wait("the Preferences page", lambda: owned_by(desk, main), START_DEADLINE_S), "preferences")
    ends_on_signal(desk, "the Preferences page open")


def print_state(state_dir):
    """What LUMBREL_HOST_TEST_PRINT reports of the window (a dict of its lines by their first word),
    or None before its first report."""
    try:
        with open(os.path.join(state_dir, "state.txt")) as f:
            lines = f.read().splitlines()
    except OSError:
        return None
    out = {}
    for line in lines:
        key, _, rest = line.partition(" ")
        out[key] = rest
    return out if "cancel" in out else None


def print_button(now, name):
    """(enabled, (x, y, width, height) on the screen) of a tool-bar action in the report."""
    enabled, x, y, w, h = now[name].split()
    return enabled == "1", (int(x), int(y), int(w), int(h))


def case_lumbrel_print_pause(desk, args, start):
    """The newcomer's print on a seeded machine (SEED_START_FOLDER names the seeding program): the
    sample job with twenty Y copies (put on the list by LUMBREL_HOST_TEST_PRINT, which also reports
    the window's state) printed from the tool bar, paused and resumed there. The status bar's text and
    the buttons' looks on the screen follow each stage."""
    folder = os.path.join(start, "seeded")
    subprocess.run([seeding_program(), "--print-data-port", str(desk.print_port), folder], check=True, stdout=subprocess.DEVNULL)
    state_dir = os.path.join(start, "state")
    os.makedirs(state_dir)
    desk.start([args.program, "--window", "app"], folder, {"PRINTER_EMULATOR": "1", "LUMBREL_HOST_TEST_PRINT": state_dir},
               "LUMBREL_HOST_GRAB")

    def state():
        return print_state(state_dir)

    button = print_button

    def label_area(now):
        x, y, w, h = now["label"].split()[:4]
        return int(x), int(y), int(w), int(h)

    def stage(what, printer, enabled, deadline=DEADLINE_S):
        """Waits until the printer and the buttons are at the stage; the state then."""
        def reached():
            now = state()
            if now and now["printer"] == printer and all(button(now, n)[0] == e for n, e in enabled.items()):
                return now
            return None
        try:
            return desk.wait(what, reached, deadline)
        except RuntimeError:
            raise AssertionError("%s: the window shows %s" % (what, state()))

    def click(now, name):
        _, (x, y, w, h) = button(now, name)
        expect(w > 0, "no %s button on the tool bar" % name)
        desk.xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")

    def looks_changed(before, after, area, what):
        share = differing_share(before, after)
        expect(share > 0.01, "%s looks the same on the screen (%.1f %% of its pixels changed, area %r)" % (what, share * 100, area))

    main = desk.wait("the main window", lambda: next((w for w in desk.x.stacking() if "(X =" in desk.x.text_property(w, "WM_NAME")), None),
                     START_DEADLINE_S)
    print_server_listens(desk, folder)
    ready = stage("the start-up's end", "Ready", {"print": True, "pause": False, "resume": False, "cancel": False}, START_DEADLINE_S)
    desk.painted(main, "ready")
    ready_label = desk.x.screen_shot(label_area(ready))
    ready_pause = desk.x.screen_shot(button(ready, "pause")[1])

    click(ready, "print")
    printing = stage("the print", "Printing", {"print": False, "pause": True, "resume": False, "cancel": True})
    desk.shot(main, "printing")
    looks_changed(ready_label, desk.x.screen_shot(label_area(printing)), label_area(printing), "the status bar's text while printing")
    looks_changed(ready_pause, desk.x.screen_shot(button(printing, "pause")[1]), button(printing, "pause")[1], "Pause while printing")
    printing_resume = desk.x.screen_shot(button(printing, "resume")[1])

    click(printing, "pause")
    paused = stage("the pause", "Printing_Pause", {"print": False, "pause": False, "resume": True, "cancel": True})
    desk.shot(main, "paused")
    looks_changed(printing_resume, desk.x.screen_shot(button(paused, "resume")[1]), button(paused, "resume")[1], "Resume while paused")
    expect(float(paused["progress"]) < 100.0, "the print ended before its pause")
    # The carriage parks first (head protection starts then); the machine takes a resume after that.
    paused = desk.wait("the pause to end", lambda: (lambda now: now if now and now["headprotect"] == "1" else None)(state()))
    click(paused, "resume")
    desk.wait("the print to go on", lambda: (lambda now: now if now and now["printer"] != "Printing_Pause" else None)(state()))
    ended = stage("the print's end", "Ready", {"print": True, "pause": False, "resume": False, "cancel": False}, START_DEADLINE_S)
    expect(float(ended["progress"]) == 100.0, "the print ended at %s %%" % ended["progress"])
    desk.shot(main, "ended")

def leaks_of_the_desktop(start):
    """The environment that keeps the leak check to the program's own code: the X desktop's
    libraries (D-Bus, fonts) keep memory to the end of a process, and the GL drivers, which widgets
    do not need, are not loaded (their stacks cannot be told once they are unloaded)."""
    path = os.path.join(start, "lsan.supp")
    with open(path, "w") as f:
        f.write("leak:libdbus-1.so\nleak:libQt5DBus.so\nleak:libfontconfig.so\n")
    return {"LSAN_OPTIONS": "suppressions=%s:print_suppressions=0" % path, "QT_XCB_GL_INTEGRATION": "none"}


def case_corvanta_add_dialog_sigterm(desk, args, start):
    main = corvanta(desk, args, start, leaks_of_the_desktop(start))
    desk.painted(main, "main")
    dialog = corvanta_add_dialog(desk, main)
    desk.painted(dialog, "add-dialog")
    ends_on_signal(desk, "the Add dialog open", start, ("a signal asks the program to end", "DLLP_Helper::UnInitialize : End", "the program ends"))


def case_corvanta_clean_without_list(desk, args, start):
    # The machine without cleaning lists: the toolbar's Clean has nothing to offer.
    for path in glob.glob(os.path.join(start, "AssemblyData", "*", "PWCConfigTool.xml")):
        os.remove(path)
    main = corvanta(desk, args, start, {})
    desk.painted(main, "main")
    # The machine's start-up covers the window with its progress, which takes clicks, until it ends.
    desk.wait("the machine's start-up to end", lambda: "thread Machine_Initialize ended" in info_log(start), START_DEADLINE_S)
    x0, y0, _, _ = desk.x.placed(main)
    boxes = lambda: named(desk, "MessageBox")
    expect(not boxes(), "a box before the Clean click")
    box = click_until(desk, main, CORVANTA_CLEAN, "the box of a Clean click", lambda: (boxes() or [None])[0])
    desk.painted(box, "no-cleaning-list")
    # One click on Spit: its question is on the screen, no invisible popup took the click.
    desk.xdotool("mousemove", x0 + CORVANTA_SPIT[0], y0 + CORVANTA_SPIT[1], "click", "1")
    question = desk.wait("Spit's question after the first click", lambda: ([w for w in boxes() if w != box] or [None])[0])
    desk.painted(question, "spit-question")
    desk.screen_shot("clean-then-spit")


def case_lumbrel_add_job_sigterm(desk, args, start):
    main = lumbrel(desk, args, start, leaks_of_the_desktop(start))
    desk.painted(main, "main")
    desk.painted(lumbrel_add_job_dialog(desk, main), "add-job-dialog")
    ends_on_signal(desk, "the Add Job dialog open", start, ("Server_ExternalCommunicate_Exit", "lumbrel_host: ended"))



# The main window's Calibration button in its left bar, on the Motor Calibration page it opens the X
# tab's manual move speed (the X go-to-origin profile's), and the hot-parameter bar's X print origin;
# from the main window's top left. A spot of page background takes a click that ends an edit.
CORVANTA_CALIBRATION = (140, 462)
CORVANTA_X_HOMING_SPEED = (920, 441)
CORVANTA_X_PRINT_ORIGIN = (178, 165)
CORVANTA_PAGE_BACKGROUND = (1600, 900)


def stored_xml(path):
    """The stored settings file as a tree (its declared GB2312 read here, which the parser cannot);
    None while it is missing or being written."""
    try:
        with open(path, "rb") as f:
            text = f.read().decode("gb2312")
        return ElementTree.fromstring(text[text.index("?>") + 2:] if text.startswith("<?xml") else text)
    except (OSError, ValueError, ElementTree.ParseError):
        return None


def x_homing_speed(start):
    """MaxFreq of the X go-to-origin profile (type 1) in MotorParam.xml, or None."""
    tree = stored_xml(os.path.join(start, "AssemblyData", "Variable", "MotorParam.xml"))
    items = [] if tree is None else [i for i in tree.iter("Item") if i.findtext("Type") == "1"]
    return items[0].findtext("MaxFreq") if items else None


def x_print_origin(start):
    tree = stored_xml(os.path.join(start, "AssemblyData", "Variable", "AxisParam.xml"))
    return None if tree is None else tree.findtext("AxisCommon_x/Origin_mm")


def error_records(start):
    """The records of the Error logs: (the header line with its source place, the text below it)."""
    lines = []
    for path in sorted(glob.glob(os.path.join(start, "Log", "Error", "*"))):
        with open(path, "rb") as f:
            lines += f.read().decode("utf-8", "replace").splitlines()
    return [(lines[i], lines[i + 1] if i + 1 < len(lines) else "") for i in range(len(lines)) if "<Error>" in lines[i]]


def corvanta_edit(desk, main, offset, text):
    """Types the text over what the field at the offset shows, then ends the edit with a click beside
    it (the page stores a field as it loses the focus)."""
    x0, y0, _, _ = desk.x.placed(main)
    desk.xdotool("mousemove", x0 + offset[0], y0 + offset[1], "click", "1")
    desk.xdotool("key", "ctrl+a")
    desk.xdotool("type", "--delay", "50", text)
    desk.xdotool("mousemove", x0 + CORVANTA_PAGE_BACKGROUND[0], y0 + CORVANTA_PAGE_BACKGROUND[1], "click", "1")


def case_corvanta_sigterm_x_homing_speed_0(desk, args, start):
    """The seeded machine, the X go-to-origin profile's speed made 0 on the Motor Calibration page by a
    text the page cannot read, the X print origin moved from 50 to 100 in the hot-parameter bar (the
    carriage, at 50, is then off its origin): on SIGTERM the release's head protection homes X, the
    homing fails at once on the profile and the program ends as ever."""
    expect(x_homing_speed(start) == "6000" and x_print_origin(start) == "50",
           "the seeded machine: X homing speed %s, X print origin %s" % (x_homing_speed(start), x_print_origin(start)))
    main = corvanta(desk, args, start, leaks_of_the_desktop(start))
    desk.painted(main, "main")
    desk.wait("the machine's start-up to end", lambda: "thread Machine_Initialize ended" in info_log(start), START_DEADLINE_S)
    x0, y0, _, _ = desk.x.placed(main)
    # The field's place holds flat page background until the page shows the field with its text.
    speed_area = (x0 + CORVANTA_X_HOMING_SPEED[0] - 45, y0 + CORVANTA_X_HOMING_SPEED[1] - 8, 90, 16)
    click_until(desk, main, CORVANTA_CALIBRATION, "the Motor Calibration page",
                lambda: desk.x.screen_shot(speed_area).colours() >= 8)
    desk.shot(main, "motor-calibration")
    corvanta_edit(desk, main, CORVANTA_X_HOMING_SPEED, "abc")
    try:
        desk.wait("the X homing speed to be stored as 0", lambda: x_homing_speed(start) == "0")
    except RuntimeError:
        raise AssertionError("the X homing speed is stored as %s after \"abc\" was typed" % x_homing_speed(start))
    corvanta_edit(desk, main, CORVANTA_X_PRINT_ORIGIN, "100")
    try:
        desk.wait("the X print origin to be stored as 100", lambda: x_print_origin(start) == "100")
    except RuntimeError:
        raise AssertionError("the X print origin is stored as %s after 100 was typed" % x_print_origin(start))
    desk.shot(main, "speed-0-origin-100")
    took = ends_on_signal(desk, "the X homing speed 0, the carriage off the X origin", start,
                          ("thread CMotor2Origin_X ended", "DLLP_Helper::UnInitialize : End", "the program ends"))
    records = error_records(start)
    expect(any("CMotor2Origin_X.cpp,Prepare_Param," in place and text == "failure" for place, text in records),
           "the Error log lacks the homing's failure line: %s" % records[-10:])
    refusals = [r for r in records if r[1] == "failure: motor speed 0 must be positive"]
    expect(len(refusals) == 1, "the refused homing start is logged %d times, not once" % len(refusals))
    print("the program ended %.1f s after SIGTERM" % took)


def case_lumbrel_sigterm_close_question(desk, args, start):
    """The sample with twenty Y copies (LUMBREL_HOST_TEST_PRINT) printed from the tool bar, the
    window's close button clicked: its question is on the screen when SIGTERM comes, as at a shutdown
    with the operator gone. The program ends as without the question: the print cancelled, the stack
    released, status 0."""
    state_dir = os.path.join(start, "state")
    os.makedirs(state_dir)
    main = lumbrel(desk, args, start, dict(leaks_of_the_desktop(start), LUMBREL_HOST_TEST_PRINT=state_dir))
    ready = desk.wait("the start-up's end", lambda: (lambda now: now if now and now["printer"] == "Ready" and print_button(now, "print")[0]
                                                     else None)(print_state(state_dir)), START_DEADLINE_S)
    _, (x, y, w, h) = print_button(ready, "print")
    expect(w > 0, "no print button on the tool bar")
    desk.xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")
    desk.wait("the print", lambda: (lambda now: now and now["printer"] == "Printing")(print_state(state_dir)))
    desk.shot(main, "printing")
    # The close button stands at the right end of the window manager's title bar, above the window.
    fx, fy, fw, _ = frame_of(desk, main)
    title = (desk.x.windows_property(main, "_NET_FRAME_EXTENTS") + [0, 0, 0, 0])[2]
    expect(title > 0, "the main window has no title bar")
    close_button = (fx + fw - title // 2 - 2 - desk.x.placed(main)[0], fy + title // 2 - desk.x.placed(main)[1])
    question = click_until(desk, main, close_button, "the close question", lambda: owned_by(desk, main))
    desk.painted(question, "close-question")
    expect((lambda now: now and now["printer"] == "Printing")(print_state(state_dir)), "the print ended before the signal")
    took = ends_on_signal(desk, "the close question open while printing", start,
                          ("Cancel All Job!", "Server_ExternalCommunicate_Exit", "lumbrel_host: ended"))
    print("the program ended %.1f s after SIGTERM" % took)


# --- the harness's own check ------------------------------------------------------------------------
class WindowMaker:
    """A connection of its own that makes and destroys windows, as a program does."""

    def __init__(self, desk):
        self.x = XDisplay(desk.name)

    def make(self, title, owner=None):
        """A mapped top-level window of that title, transient for the owner when one is given."""
        x = self.x
        window = x.x.XCreateSimpleWindow(x.d, ctypes.c_ulong(x.root), 10, 10, 200, 100, 0, ctypes.c_ulong(0),
                                         ctypes.c_ulong(0xFFFFFF))
        x.x.XStoreName(x.d, ctypes.c_ulong(window), title.encode())
        if owner is not None:
            x.x.XSetTransientForHint(x.d, ctypes.c_ulong(window), ctypes.c_ulong(owner))
        x.x.XMapWindow(x.d, ctypes.c_ulong(window))
        x._went(0, "making the window " + title)
        return window

    def destroy(self, window):
        self.x.x.XDestroyWindow(self.x.d, ctypes.c_ulong(window))
        self.x._went(0, "destroying 0x%x" % window)


def harness_gone(desk, maker):
    """A window made, listed and destroyed before its reads: every read answers gone, the listing
    functions leave it out, and the check goes on."""
    owner = maker.make("owner")
    window = maker.make("gone", owner)
    listed = desk.wait("the window to be listed", lambda: (lambda stack: stack if window in stack else None)(desk.x.stacking()))
    maker.destroy(window)
    desk.x.stacking = lambda: list(listed)
    try:
        expect(desk.x.text_property(window, "WM_NAME") == "", "a title of the window that went")
        expect(transient_for(desk, window) is None, "an owner of the window that went")
        expect(desk.x.geometry(window) is None, "a geometry of the window that went")
        expect(desk.x.gone(window), "the window that went is not told gone")
        expect(named(desk, "gone") == [], "named lists the window that went")
        expect(window not in others(desk, ("owner",)), "others lists the window that went")
        expect(owned_by(desk, owner) is None, "owned_by gives the window that went")
    finally:
        del desk.x.stacking
    expect(desk.x.text_property(owner, "WM_NAME") == "owner", "the check does not go on after the window that went")
    maker.destroy(owner)


def harness_read(desk, maker):
    """A window made and read: its title and its owner as set."""
    owner = maker.make("owner")
    window = maker.make("made", owner)
    desk.wait("the window to be listed", lambda: window in desk.x.stacking())
    expect(desk.x.text_property(window, "WM_NAME") == "made", "the title reads %r" % desk.x.text_property(window, "WM_NAME"))
    expect(transient_for(desk, window) == owner, "the owner reads %s" % transient_for(desk, window))
    expect(named(desk, "made") == [window], "named gives %s" % named(desk, "made"))
    expect(owned_by(desk, owner) == window, "owned_by gives %s" % owned_by(desk, owner))
    expect(desk.x.geometry(window) is not None and not desk.x.gone(window), "the window reads gone")
    maker.destroy(window)
    maker.destroy(owner)


def harness_failure(desk, maker):
    """A request that fails for another reason: the case reports FAILED naming it, with its shot, and
    its server and window manager are ended."""
    shots = tempfile.mkdtemp(prefix="desktop-harness-")
    try:
        run = subprocess.run([sys.executable, os.path.abspath(__file__), "harness-x-error", "--shots", shots],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=END_DEADLINE_S)
        output = run.stdout.decode("utf-8", "replace")
        expect(run.returncode == 1, "the case ended with %s: %s" % (run.returncode, output))
        failed = [line for line in output.splitlines() if line.startswith("harness-x-error: FAILED: ")]
        expect(failed and "X_GetProperty" in failed[0] and "BadAtom" in failed[0], "no FAILED line naming the request: %s" % output)
        expect(os.path.exists(os.path.join(shots, "harness-x-error_failed_screen.png")), "no shot of the failure: %s" % output)
        pids = [int(v) for line in output.splitlines() if line.startswith("harness-x-error: processes ") for v in line.split()[2:]]
        expect(len(pids) == 2, "the case told no server and window manager: %s" % output)
        for pid in pids:
            expect(not os.path.exists("/proc/%d" % pid), "process %d of the case is still there" % pid)
    finally:
        shutil.rmtree(shots, ignore_errors=True)


def case_harness_x_error(desk, args, start):
    """A property read with an atom the server does not know (BadAtom): an X error that is no window
    going, which ends the case."""
    print("harness-x-error: processes %s" % " ".join(str(p.pid) for p in desk.procs))
    sys.stdout.flush()
    desk.x.atoms["NO_SUCH_ATOM"] = 0x1FFFFFFF
    desk.x.text_property(desk.x.root, "NO_SUCH_ATOM")


def case_harness_self_check(desk, args, start):
    """The harness's X reads, on its own server and window manager, a table of cases."""
    maker = WindowMaker(desk)
    # The window manager just started may leave the requests that reached it in its busy start queued
    # until a later one comes (a program's start sends many): a window is made, and a request of
    # the window manager's for it sent at each poll, until it is listed.
    first = maker.make("first")

    def listed():
        event = XClientMessageEvent(type=33, send_event=1, window=first, message_type=maker.x.atom("_NET_REQUEST_FRAME_EXTENTS"),
                                    format=32)
        maker.x.x.XSendEvent(maker.x.d, ctypes.c_ulong(maker.x.root), 0, ctypes.c_long((1 << 20) | (1 << 19)), ctypes.byref(event))
        maker.x._went(0, "a frame-extents request")
        return first in desk.x.stacking()
    desk.wait("the window manager to list a window", listed)
    maker.destroy(first)
    failures = []
    for name, row in (("a window made, listed and destroyed before its reads", harness_gone),
                      ("a window made and read", harness_read),
                      ("a request that fails for another reason", harness_failure)):
        try:
            row(desk, maker)
            print("%s: ok" % name)
        except (AssertionError, RuntimeError) as e:
            failures.append("%s: %s" % (name, e))
    expect(not failures, "; ".join(failures))


CASES = {
    "corvanta-main": case_corvanta_main,
    "corvanta-add-dialog": case_corvanta_add_dialog,
    "corvanta-two-boxes": case_corvanta_two_boxes,
    "lumbrel-main-dialog": case_lumbrel_main_dialog,
    "lumbrel-sigterm-printing": case_lumbrel_sigterm_printing,
    "lumbrel-refusal-box-open": case_lumbrel_refusal_box_open,
    "lumbrel-sigterm-close-question": case_lumbrel_sigterm_close_question,
    "lumbrel-frame": case_lumbrel_frame,
    "lumbrel-add-job": case_lumbrel_add_job,
    "lumbrel-sigterm-preferences": case_lumbrel_sigterm_preferences,
    "lumbrel-print-pause": case_lumbrel_print_pause,
    "corvanta-add-dialog-sigterm": case_corvanta_add_dialog_sigterm,
    "corvanta-clean-without-list": case_corvanta_clean_without_list,
    "lumbrel-add-job-sigterm": case_lumbrel_add_job_sigterm,
    "corvanta-sigterm-x-homing-speed-0": case_corvanta_sigterm_x_homing_speed_0,
    "harness-self-check": case_harness_self_check,
    "harness-x-error": case_harness_x_error,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program")
    parser.add_argument("--machine", help="the machine profile to seed the start folder from")
    parser.add_argument("--shots", required=True)
    parser.add_argument("--pictures", help="the seeding program that gives the start folder the Qt front end's pictures")
    parser.add_argument("--seed", help="the seeding program: the start folder as scripts/run seeds run/ (the sample job in it)")
    parser.add_argument("--hold-print-port", action="store_true",
                        help="hold port %d on every address for the whole case, as a printer program does" % PRINTER_PORT)
    args = parser.parse_args()
    harness = args.case.startswith("harness-")
    if not harness and not (args.program and args.machine):
        parser.error("a case of a program needs --program and --machine")
    tries = 3
    for attempt in range(1, tries + 1):
        code = run_case(args, harness, last=attempt == tries)
        if code is not None:
            return code
        print("%s: the print-data port was taken before the program bound it; try %d of %d on another port"
              % (args.case, attempt + 1, tries))
    return 1


def run_case(args, harness, last):
    """The case once in a fresh start folder: its exit code, or None when its free port was taken by
    another process before the program bound it and a further try is left."""
    root = tempfile.mkdtemp(prefix="desktop-")
    start = root
    holder = None
    desk = None
    try:
        if args.hold_print_port:
            holder = hold_port(PRINTER_PORT)
        port = free_port()
        if args.seed:
            start = os.path.join(root, "run")
            subprocess.run([args.seed, "--print-data-port", str(port), start], check=True, stdout=subprocess.DEVNULL)
        elif not harness:
            shutil.copytree(args.machine, start, dirs_exist_ok=True)
            seed_port(start, port)
            if args.pictures:
                subprocess.run([args.pictures, "--pictures", start], check=True, stdout=subprocess.DEVNULL)
        # The main program leaves other running copies alone with this marker in its start folder.
        open(os.path.join(start, "does_not_Kill_Corvanta.dat"), "w").close()
        desk = Desktop(args.shots, args.case, port)
        CASES[args.case](desk, args, start)
        desk.screen_shot("end")
        print("%s: passed (shots in %s)" % (args.case, args.shots))
        return 0
    except PortTaken as e:
        if not last:
            return None
        print("%s: FAILED: %s" % (args.case, e))
        return 1
    except (AssertionError, RuntimeError) as e:
        print("%s: FAILED: %s (shots in %s)" % (args.case, e, args.shots))
        # What the screen held then, for the reader of the failure.
        try:
            desk.screen_shot("failed")
            print("windows, bottom to top: %s" % [desk.x.text_property(w, "WM_NAME") for w in desk.x.stacking()])
        except Exception as shot_error:  # the failure above is the one to report
            print("no shot of the failure: %s" % shot_error)
        errors = sorted(glob.glob(os.path.join(start, "Log", "Error", "*.log")))
        if errors:
            with open(errors[-1], "rb") as f:
                sys.stdout.write(f.read()[-3000:].decode("utf-8", "replace"))
        log = os.path.join(start, "program.log")
        if os.path.exists(log):
            with open(log, "rb") as f:
                sys.stdout.write(f.read()[-3000:].decode("utf-8", "replace"))
        return 1
    finally:
        if desk:
            desk.close()
        if holder:
            holder.close()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
