#!/usr/bin/env python3
"""SETUP end to end under Wine: a fresh prefix, a virtual X server, keys sent
with xdotool, every wait bounded. Builds a test kit (SETUP.EXE, SETUP.INI,
files compressed with mscompress, a versioned program), then runs SETUP:
  1. installs into a new directory with Wine's own Program Manager service;
  2. installs again over it, with files kept or replaced by their modes, and
     a DDE server of our own standing in for Program Manager;
  3. cancels at the disk prompt (exit code 3 and the not-installed box);
  4. leaves at the welcome dialog (exit code 1);
  5. refuses a file value with two fields before copying (exit code 3).
Screenshots of the dialogs go to <work>/screenshots. Exit code 77 = skipped."""

import argparse
import os
import shutil
import subprocess
import sys
import time

SKIP = 77
TITLE = "Kit"
GROUP = "Kit (1995)"
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def run(cmd, env, timeout=30, **kw):
    return subprocess.run(cmd, env=env, timeout=timeout, capture_output=True, **kw)


class Desktop:
    def __init__(self, work, env):
        self.work, self.env = work, env
        self.shots = os.path.join(work, "screenshots")
        os.makedirs(self.shots, exist_ok=True)

    def windows(self):
        found = []
        try:
            ids = run(["xdotool", "search", "--name", "."], self.env, 5).stdout.split()
        except subprocess.TimeoutExpired:
            return found
        for wid in ids:
            try:
                name = run(["xdotool", "getwindowname", wid], self.env, 5).stdout.decode(errors="replace").strip()
                geo = run(["xdotool", "getwindowgeometry", wid], self.env, 5).stdout.decode()
            except subprocess.TimeoutExpired:
                continue
            size = geo.split("Geometry:")[-1].strip() if "Geometry:" in geo else ""
            found.append((wid.decode(), name, size))
        return found

    def wait_window(self, title, timeout=30):
        end = time.time() + timeout
        while time.time() < end:
            for wid, name, size in self.windows():
                if name == title and size not in ("1024x768", "1x1", ""):
                    time.sleep(0.5)  # let it paint
                    return wid
            time.sleep(0.3)
        return None

    def keys(self, wid, *keys):
        try:
            run(["xdotool", "windowfocus", "--sync", wid], self.env, 5)
        except subprocess.TimeoutExpired:
            run(["xdotool", "windowfocus", wid], self.env, 5)
        time.sleep(0.2)
        run(["xdotool", "key", "--delay", "50"] + list(keys), self.env, 10)

    def type(self, wid, text):
        run(["xdotool", "windowfocus", "--sync", wid], self.env, 5)
        run(["xdotool", "type", "--delay", "30", text], self.env, 20)

    def shot(self, name):
        path = os.path.join(self.shots, name + ".png")
        run(["import", "-window", "root", path], self.env, 20)
        return path


def compress(src, dst_name, lastchar, kit):
    """mscompress writes <name>_; keep the name with the extension's last
    letter replaced by "_" and store that letter for the expanded name."""
    tmp = os.path.join(kit, os.path.basename(src))
    shutil.copyfile(src, tmp)
    subprocess.run(["mscompress", tmp], check=True, timeout=30)
    os.remove(tmp)
    data = bytearray(open(tmp + "_", "rb").read())
    os.remove(tmp + "_")
    assert data[:4] == b"SZDD"
    data[9] = ord(lastchar)
    open(os.path.join(kit, dst_name), "wb").write(data)


