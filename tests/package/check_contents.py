#!/usr/bin/env python3
"""Checks what a package holds, unpacked, against what a user of it is promised.

    python3 tests/package/check_contents.py deb PACKAGE.deb ROOT ARCH
    python3 tests/package/check_contents.py zip ROOT

deb: ROOT is PACKAGE.deb unpacked with dpkg-deb -x, ARCH amd64 or i386. The control fields
(name, version from frontend/version.h, architecture, section, priority, dependencies, the
maintainer, the description), the exact list of files, links and directories with their
modes, the program's ELF class and machine, the changelog's version, the copyright file,
the plugin file, the manual page (rendered by man without a warning, its version, every
console command and every initialization-file key in it), the README, and the example
initialization file (every key in it; started with it, the program shows the settings it
shows without one).
zip: ROOT is the Windows zip unpacked. Its one directory drask-VERSION-windows holds exactly
drask64.exe (PE, x86-64), drask32.exe (PE, i386), README.txt, DRASKx.ini and COPYING.txt,
the text files being README.md, packaging/DRASKx.ini and COPYING with every line end CRLF.
Exit status: 0 passed, 1 failed.
"""

import gzip
import os
import re
import stat
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xboardplugin import peerPluginHeader  # noqa: E402

SOURCE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
KEYS = ["depth", "time", "NULLMOVE_REDUCTION", "NULLMOVE_LIMIT", "STOP_FRAC", "SEARCH", "HASH"]
BITS = {"amd64": "64", "i386": "32"}
ELF_MACHINE = {"amd64": (2, 62), "i386": (1, 3)}  # (class: 2 = 64-bit, e_machine)
PE_MACHINE = {"drask64.exe": 0x8664, "drask32.exe": 0x14C}

faults = []


def fail(text):
    faults.append(text)


def version():
    with open(os.path.join(SOURCE, "frontend", "version.h")) as f:
        return re.search(r'PROGRAM_VERSION = "([^"]+)"', f.read()).group(1)


def readSource(*parts):
    with open(os.path.join(SOURCE, *parts), "rb") as f:
        return f.read()


def listing(root):
    """Every entry under root: relative path -> (type and mode, link target or None)."""
    entries = {}
    for directory, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(directory, name)
            info = os.lstat(path)
            target = os.readlink(path) if stat.S_ISLNK(info.st_mode) else None
            entries[os.path.relpath(path, root)] = (stat.filemode(info.st_mode), target)
    return entries


def expectedDebEntries(bits):
    program = "drask" + bits
    files = {
        "usr/games/" + program: ("-rwxr-xr-x", None),
        "usr/games/drask": ("lrwxrwxrwx", program),
        "usr/share/man/man6/drask.6.gz": ("-rw-r--r--", None),
        "usr/share/man/man6/%s.6.gz" % program: ("lrwxrwxrwx", "drask.6.gz"),
        "usr/share/games/plugins/xboard/drask.eng": ("-rw-r--r--", None),
        "usr/share/doc/drask/README.md": ("-rw-r--r--", None),
        "usr/share/doc/drask/copyright": ("-rw-r--r--", None),
        "usr/share/doc/drask/changelog.gz": ("-rw-r--r--", None),
        "usr/share/doc/drask/examples/DRASKx.ini": ("-rw-r--r--", None),
        "usr/share/lintian/overrides/drask": ("-rw-r--r--", None),
    }
    entries = dict(files)
    for path in files:
        parent = os.path.dirname(path)
        while parent:
            entries[parent] = ("drwxr-xr-x", None)
            parent = os.path.dirname(parent)
    return entries


def compareEntries(what, got, expected):
    for path in sorted(set(got) | set(expected)):
        if path not in got:
            fail("%s: %s is missing" % (what, path))
        elif path not in expected:
            fail("%s: %s is not expected there" % (what, path))
        elif got[path] != expected[path]:
            fail("%s: %s is %s, expected %s" % (what, path, got[path], expected[path]))


def controlFields(deb):
    text = subprocess.run(["dpkg-deb", "-f", deb], capture_output=True, text=True, check=True).stdout
    fields = {}
    current = None
    for line in text.splitlines():
        if line.startswith(" ") and current:
            fields[current] += "\n" + line
        elif ":" in line:
            current, value = line.split(":", 1)
            fields[current] = value.strip()
    return fields


