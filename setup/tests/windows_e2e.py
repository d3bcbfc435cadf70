#!/usr/bin/env python3
"""qfil95 for Windows end to end under Wine: the kit the build made is
installed by SETUP (fresh prefix, Xvfb, xdotool, bounded waits), and the
installed QFIL95.EXE then runs in a tmux terminal, where Wine gives a
console program the terminal it was started in.
  1. SETUP installs into a new directory: the files equal the originals, the
     group's items point at the installed program, .T95 is associated;
  2. a second installation keeps the user's changed TOPTN.DAT and brings
     the manual (always replaced) back;
  3. the installed program: sign-on, Ctrl-C ignored, F10 and Alt-letters, a new return with
     a W-2, the complete calculation and the tax, the form printed through
     LPT1 mapped to a file, Exit with status 0; the
     return it wrote is sound for the Linux qf95, and after the Linux qf95
     has rewritten it, for the Windows one;
  4. the self-check: one changed byte gives the message and status 2.
Exit code 77 = skipped."""

import argparse
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import wine_e2e  # noqa: E402  (the desktop helpers of the SETUP test)
from wine_e2e import Desktop, check, run  # noqa: E402

SKIP = 77
APP = "qfil95"
GROUP = "qfil95 1995 Tax Return"


class Terminal:
    """QFIL95.EXE under Wine in a tmux pane of 80 x 25."""

    def __init__(self, socket):
        self.socket = socket

    def tmux(self, *args, timeout=10):
        return subprocess.run(["tmux", "-L", self.socket] + list(args), capture_output=True, timeout=timeout)

    def start(self, directory, env, program, extra=""):
        names = " ".join("%s='%s'" % (k, env[k]) for k in ("WINEPREFIX", "WINEDEBUG", "WINEDLLOVERRIDES"))
        command = ("cd '%s' && env -u DISPLAY TERM=tmux-256color QFIL95_CLOCK='1996-04-10 09:30' %s %s "
                   "wine %s; echo EXIT=$?; sleep 60" % (directory, names, extra, program))
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", "80", "-y", "25", "-s", "t", command)

    def keys(self, *keys):
        self.tmux("send-keys", "-t", "t", *keys)

    def screen(self):
        return self.tmux("capture-pane", "-p", "-t", "t").stdout.decode(errors="replace")

    def wait(self, text, timeout=20):
        end = time.time() + timeout
        while time.time() < end:
            if text in self.screen():
                return True
            time.sleep(0.2)
        return False

    def step(self, keys, text, what, timeout=20):
        """Sends keys (one send-keys argument each) and waits for text."""
        for k in keys:
            self.keys(k)
            time.sleep(0.15)
        ok = self.wait(text, timeout)
        check(ok, what)
        if not ok:
            print(self.screen())
        return ok

    def stop(self):
        self.tmux("kill-server")


