#!/usr/bin/env python3
"""Builds the .deb of a build folder and checks what it holds.

  deb_check.py BUILD_DIR APP_ID

cpack -G DEB into a scratch folder; then the package is named drift, depends on the libraries the
program links (found by shlibdeps) and on the fonts it draws with, and holds the program, its
content, its licence texts, the desktop entry, the metadata and every icon under /usr; unpacked, its
program starts on the content packed beside it.
"""
import glob
import os
import subprocess
import sys
import tempfile

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, app_id = os.path.abspath(sys.argv[1]), sys.argv[2]
    failures = []
    with tempfile.TemporaryDirectory(prefix="drift-deb-") as tmp:
        r = subprocess.run(["cpack", "-G", "DEB", "-B", tmp, "--config", os.path.join(build, "CPackConfig.cmake")],
                           capture_output=True, text=True, timeout=300)
        debs = glob.glob(os.path.join(tmp, "*.deb"))
        if r.returncode != 0 or len(debs) != 1:
            print(r.stdout, r.stderr, file=sys.stderr)
            print("FAIL: cpack made no single .deb", file=sys.stderr)
            return 1
        deb = debs[0]
        fields = {}
        for name in ("Package", "Version", "Depends", "Recommends", "Section"):
            fields[name] = subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True).stdout.strip()
        if fields["Package"] != "drift":
            failures.append("package name %r" % fields["Package"])
        depends = [d.strip().split(" ")[0] for d in fields["Depends"].split(",")]
        for needed in ("fonts-dejavu-core", "libsdl2-2.0-0", "libc6"):
            if needed not in depends:
                failures.append("Depends lacks %s: %s" % (needed, fields["Depends"]))
        # Opened at run time, so not found by shlibdeps.
        recommends = [d.strip().split(" ")[0] for d in fields["Recommends"].split(",")]
        for wanted in ("libcurl4", "libnotify4"):
            if wanted not in recommends:
                failures.append("Recommends lacks %s: %s" % (wanted, fields["Recommends"]))

        listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True, check=True).stdout
        paths = {line.split()[-1] for line in listing.splitlines() if line.strip()}
        wanted = ["./usr/bin/drift", "./usr/share/drift/data/field.json", "./usr/share/doc/drift/LICENSE",
                  "./usr/share/doc/drift/copyright", "./usr/share/applications/%s.desktop" % app_id,
                  "./usr/share/metainfo/%s.metainfo.xml" % app_id]
        wanted += ["./usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, app_id) for n in ICON_SIZES]
        for path in wanted:
            if path not in paths:
                failures.append("not in the package: " + path)
        strays = [p for p in paths if not p.startswith("./usr/") and p not in ("./", "./usr")]
        if strays:
            failures.append("outside /usr: %s" % strays[:5])
        # The packaged program, unpacked, plays on the content packed beside it.
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        env = {k: v for k, v in os.environ.items() if k != "DRIFT_CONTENT_DIR"}
        r = subprocess.run([os.path.join(root, "usr", "bin", "drift"), "--headless", "--seed", "3", "--data-dir",
                            os.path.join(tmp, "save")], input="state\nquit\n", capture_output=True, text=True,
                           cwd=tmp, env=env, timeout=120)
        content = os.path.join(os.path.realpath(root), "usr", "share", "drift", "data")
        if r.returncode != 0 or "content " + content not in r.stderr:
            failures.append("the packaged drift did not start on %s: exit %d, %s" %
                            (content, r.returncode, r.stderr.splitlines()[:1]))
        print("%s: %s, Depends: %s, %d paths" % (os.path.basename(deb), fields["Version"], fields["Depends"], len(paths)))
    for f in failures:
        print("FAIL: " + f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
