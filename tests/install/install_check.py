#!/usr/bin/env python3
"""Installs a build into a scratch prefix and checks the installed game.

  install_check.py BUILD_DIR APP_ID

cmake --install BUILD_DIR --prefix <scratch>; then every file of the installed layout is there, the
desktop entry and the AppStream metadata pass their validators, each icon is an RGBA PNG of its
size, and the installed drift, started from another working folder with nothing naming its content,
finds share/drift/data beside itself: the console plays on it, and --screenshot draws a picture.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def png_size(path):
    """(width, height, colour type) of a whole PNG: every chunk's CRC right, IHDR first, IEND last."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        if pos + 8 > len(data):
            raise ValueError("cut off in a chunk header")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4 or struct.unpack(">I", crc)[0] != zlib.crc32(kind + body):
            raise ValueError("damaged chunk " + kind.decode("latin-1"))
        chunks.append(kind)
        if kind == b"IHDR":
            header = struct.unpack(">IIBB", body[:10])
        pos += 12 + length
    if not chunks or chunks[0] != b"IHDR" or chunks[-1] != b"IEND":
        raise ValueError("chunks out of order: %s" % chunks[:3])
    width, height, depth, colour = header
    if depth != 8:
        raise ValueError("bit depth %d" % depth)
    return width, height, colour


def run(args, **kw):
    return subprocess.run(args, capture_output=True, text=True, timeout=120, **kw)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, app_id = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory(prefix="drift-install-") as tmp:
        prefix = os.path.join(tmp, "prefix")
        r = run(["cmake", "--install", build, "--prefix", prefix])
        if r.returncode != 0:
            print(r.stdout, r.stderr, file=sys.stderr)
            fail("cmake --install failed")
            return 1

        share = os.path.join(prefix, "share")
        program = os.path.join(prefix, "bin", "drift")
        desktop = os.path.join(share, "applications", app_id + ".desktop")
        metainfo = os.path.join(share, "metainfo", app_id + ".metainfo.xml")
        icons = {n: os.path.join(share, "icons", "hicolor", "%dx%d" % (n, n), "apps", app_id + ".png")
                 for n in ICON_SIZES}
        expected = [program, os.path.join(share, "drift", "data", "field.json"),
                    os.path.join(share, "doc", "drift", "LICENSE"), os.path.join(share, "doc", "drift", "copyright"),
                    desktop, metainfo] + list(icons.values())
        for path in expected:
            if not os.path.isfile(path):
                fail("not installed: " + os.path.relpath(path, prefix))
        if not os.access(program, os.X_OK):
            fail("bin/drift is not executable")
        for n, path in icons.items():
            try:
                w, h, colour = png_size(path)
            except (OSError, ValueError) as e:
                fail("%s: %s" % (os.path.relpath(path, prefix), e))
                continue
            if (w, h) != (n, n):
                fail("%s is %dx%d" % (os.path.relpath(path, prefix), w, h))
            if colour != 6:
                fail("%s is not RGBA (colour type %d)" % (os.path.relpath(path, prefix), colour))

        r = run(["desktop-file-validate", desktop])
        if r.returncode != 0 or r.stdout.strip():
            fail("desktop-file-validate: " + r.stdout + r.stderr)
        r = run(["appstreamcli", "validate", "--no-net", "--explain", metainfo])
        if r.returncode != 0:
            fail("appstreamcli validate: " + r.stdout + r.stderr)

        # The installed program, from elsewhere, with nothing telling it where its content is.
        elsewhere = os.path.join(tmp, "elsewhere")
        os.makedirs(elsewhere)
        env = {k: v for k, v in os.environ.items() if k != "DRIFT_CONTENT_DIR"}
        env["XDG_DATA_HOME"] = os.path.join(tmp, "xdg")  # a save may never land in the prefix
        content = os.path.join(os.path.realpath(share), "drift", "data")
        r = run([program, "--headless", "--seed", "7", "--data-dir", os.path.join(tmp, "save")], cwd=elsewhere, env=env,
                input="call GameManager.ScanAsteroid 1\nstep 16\nstate\nquit\n")
        if r.returncode != 0:
            fail("installed drift --headless exited %d: %s" % (r.returncode, r.stderr))
        if "content " + content not in r.stderr:
            fail("installed drift did not use %s: %s" % (content, r.stderr.splitlines()[:1]))
        replies = [json.loads(line) for line in r.stdout.splitlines() if line.startswith("{")]
        states = [j for j in replies if "asteroids" in j]
        if not states or len(states[-1]["asteroids"]) < 2 or states[-1]["asteroids"][1].get("state") != 2:
            fail("the installed game did not play on its field: " + r.stdout[-600:])

        shot = os.path.join(tmp, "shot.png")
        r = run([program, "--screenshot", shot, "--frames", "3", "--size", "270x480"], cwd=elsewhere, env=env)
        if r.returncode != 0:
            fail("installed drift --screenshot exited %d: %s" % (r.returncode, r.stderr))
        else:
            try:
                if png_size(shot)[:2] != (270, 480):
                    fail("the installed program's screenshot has the wrong size")
            except (OSError, ValueError) as e:
                fail("the installed program's screenshot: %s" % e)

        for root, _, files in os.walk(prefix):
            for name in files:
                if name in ("saveData.txt", "prefs.json"):
                    fail("a save was written into the prefix: " + os.path.join(root, name))
    print("install check: %d problem(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