def stamp(path, text_time):
    t = time.mktime(time.strptime(text_time, "%Y-%m-%d %H:%M"))
    os.utime(path, (t, t))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--setup-exe", default="")
    ap.add_argument("--kit-bin", default="")
    ap.add_argument("--work", required=True)
    args = ap.parse_args()

    if not args.setup_exe or not os.path.exists(args.setup_exe):
        print("SKIP: SETUP.EXE was not built (x86_64-w64-mingw32-g++ and windres are needed)")
        return SKIP
    missing = [t for t in ("wine", "wineserver", "wineboot", "Xvfb", "xdotool", "mscompress", "import")
               if shutil.which(t) is None]
    if missing:
        print("SKIP: missing tools for the Wine test: " + ", ".join(missing))
        return SKIP

    work = os.path.abspath(args.work)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    prefix = os.path.join(work, "prefix")
    display = next(n for n in range(90, 200) if not os.path.exists("/tmp/.X11-unix/X%d" % n)
                   and not os.path.exists("/tmp/.X%d-lock" % n))
    env = dict(os.environ, DISPLAY=":%d" % display, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", WINEARCH="win64")
    xvfb = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        end = time.time() + 15
        while not os.path.exists("/tmp/.X11-unix/X%d" % display) and time.time() < end:
            time.sleep(0.1)
        return scenario(args, work, prefix, env)
    finally:
        try:
            subprocess.run(["wineserver", "-k"], env=env, timeout=30)
        except subprocess.TimeoutExpired:
            pass
        xvfb.terminate()
        try:
            xvfb.wait(10)
        except subprocess.TimeoutExpired:
            xvfb.kill()


def scenario(args, work, prefix, env):
    run(["wineboot", "-i"], env, 180)
    for value in ("UseTakeFocus", "Decorated"):
        run(["wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", value, "/d", "N", "/f"], env, 60)
    run(["wineserver", "-w"], env, 60)
    desk = Desktop(work, env)
    drive_c = os.path.join(prefix, "drive_c")
    users = os.path.join(drive_c, "users")
    user = os.listdir(users)
    user = [u for u in user if u != "Public"][0]
    programs = os.path.join(users, user, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs")
    app = os.path.join(drive_c, "KITAPP")

    # ---- the kit --------------------------------------------------------
    kit = os.path.join(work, "kit")
    os.makedirs(kit)
    shutil.copyfile(args.setup_exe, os.path.join(kit, "SETUP.EXE"))
    prog19 = os.path.join(args.kit_bin, "KITPROG_1_9.EXE")
    prog110 = os.path.join(args.kit_bin, "KITPROG_1_10.EXE")
    originals = os.path.join(work, "originals")
    os.makedirs(originals)
    readme = os.path.join(originals, "README.TXT")
    open(readme, "w").write("Kit read-me.\r\n" * 300)
    compress(prog19, "KITPROG.EX_", "E", kit)
    compress(readme, "README.TX_", "T", kit)
    plain = {"DATA.DAT": "data file\r\n" * 500, "KEEP.DAT": "keep me\r\n", "NEWER.DAT": "newer\r\n",
             "ALWAYS.DAT": "always\r\n", "FORM.DAT": "form\r\n", "KIT.INI": "[Kit]\r\n"}
    for name, text in plain.items():
        open(os.path.join(kit, name), "w").write(text)
        stamp(os.path.join(kit, name), "2020-06-15 12:00")
    ini = (
        "[Application]\nName=Kit\nSpaceRequired=0\nDirectory=C:\\KITAPP\nGroup Description=%s\n"
        "ReadMe=README.TXT\n"
        "[Directories]\nDATA=1\nFORMS\\=1\n"
        "[Dir-Main]\nKITPROG.EX_=Kit program,1,V\nREADME.TX_=Read-me file,1,Y\n"
        "KEEP.DAT=Kept when newer,1,D\nNEWER.DAT=Replaced when older,1,D\nALWAYS.DAT=Always,1,Y\n"
        "[Windows]\nKIT.INI=Kit profile,1,Y\n"
        "[Dir-DATA]\nDATA.DAT=Data,1,N\n"
        "[Dir-FORMS]\nFORM.DAT=Forms,1,Y\n"
        "[Icons]\nKITPROG.EXE=Kit [main] program\nREADME.TXT=Read me,KITPROG.EXE\n"
        "[Associations]\nkit=KITPROG.EXE\n" % GROUP)
    open(os.path.join(kit, "SETUP.INI"), "w").write(ini)
    setup_exe = os.path.join(kit, "SETUP.EXE")

    def install(label, typed=None, readme_box=True, expect=0):
        proc = subprocess.Popen(["wine", setup_exe], cwd=kit, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wid = desk.wait_window(TITLE + " Setup")
        check(wid is not None, label + ": welcome dialog shown")
        if wid is None:
            proc.kill()
            return None
        desk.shot(label + "-welcome")
        desk.keys(wid, "Return")
        wid = desk.wait_window("Destination Directory")
        check(wid is not None, label + ": destination dialog shown")
        if wid is None:
            proc.kill()
            return None
        if typed:
            desk.type(wid, typed)
        desk.shot(label + "-destination")
        desk.keys(wid, "Return")
        if readme_box:
            wid = desk.wait_window("README.TXT", 60)
            check(wid is not None, label + ": read-me offered")
            if wid is not None:
                desk.shot(label + "-readme")
                desk.keys(wid, "n")
        try:
            rc = proc.wait(60)
        except subprocess.TimeoutExpired:
            proc.kill()
            rc = None
        check(rc == expect, "%s: exit code %s (want %d)" % (label, rc, expect))
        return rc

    def same(path, original, what):
        ok = os.path.exists(path) and open(path, "rb").read() == open(original, "rb").read()
        check(ok, what)

    # ---- 1: a new directory, Wine's Program Manager service ----------------
    install("run1", typed="C:\\KITAPP\\")
    same(os.path.join(app, "KITPROG.EXE"), prog19, "run1: compressed program expanded byte-identical")
    same(os.path.join(app, "README.TXT"), readme, "run1: compressed read-me expanded byte-identical")
    for name, sub in (("DATA.DAT", "DATA"), ("FORM.DAT", "FORMS")):
        same(os.path.join(app, sub, name), os.path.join(kit, name), "run1: %s in subdirectory %s" % (name, sub))
    same(os.path.join(app, "KEEP.DAT"), os.path.join(kit, "KEEP.DAT"), "run1: plain file copied")
    same(os.path.join(drive_c, "windows", "KIT.INI"), os.path.join(kit, "KIT.INI"), "run1: file in the Windows directory")
    check(os.path.getmtime(os.path.join(app, "KEEP.DAT")) == os.path.getmtime(os.path.join(kit, "KEEP.DAT")),
          "run1: destination has the source's date and time")
    group = os.path.join(programs, GROUP)
    for link in ("Kit [main] program.lnk", "Read me.lnk"):
        check(os.path.exists(os.path.join(group, link)), "run1: group item " + link)
    q = run(["wine", "reg", "query", r"HKCU\Software\Microsoft\Windows NT\CurrentVersion\Extensions", "/v", "kit"],
            env, 60).stdout.decode(errors="replace")
    check("C:\\KITAPP\\KITPROG.EXE ^.kit" in q, "run1: association in section Extensions")
    check(not os.path.exists(os.path.join(drive_c, "windows", "KITSETUP.!!!")), "run1: no scratch directory left")
    run(["wineserver", "-k"], env, 30)

    # ---- 2: over the installed files, our own DDE server -------------------
    shutil.copyfile(prog110, os.path.join(app, "KITPROG.EXE"))   # installed "1.10", new "1.9"
    open(os.path.join(app, "DATA", "DATA.DAT"), "w").write("changed by the user\r\n")  # N
    open(os.path.join(app, "KEEP.DAT"), "w").write("installed later\r\n")  # D, newer date
    stamp(os.path.join(app, "KEEP.DAT"), "2020-06-16 12:00")
    open(os.path.join(app, "NEWER.DAT"), "w").write("installed earlier\r\n")  # D, same date, earlier
    stamp(os.path.join(app, "NEWER.DAT"), "2020-06-15 08:00")
    open(os.path.join(app, "ALWAYS.DAT"), "w").write("old\r\n")  # Y
    shutil.rmtree(os.path.join(app, "FORMS"))  # missing subdirectory of an existing directory
    log = os.path.join(work, "dde.log")
    server = subprocess.Popen(["wine", os.path.join(args.kit_bin, "DDESERVER.EXE"), "Z:" + log.replace("/", "\\")],
                              env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    end = time.time() + 30
    while not os.path.exists(log + ".ready") and time.time() < end:
        time.sleep(0.2)
    check(os.path.exists(log + ".ready"), "run2: stand-in DDE server ready")
    install("run2")
    same(os.path.join(app, "KITPROG.EXE"), prog19, 'run2: mode V, "1.9" replaces "1.10" (text order)')
    check(open(os.path.join(app, "DATA", "DATA.DAT")).read() == "changed by the user\n", "run2: mode N kept")
    check(open(os.path.join(app, "KEEP.DAT")).read() == "installed later\n", "run2: mode D kept newer file")
    same(os.path.join(app, "NEWER.DAT"), os.path.join(kit, "NEWER.DAT"), "run2: mode D, equal date, later time replaced")
    same(os.path.join(app, "ALWAYS.DAT"), os.path.join(kit, "ALWAYS.DAT"), "run2: mode Y replaced")
    same(os.path.join(app, "FORMS", "FORM.DAT"), os.path.join(kit, "FORM.DAT"), "run2: missing subdirectory created")
    want = ('[CreateGroup("Kit (1995)")]'
            '[AddItem(C:\\KITAPP\\KITPROG.EXE,"Kit [main] program",C:\\KITAPP\\KITPROG.EXE)]'
            '[AddItem(C:\\KITAPP\\README.TXT,Read me,C:\\KITAPP\\KITPROG.EXE)]').encode() + b"\0"
    got = open(log, "rb").read() if os.path.exists(log) else b""
    check(got == want, "run2: exact DDE command string (got %r)" % got)
    try:
        server.wait(20)
    except subprocess.TimeoutExpired:
        server.kill()
    run(["wineserver", "-k"], env, 30)

    # ---- 3: Cancel at the disk prompt ---------------------------------------
    kit3 = os.path.join(work, "kit3")
    os.makedirs(kit3)
    shutil.copyfile(args.setup_exe, os.path.join(kit3, "SETUP.EXE"))
    shutil.copyfile(os.path.join(kit, "DATA.DAT"), os.path.join(kit3, "DATA.DAT"))
    open(os.path.join(kit3, "SETUP.INI"), "w").write(
        "[Application]\nName=Kit\nDirectory=C:\\KITNEW\n"
        "[Dir-Main]\nDATA.DAT=Data,1,Y\nDISK2.DAT=On the second disk,2,Y\n")
    proc = subprocess.Popen(["wine", os.path.join(kit3, "SETUP.EXE")], cwd=kit3, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rc = None
    wid = desk.wait_window(TITLE + " Setup")
    if wid:
        desk.keys(wid, "Return")
        wid = desk.wait_window("Destination Directory")
    if wid:
        desk.keys(wid, "Return")
        wid = desk.wait_window("New Disk Needed")
        check(wid is not None, "run3: disk prompt shown")
    if wid:
        desk.shot("run3-disk-prompt-over-installing-files")
        desk.keys(wid, "Escape")
        wid = desk.wait_window("Setup")
        check(wid is not None, "run3: not-installed box shown")
        if wid:
            desk.shot("run3-not-installed")
            desk.keys(wid, "Return")
    try:
        rc = proc.wait(30)
    except subprocess.TimeoutExpired:
        proc.kill()
    check(rc == 3, "run3: exit code %s after Cancel (want 3)" % rc)

    # ---- 4: Exit at the welcome dialog ---------------------------------------
    proc = subprocess.Popen(["wine", os.path.join(kit3, "SETUP.EXE")], cwd=kit3, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rc = None
    wid = desk.wait_window(TITLE + " Setup")
    if wid:
        desk.keys(wid, "Escape")
        wid = desk.wait_window("Exit Kit Setup")
        check(wid is not None, "run4: exit confirmation shown")
    if wid:
        desk.shot("run4-confirm-exit")
        desk.keys(wid, "y")
        wid = desk.wait_window("Setup")
        if wid:
            desk.keys(wid, "Return")
    try:
        rc = proc.wait(30)
    except subprocess.TimeoutExpired:
        proc.kill()
    check(rc == 1, "run4: exit code %s after Exit (want 1)" % rc)

    # ---- 5: a file value with two fields: refused before copying -------------
    kit5 = os.path.join(work, "kit5")
    os.makedirs(kit5)
    shutil.copyfile(args.setup_exe, os.path.join(kit5, "SETUP.EXE"))
    shutil.copyfile(os.path.join(kit, "DATA.DAT"), os.path.join(kit5, "DATA.DAT"))
    open(os.path.join(kit5, "SETUP.INI"), "w").write(
        "[Application]\nName=Kit\nDirectory=C:\\KITBAD\n[Dir-Main]\nDATA.DAT=Data,1\n")
    proc = subprocess.Popen(["wine", os.path.join(kit5, "SETUP.EXE")], cwd=kit5, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    rc = None
    wid = desk.wait_window("Setup")
    check(wid is not None, "run5: box for the malformed file value shown")
    if wid:
        desk.shot("run5-malformed-value")
        desk.keys(wid, "Return")
        wid = desk.wait_window("Setup")
        check(wid is not None, "run5: not-installed box shown")
        if wid:
            desk.keys(wid, "Return")
    try:
        rc = proc.wait(30)
    except subprocess.TimeoutExpired:
        proc.kill()
    check(rc == 3, "run5: exit code %s for the malformed value (want 3)" % rc)
    check(not os.path.exists(os.path.join(drive_c, "KITBAD")), "run5: nothing installed")

    print("screenshots in " + desk.shots)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
