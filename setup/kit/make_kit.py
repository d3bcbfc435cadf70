#!/usr/bin/env python3
"""Makes the distribution kit that SETUP installs: SETUP.EXE, SETUP.INI and
the program and data files compressed with mscompress (the LZ scheme that
Windows expands), each named with the last letter of its extension replaced
by "_" and that letter kept in the header for the expanded name.

usage: make_kit.py --out DIR --ini SETUP.INI.in --setup SETUP.EXE FILE..."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def compress(src, out_dir):
    name = os.path.basename(src).upper()
    base, ext = os.path.splitext(name)
    if not ext:
        sys.exit("make_kit: %s has no extension to mark as compressed" % name)
    with tempfile.TemporaryDirectory() as scratch:
        tmp = os.path.join(scratch, name)
        shutil.copyfile(src, tmp)
        subprocess.run(["mscompress", tmp], check=True, timeout=120)
        data = bytearray(open(tmp + "_", "rb").read())
    if data[:4] != b"SZDD":
        sys.exit("make_kit: mscompress did not write an SZDD file for " + name)
    data[9] = ord(ext[-1])
    packed = base + ext[:-1] + "_"
    with open(os.path.join(out_dir, packed), "wb") as f:
        f.write(data)
    return packed


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--ini", required=True)
    ap.add_argument("--setup", required=True)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    shutil.copyfile(args.setup, os.path.join(args.out, "SETUP.EXE"))
    space = 0
    packed = set()
    for src in args.files:
        packed.add(compress(src, args.out))
        space += os.path.getsize(src)
    ini = open(args.ini, encoding="ascii").read().replace("@SPACE@", str(space))
    # Every file the profile lists must be in the kit, and nothing else.
    listed = set()
    section = ""
    for line in ini.splitlines():
        line = line.strip()
        if line.startswith("["):
            section = line.strip("[]").lower()
        elif "=" in line and not line.startswith(";") and section.startswith("dir-"):
            listed.add(line.split("=", 1)[0].strip().upper())
    if listed != packed:
        sys.exit("make_kit: SETUP.INI lists %s, the kit holds %s" % (sorted(listed), sorted(packed)))
    with open(os.path.join(args.out, "SETUP.INI"), "w", newline="\r\n", encoding="ascii") as f:
        f.write(ini)
    return 0


if __name__ == "__main__":
    sys.exit(main())