def checkControl(deb, arch):
    fields = controlFields(deb)
    expected = {"Package": "drask", "Version": version(), "Architecture": arch,
                "Section": "games", "Priority": "optional"}
    for name, value in expected.items():
        if fields.get(name) != value:
            fail("control: %s is %r, expected %r" % (name, fields.get(name), value))
    depends = fields.get("Depends", "")
    # Computed from the program's libraries, for the package's own architecture: a
    # lib32* package (an amd64 one holding 32-bit libraries) would be wrong for i386.
    if not re.match(r"libc6 \(>= [\d.]+\)", depends):
        fail("control: Depends %r does not start with libc6 and its version" % depends)
    if "lib32" in depends or "amd64" in depends:
        fail("control: Depends %r names another architecture's libraries" % depends)
    if not re.match(r".+ <[^@<> ]+@[^@<> ]+>$", fields.get("Maintainer", "")):
        fail("control: Maintainer %r is no name and address" % fields.get("Maintainer"))
    description = fields.get("Description", "").split("\n")
    if len(description) < 3 or "chess engine" not in description[0]:
        fail("control: Description %r lacks its synopsis or extended text" % description)


def checkElf(path, arch):
    with open(path, "rb") as f:
        header = f.read(20)
    if header[:4] != b"\x7fELF":
        fail("%s is not an ELF program" % path)
        return
    elfClass, machine = header[4], struct.unpack("<H", header[18:20])[0]
    if (elfClass, machine) != ELF_MACHINE[arch]:
        fail("%s: ELF class %d, machine %d; expected %s for %s" % (path, elfClass, machine,
                                                                    ELF_MACHINE[arch], arch))


def renderManPage(path):
    """The page as text, and what man and groff warn about while rendering it."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ="")
    warned = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path],
                            capture_output=True, text=True, env=env)
    text = subprocess.run(["man", "-l", path], capture_output=True, text=True, env=env).stdout
    text = re.sub(r".\x08", "", text).replace("\u2010", "-").replace("\u2212", "-")
    return text, warned.stderr.strip()


def consoleCommands(program):
    """The command words the console's "help" lists, from the program itself."""
    with tempfile.TemporaryDirectory() as cwd:
        out = subprocess.run([program], input="help\nquit\n", capture_output=True, text=True,
                             cwd=cwd, timeout=30).stdout
    words = []
    for line in out.split("help:\n", 1)[-1].splitlines():
        left = line.split(":", 1)[0]
        if ":" not in line or not left.strip():
            continue
        # "help, h, or ?", "sd n": the words before the arguments. "move e2e4, or h7h8q"
        # shows how a move is entered, not a command.
        if left.startswith("move "):
            continue
        for part in re.split(r",\s*(?:or\s+)?", left.strip()):
            words.append(part.split()[0])
    return words


def manPageTags(source):
    """The words of each .TP tag of the page's source, by section (.SH)."""
    tags = {}
    section = None
    lines = source.splitlines()
    for number, line in enumerate(lines):
        if line.startswith(".SH "):
            section = line[4:].strip().strip('"')
        elif line.startswith(".TP") and number + 1 < len(lines):
            tag = re.sub(r"^\.[A-Z]+ ?", "", lines[number + 1])
            tag = tag.replace("\\-", "-").replace('"', " ")
            words = [w for w in re.split(r"[,\s]+", tag) if w]
            tags.setdefault(section, []).append(words)
    return tags


def checkManPage(root, program):
    path = os.path.join(root, "usr/share/man/man6/drask.6.gz")
    text, warnings = renderManPage(path)
    if warnings:
        fail("manual page: man warns: " + warnings)
    if not re.search(r"Drask %s" % re.escape(version()), text):
        fail("manual page: no version %s in it" % version())
    with gzip.open(path, "rt") as f:
        tags = manPageTags(f.read())

    def tagged(section, word):
        return any(word in words or (words and words[0].startswith(word + "="))
                   for words in tags.get(section, []))
    # "memory" is listed by "help" but is no console command.
    for word in consoleCommands(program):
        if word != "memory" and not tagged("CONSOLE COMMANDS", word):
            fail("manual page: the console command %r has no entry" % word)
    if not tagged("CONSOLE COMMANDS", "e2e4"):
        fail("manual page: no entry for entering a move")
    for key in KEYS:
        if not tagged("INITIALIZATION FILE", key):
            fail("manual page: the initialization file's key %r has no entry" % key)
    for argument in ("i", "bench", "--help", "--version"):
        if not tagged("OPTIONS", argument):
            fail("manual page: the argument %r has no entry" % argument)


def settingsShown(program, arguments, cwd):
    """What the program shows of its settings: the console's sd, time and stopfrac, and
    UCI's options, whose defaults come from the settings."""
    out = subprocess.run([program] + arguments, input="sd\ntime\nstopfrac\nuci\nquit\n",
                         capture_output=True, text=True, cwd=cwd, timeout=30).stdout
    return [line for line in out.replace("wt> ", "\n").splitlines()
            if line.startswith("DRASK> ") or line.startswith("option ")]