def lnk_names(path):
    """The texts in a shell link, in both of the encodings it may use."""
    data = open(path, "rb").read()
    return (data.decode("latin-1") + data.decode("utf-16-le", errors="replace")).upper()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--kit", default="")
    ap.add_argument("--qf95", required=True, help="the Linux qf95")
    ap.add_argument("--original", action="append", default=[], help="NAME=PATH of an installed file's source")
    ap.add_argument("--work", required=True)
    args = ap.parse_args()

    if not args.kit or not os.path.exists(os.path.join(args.kit, "SETUP.INI")):
        print("SKIP: the Windows kit was not made (mingw-w64, mscompress and Python are needed)")
        return SKIP
    missing = [t for t in ("wine", "wineserver", "wineboot", "Xvfb", "xdotool", "import", "tmux")
               if shutil.which(t) is None]
    if missing:
        print("SKIP: missing tools for the Wine test: " + ", ".join(missing))
        return SKIP

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    prefix = os.path.join(work, "prefix")
    # Displays of their own, apart from the SETUP test's, which may run at
    # the same time.
    display = next(n for n in range(300, 400) if not os.path.exists("/tmp/.X11-unix/X%d" % n)
                   and not os.path.exists("/tmp/.X%d-lock" % n))
    env = dict(os.environ, DISPLAY=":%d" % display, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", WINEARCH="win64")
    xvfb = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    terminal = Terminal("qfil95-windows-%d" % os.getpid())
    try:
        end = time.time() + 15
        while not os.path.exists("/tmp/.X11-unix/X%d" % display) and time.time() < end:
            time.sleep(0.1)
        scenario(args, work, prefix, env, terminal)
    finally:
        terminal.stop()
        try:
            subprocess.run(["wineserver", "-k"], env=env, timeout=30)
        except subprocess.TimeoutExpired:
            pass
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()
    if wine_e2e.failures:
        print("%d check(s) failed" % len(wine_e2e.failures))
        return 1
    return 0


def install(desk, kit, env, label):
    proc = subprocess.Popen(["wine", os.path.join(kit, "SETUP.EXE")], cwd=kit, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rc = None
    wid = desk.wait_window(APP + " Setup")
    check(wid is not None, label + ": welcome dialog shown")
    if wid:
        desk.keys(wid, "Return")
        wid = desk.wait_window("Destination Directory")
        check(wid is not None, label + ": destination dialog shown")
    if wid:
        desk.shot(label + "-destination")
        desk.keys(wid, "Return")  # the proposed C:\QFIL95
        wid = desk.wait_window("README.TXT", 90)
        check(wid is not None, label + ": read-me offered")
    # "No" to the read-me; a key that went astray (the box not yet focused)
    # is sent again while the box is still there.
    # Wine's Program Manager opens an existing group in a folder window,
    # which may take the focus from the box: it is closed first.
    for _ in range(4):
        for other, name, _size in desk.windows():
            if name == GROUP:
                desk.keys(other, "alt+F4")
        if wid:
            desk.keys(wid, "n")
        try:
            rc = proc.wait(15)
            break
        except subprocess.TimeoutExpired:
            desk.shot(label + "-still-running")
            print("windows: " + repr(desk.windows()), flush=True)
            wid = desk.wait_window("README.TXT", 5)
    if rc is None:
        proc.kill()
    check(rc == 0, "%s: exit code %s (want 0)" % (label, rc))


def scenario(args, work, prefix, env, terminal):
    run(["wineboot", "-i"], env, 180)
    for value in ("UseTakeFocus", "Decorated"):
        run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", value, "/d", "N", "/f"], env, 60)
    run(["wineserver", "-w"], env, 60)
    desk = Desktop(work, env)
    drive_c = os.path.join(prefix, "drive_c")
    users = os.path.join(drive_c, "users")
    user = [u for u in os.listdir(users) if u != "Public"][0]
    programs = os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
    app = os.path.join(drive_c, "QFIL95")
    kit = os.path.join(work, "kit")
    shutil.copytree(args.kit, kit)
    originals = dict(o.split("=", 1) for o in args.original)

    # ---- 1: a new directory --------------------------------------------------
    install(desk, kit, env, "install1")
    for name, path in sorted(originals.items()):
        target = os.path.join(app, name)
        same = os.path.exists(target) and open(target, "rb").read() == open(path, "rb").read()
        check(same, "install1: %s equals the original" % name)
    group = os.path.join(programs, GROUP)
    items = {"qfil95 1995 Tax Return.lnk": "C:\\QFIL95\\QFIL95.EXE", "qfil95 Read Me.lnk": "C:\\QFIL95\\README.TXT"}
    for link, target in items.items():
        path = os.path.join(group, link)
        check(os.path.exists(path) and target in lnk_names(path), "install1: item %s starts %s" % (link, target))
    q = run(["wine", "reg", "query", r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Extensions", "/v", "T95"],
            env, 60).stdout.decode(errors="replace")
    check("C:\\QFIL95\\QFIL95.EXE ^.T95" in q, "install1: .T95 opens with the installed QFIL95.EXE")
    run(["wineserver", "-k"], env, 30)

    # ---- 2: again over it: the user's options stay, the manual is renewed -----
    options = os.path.join(app, "TOPTN.DAT")
    changed = bytearray(open(options, "rb").read())
    changed[20] ^= 0x55
    open(options, "wb").write(changed)
    open(os.path.join(app, "QFIL95.MAN"), "w").write("1\nold manual\n")
    install(desk, kit, env, "install2")
    check(open(options, "rb").read() == bytes(changed), "install2: the changed TOPTN.DAT kept")
    manual = open(os.path.join(app, "QFIL95.MAN"), "rb").read()
    check(manual == open(originals["QFIL95.MAN"], "rb").read(), "install2: QFIL95.MAN replaced")
    open(options, "wb").write(open(originals["TOPTN.DAT"], "rb").read())
    run(["wineserver", "-k"], env, 30)

    # ---- 3: the installed program in a terminal -------------------------------
    t = terminal
    # LPT1 is mapped to a file, as a user without a printer would.
    t.start(app, env, "QFIL95.EXE", "QFIL95_LPT1='C:\\QFIL95\\PORT.PRN'")
    if not t.step([], "1995 v2.1", "qfil95: sign-on screen shown", 60):
        return
    check("F10=MENU" in t.screen(), "qfil95: key legend on the sign-on screen")
    # Ctrl-C reaches the console control handler: with no break routine in
    # force it is ignored, and the program goes on.
    t.keys("C-c")
    time.sleep(1.5)
    check("EXIT=" not in t.screen(), "qfil95: Ctrl-C does not end the program")
    t.step(["F10"], "\u2502About\u2502", "qfil95: F10 opens the menu bar")
    t.step(["Escape", "M-f"], "Access Return", "qfil95: Alt-F opens the File menu")
    t.keys("Escape")
    time.sleep(0.3)
    t.step(["M-1", "N"], "Tax return file name", "qfil95: the return-file list")
    t.step(["smith", "Enter"], "not found, create it", "qfil95: a new return offered")
    t.step(["y"], "First name, initial", "qfil95: the taxpayer screen")
    t.step(["John", "Tab", "Smith", "Tab", "123-45-6789", "Tab", "Tab", "Tab", "Tab", "1 Main St", "Tab",
            "Springfield IL 62701", "Tab", "Y", "Tab", "Tab", "Teacher", "Tab", "Tab", "1", "Tab"],
           "Teacher", "qfil95: the taxpayer screen filled in")
    t.step(["M-w", "w"], "Wage and Tax Statement", "qfil95: the W-2 screen")
    t.step(["a", "Enter", "T", "Enter", "Enter", "Enter", "Enter", "Enter", "30000", "Enter", "Enter", "4000",
            "Enter", "30000", "Enter", "1860", "Enter"], "30,000.00", "qfil95: W-2 wages typed")
    t.step(["M-1", "e"], "6a Yourself", "qfil95: the exemptions screen")
    t.keys("Y", "Enter")
    time.sleep(0.5)
    t.step(["M-o", "c"], "Complete Calculation", "qfil95: the complete calculation ran")
    # Single, wages 30,000: less the 1995 standard deduction of 3,900 and one
    # exemption of 2,500, taxable income is 23,600; the 1995 Tax Table's
    # single column for 23,600-23,650 reads 3,580 (worked by hand).
    if t.step(["M-1", "t"], "Tax Computation", "qfil95: the tax computation screen"):
        screen = t.screen()
        check("23,600" in screen, "qfil95: taxable income 23,600")
        check("3,580" in screen, "qfil95: tax 3,580 from the Tax Table")
        # F4 prints the form to the printer: LPT1, here the file.
        if t.step(["F4"], "Select: Printer", "qfil95: F4 asks where to print"):
            t.step(["p"], "F10=MENU", "qfil95: printed to LPT1")
            port = os.path.join(app, "PORT.PRN")
            end = time.time() + 20
            while not (os.path.exists(port) and b"3,580" in open(port, "rb").read()) and time.time() < end:
                time.sleep(0.2)
            printed = open(port, "rb").read() if os.path.exists(port) else b""
            check(b"Taxable income" in printed and b"23,600" in printed and b"3,580" in printed,
                  "qfil95: the form printed through LPT1 into the file it is mapped to")
    t.step(["M-f", "x"], "EXIT=0", "qfil95: Exit ends with status 0")
    t.stop()

    linux = subprocess.run([args.qf95, "check", "SMITH"], cwd=app, capture_output=True, timeout=60)
    check(linux.returncode == 0 and b"sound" in linux.stdout,
          "qf95 (Linux) check: the Windows program's return is sound (%r)" % linux.stdout)
    calc = subprocess.run([args.qf95, "calc", "SMITH"], cwd=app, capture_output=True, timeout=60)
    check(calc.returncode == 0, "qf95 (Linux) calc rewrote the return (%r)" % calc.stderr)
    windows = run(["wine", "QF95.EXE", "check", "SMITH"], env, 60, cwd=app)
    check(windows.returncode == 0 and b"sound" in windows.stdout,
          "QF95.EXE check: the Linux program's return is sound (%r)" % windows.stdout)

    # ---- 4: the self-check ------------------------------------------------------
    bad = os.path.join(app, "CHANGED.EXE")
    data = bytearray(open(os.path.join(app, "QFIL95.EXE"), "rb").read())
    data[1000] ^= 0x01
    open(bad, "wb").write(data)
    r = run(["wine", "CHANGED.EXE"], env, 60, cwd=app)
    said = r.stderr.decode(errors="replace").replace("\r\n", "\n")
    check(r.returncode == 2, "self-check: status %s for a changed byte (want 2)" % r.returncode)
    check('Failure in checksum of "C:\\QFIL95\\CHANGED.EXE".\nEither there has been an error in duplication '
          "or a virus is present.\n" in said, "self-check: the message names the program (%r)" % said)


if __name__ == "__main__":
    sys.exit(main())