def checkExampleIni(root, program):
    path = os.path.join(root, "usr/share/doc/drask/examples/DRASKx.ini")
    with open(path, "rb") as f:
        data = f.read()
    if data != readSource("packaging", "DRASKx.ini"):
        fail("example ini: differs from packaging/DRASKx.ini")
    lines = data.decode().splitlines()
    for key in KEYS:
        if not any(re.match(r"%s\s+(-?\d+|classic|strong)$" % key, line) for line in lines):
            fail("example ini: no line sets %s" % key)
    with tempfile.TemporaryDirectory() as cwd:
        plain = settingsShown(program, [], cwd)
        withFile = settingsShown(program, ["i=" + path], cwd)
    if len(plain) != 10:
        fail("example ini: the program showed %d setting lines, 10 expected: %r" % (len(plain), plain))
    if withFile != plain:
        fail("example ini: with it the program shows %r, without %r" % (withFile, plain))


def checkDeb(deb, root, arch):
    bits = BITS[arch]
    program = os.path.join(root, "usr/games/drask" + bits)
    checkControl(deb, arch)
    compareEntries(os.path.basename(deb), listing(root), expectedDebEntries(bits))
    owners = subprocess.run(["dpkg-deb", "-c", deb], capture_output=True, text=True, check=True).stdout
    for line in owners.splitlines():
        if line.split()[1] != "root/root":
            fail("%s: not owned by root: %s" % (os.path.basename(deb), line))
    if not os.path.isfile(program):
        return
    checkElf(program, arch)
    with gzip.open(os.path.join(root, "usr/share/doc/drask/changelog.gz"), "rt") as f:
        top = f.readline()
    if not top.startswith("drask (%s) " % version()):
        fail("changelog: its latest entry %r is not version %s" % (top.strip(), version()))
    with open(os.path.join(root, "usr/share/doc/drask/copyright")) as f:
        copyright = f.read()
    for needed in ("License: GPL-3+", "/usr/share/common-licenses/GPL-3", "or\n (at your option) any later"):
        if needed not in copyright:
            fail("copyright: %r is not in it" % needed)
    with open(os.path.join(root, "usr/share/doc/drask/README.md"), "rb") as f:
        if f.read() != readSource("README.md"):
            fail("README.md: differs from the source's")
    with open(os.path.join(root, "usr/share/games/plugins/xboard/drask.eng")) as f:
        plugin = f.read().split("\n")
    header, why = peerPluginHeader()
    if header is None:
        fail("plugin file: " + why)
    elif plugin[:1] != [header] or len(plugin) != 4:
        fail("plugin file: %r is not three lines under xboard's plugin header %r" % (plugin, header))
    elif os.path.realpath(os.path.join(root, "usr/games", plugin[1])) != os.path.realpath(program):
        fail("plugin file: the command %r is not the package's program" % plugin[1])
    checkManPage(root, program)
    checkExampleIni(root, program)


def checkZip(root):
    top = os.listdir(root)
    name = "drask-%s-windows" % version()
    if top != [name]:
        fail("zip: holds %r, expected the one directory %s" % (top, name))
        return
    folder = os.path.join(root, name)
    expected = {n: ("-rw-r--r--", None) for n in
                ("drask64.exe", "drask32.exe", "README.txt", "DRASKx.ini", "COPYING.txt")}
    got = {path: (mode[:1], target) for path, (mode, target) in listing(folder).items()}
    compareEntries("zip", got, {path: ("-", None) for path in expected})
    for program, machine in PE_MACHINE.items():
        path = os.path.join(folder, program)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read(4096)
        offset = struct.unpack("<I", data[0x3C:0x40])[0]
        if data[:2] != b"MZ" or data[offset:offset + 4] != b"PE\0\0":
            fail("zip: %s is not a PE program" % program)
        elif struct.unpack("<H", data[offset + 4:offset + 6])[0] != machine:
            fail("zip: %s is not built for machine 0x%x" % (program, machine))
    for text, source in (("README.txt", ("README.md",)), ("DRASKx.ini", ("packaging", "DRASKx.ini")),
                         ("COPYING.txt", ("COPYING",))):
        path = os.path.join(folder, text)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        if re.search(rb"(?<!\r)\n", data):
            fail("zip: %s has a line end without CR" % text)
        if data != readSource(*source).replace(b"\n", b"\r\n"):
            fail("zip: %s is not %s with Windows line ends" % (text, "/".join(source)))


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "deb":
        what = sys.argv[2]
        checkDeb(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]), sys.argv[4])
    elif len(sys.argv) == 3 and sys.argv[1] == "zip":
        what = sys.argv[2]
        checkZip(os.path.abspath(sys.argv[2]))
    else:
        print(__doc__)
        return 2
    for fault in faults:
        print("FAIL: " + fault)
    if faults:
        return 1
    print("ok   %s" % what)
    return 0


if __name__ == "__main__":
    sys.exit(main())
