#!/usr/bin/env python3
"""Drives a Drask program through its standard input and output, one case file at a time.

Each case runs in a fresh temporary directory. Input is fed one step at a time: a line is
sent only after every expectation written before it has been seen in the output, because a
line waiting on standard input stops a running search. The format of the case files is
described in README.md beside this file.

Exit status: 0 when every case passed, 1 when one failed, 77 when nothing could run
(a Windows program and no wine, or every case excluded by its tags).
"""

import argparse
import ast
import os
import re
import select
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

EXIT_SKIP = 77
DEFAULT_TIMEOUT = 30.0
# Starting wine and its server costs seconds, and a loaded machine costs more.
WINE_TIMEOUT_FACTOR = 2.0
CONTEXT_LINES = 12
KINDS = ("native", "wine")


class CaseError(Exception):
    """A case file that cannot be read as a case."""


class Step:
    def __init__(self, lineno, kind, value, source):
        self.lineno = lineno
        self.kind = kind
        self.value = value
        self.source = source


class Case:
    def __init__(self, path):
        self.path = path
        self.name = os.path.splitext(os.path.basename(path))[0]
        self.tags = set(KINDS)
        self.timeout = DEFAULT_TIMEOUT
        self.args = []
        self.arg0 = None
        self.files = []
        self.steps = []


def literalValue(text, path, lineno):
    """Evaluates a Python string or bytes expression such as "wt> " or "a" * 300 + "\\n"."""
    try:
        value = eval(compile(text, path, "eval"), {"__builtins__": {}}, {})
    except Exception as err:  # any syntax or evaluation fault is the case file's
        raise CaseError("%s:%d: not a string expression: %s (%s)" % (path, lineno, text, err))
    if isinstance(value, str):
        return value.encode("utf-8")
    if isinstance(value, (bytes, bytearray)):
        return bytes(value)
    raise CaseError("%s:%d: expression is not a string: %s" % (path, lineno, text))


def asText(data):
    # Output is compared byte for byte; latin-1 maps each byte to one character.
    return data.decode("latin-1")


def parseCase(path):
    case = Case(path)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    i = 0
    while i < len(lines):
        raw = lines[i]
        lineno = i + 1
        i += 1
        if raw.endswith("\r"):
            raw = raw[:-1]
        if raw == "" or raw.startswith("#"):
            continue
        head, _, rest = raw.partition(" ")

        def need(cond, what):
            if not cond:
                raise CaseError("%s:%d: %s" % (path, lineno, what))

        if head == "@tags":
            words = rest.split()
            unknown = [w for w in words if w not in KINDS]
            need(words and not unknown, "@tags takes some of: " + " ".join(KINDS))
            case.tags = set(words)
        elif head == "@timeout":
            try:
                case.timeout = float(rest)
            except ValueError:
                need(False, "@timeout takes a number of seconds")
        elif head == "@args":
            case.args = shlex.split(rest)
        elif head == "@arg0":
            case.arg0 = literalValue(rest, path, lineno)
        elif head == "@file":
            name = rest.strip()
            content = []
            while True:
                need(i < len(lines), "@file %s has no @end" % name)
                line = lines[i]
                i += 1
                if line.rstrip("\r") == "@end":
                    break
                content.append(line.rstrip("\r") + "\n")
            case.files.append((name, "".join(content).encode("utf-8"), lineno))
        elif head == "@rawfile":
            name, _, expr = rest.strip().partition(" ")
            need(expr, "@rawfile takes a name and a string expression")
            case.files.append((name, literalValue(expr, path, lineno), lineno))
        elif head == "<":
            case.steps.append(Step(lineno, "send", (rest + "\n").encode("utf-8"), raw))
        elif head == "<<":
            case.steps.append(Step(lineno, "send", literalValue(rest, path, lineno), raw))
        elif raw == "close":
            case.steps.append(Step(lineno, "close", None, raw))
        elif head == "sleep":
            try:
                case.steps.append(Step(lineno, "sleep", float(rest), raw))
            except ValueError:
                need(False, "sleep takes a number of seconds")
        elif raw == "mark":
            case.steps.append(Step(lineno, "mark", None, raw))
        elif head == "elapsed":
            try:
                bounds = [float(w) for w in rest.split()]
            except ValueError:
                bounds = []
            need(len(bounds) in (1, 2), "elapsed takes a least and an optional most number of seconds")
            case.steps.append(Step(lineno, "elapsed", bounds, raw))
        elif head == ">" or raw == ">":
            case.steps.append(Step(lineno, "line", rest, raw))
        elif head == ">>":
            case.steps.append(Step(lineno, "line", asText(literalValue(rest, path, lineno)), raw))
        elif head == "~":
            try:
                case.steps.append(Step(lineno, "regex", re.compile(rest), raw))
            except re.error as err:
                need(False, "bad regular expression: %s" % err)
        elif head == "=":
            case.steps.append(Step(lineno, "text", asText(literalValue(rest, path, lineno)), raw))
        elif head == "...":
            case.steps.append(Step(lineno, "skipline", rest, raw))
        elif head == "...~":
            try:
                case.steps.append(Step(lineno, "skipregex", re.compile(rest), raw))
            except re.error as err:
                need(False, "bad regular expression: %s" % err)
        elif head == "...=":
            case.steps.append(Step(lineno, "skiptext", asText(literalValue(rest, path, lineno)), raw))
        elif head == "eof":
            status = 0
            if rest.strip():
                try:
                    status = int(rest)
                except ValueError:
                    need(False, "eof takes an optional exit status")
            case.steps.append(Step(lineno, "eof", status, raw))
        else:
            need(False, "unknown directive: %s" % raw)
    for name, _, lineno in case.files:
        norm = os.path.normpath(name)
        if not name or os.path.isabs(name) or norm.startswith(".."):
            raise CaseError("%s:%d: fixture name must stay inside the case directory: %s" % (path, lineno, name))
    return case


class Output:
    """Collects the program's output in a background thread; the stepper waits on it."""

    def __init__(self, fd, crlf):
        self.fd = fd
        self.crlf = crlf
        self.raw = bytearray()
        self.closed = False
        self.cond = threading.Condition()
        self.thread = threading.Thread(target=self.collect, daemon=True)
        self.thread.start()

    def collect(self):
        while True:
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                chunk = b""
            with self.cond:
                if not chunk:
                    self.closed = True
                    self.cond.notify_all()
                    return
                self.raw += chunk
                self.cond.notify_all()

    def text(self):
        data = bytes(self.raw)
        if self.crlf:
            data = data.replace(b"\r\n", b"\n")
        return asText(data)

    def waitFor(self, decide, deadline):
        """Calls decide(text, closed) as output arrives until it returns something other than
        None; returns that, or None when the deadline passes first."""
        with self.cond:
            while True:
                result = decide(self.text(), self.closed)
                if result is not None:
                    return result
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    return None
                self.cond.wait(min(remaining, 0.5))


class Failure(Exception):
    def __init__(self, step, message, pos=None):
        Exception.__init__(self, message)
        self.step = step
        self.message = message
        self.pos = pos


def wineCommand(program):
    """The wine loader matching the program's PE machine type, or None without wine."""
    machine = None
    try:
        with open(program, "rb") as f:
            head = f.read(4096)
        offset = int.from_bytes(head[0x3C:0x40], "little")
        if head[offset:offset + 4] == b"PE\0\0":
            machine = int.from_bytes(head[offset + 4:offset + 6], "little")
    except OSError:
        pass
    wine = shutil.which("wine")
    if machine == 0x8664:
        wine64 = shutil.which("wine64")
        if not wine64 and os.access("/usr/lib/wine/wine64", os.X_OK):
            wine64 = "/usr/lib/wine/wine64"
        return wine64 or wine
    return wine


class Program:
    def __init__(self, path, wineprefix):
        self.path = os.path.abspath(path)
        self.name = os.path.basename(path)
        self.kind = "wine" if path.lower().endswith(".exe") else "native"
        self.wineprefix = wineprefix
        self.loader = wineCommand(self.path) if self.kind == "wine" else None

    def unavailable(self):
        if self.kind == "wine" and not self.loader:
            return "wine is not installed"
        return None

    def environment(self):
        env = dict(os.environ)
        if self.kind == "wine":
            env.setdefault("WINEDEBUG", "-all")
            # No prompts to install Mono or Gecko if the prefix is created on the fly.
            env.setdefault("WINEDLLOVERRIDES", "mscoree=;mshtml=")
            if self.wineprefix:
                env["WINEPREFIX"] = os.path.abspath(self.wineprefix)
        return env


def contextReport(text, pos):
    """The output lines before and after the cursor, the cursor's line marked."""
    pos = min(pos, len(text))
    lineStart = text.rfind("\n", 0, pos) + 1
    before = text[:lineStart].split("\n")[:-1]
    after = text[lineStart:].split("\n")
    out = []
    if len(before) > CONTEXT_LINES:
        out.append("       ... (%d earlier lines)" % (len(before) - CONTEXT_LINES))
        before = before[-CONTEXT_LINES:]
    for line in before:
        out.append("       %r" % line)
    shown = after[:CONTEXT_LINES]
    for n, line in enumerate(shown):
        last = n == len(after) - 1
        mark = "  >>> " if n == 0 else "       "
        if n == 0 and pos > lineStart:
            line = line[:pos - lineStart] + "\u2038" + line[pos - lineStart:]
        if last:
            out.append("%s%r%s" % (mark, line, "  (no line end)" if line else "  (end of output so far)"))
        else:
            out.append("%s%r" % (mark, line))
    if len(after) > CONTEXT_LINES:
        out.append("       ... (%d more lines)" % (len(after) - CONTEXT_LINES))
    return "\n".join(out)


def describe(step):
    return step.source


def runCase(case, program, verbose):
    """Runs one case; returns None on success or a printable failure report, and whether the
    program ended without writing a single byte."""
    scale = WINE_TIMEOUT_FACTOR if program.kind == "wine" else 1.0
    scale *= float(os.environ.get("DRASK_TIMEOUT_SCALE", "1"))
    deadline = time.monotonic() + case.timeout * scale
    workdir = tempfile.mkdtemp(prefix="drask-%s-" % case.name)
    proc = None
    output = None
    # A file, not a pipe: wine's background services inherit standard error and keep a
    # pipe open long after the program has gone.
    errFile = tempfile.TemporaryFile()
    stdinOpen = True
    try:
        for name, content, _ in case.files:
            target = os.path.join(workdir, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(content)
        argv = [program.path] + case.args
        if program.kind == "wine":
            if case.arg0 is not None:
                return "@arg0 cannot be set for a program run under wine", False
            argv = [program.loader] + argv
        elif case.arg0 is not None:
            argv[0] = case.arg0
        proc = subprocess.Popen(argv, executable=program.loader or program.path, cwd=workdir,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=errFile, env=program.environment())
        output = Output(proc.stdout.fileno(), program.kind == "wine")
        os.set_blocking(proc.stdin.fileno(), False)
        pos = 0
        sawEof = False
        marked = time.monotonic()
        for step in case.steps:
            if step.kind == "mark":
                marked = time.monotonic()
                continue
            if step.kind == "elapsed":
                took = time.monotonic() - marked
                least, most = step.value[0], step.value[-1] if len(step.value) > 1 else None
                if took < least or (most is not None and took > most):
                    bounds = "at least %g s" % least + ("" if most is None else " and at most %g s" % most)
                    raise Failure(step, "%.3f s since the mark, expected %s" % (took, bounds), pos)
                continue
            pos, stdinOpen = runStep(step, proc, output, pos, stdinOpen, deadline)
            if step.kind == "eof":
                sawEof = True
        if not sawEof:
            # Unchecked output after the last expectation is fine; a clean exit is not optional.
            if stdinOpen:
                proc.stdin.close()
                stdinOpen = False
            status = waitExit(proc, deadline)
            if status is None:
                raise Failure(None, "the program did not exit after its input was closed", pos)
            if status != 0:
                raise Failure(None, "the program %s, expected status 0" % statusText(status), pos)
        if verbose:
            print("---- output of %s with %s\n%s" % (case.name, program.name, output.text()))
        return None, False
    except Failure as fail:
        text = output.text() if output else ""
        where = "%s:%d: %s" % (case.path, fail.step.lineno, describe(fail.step)) if fail.step else case.path
        report = ["  at %s" % where, "  %s" % fail.message]
        if output is not None:
            report.append("  output (%s marks the cursor):" % "\u2038")
            report.append(contextReport(text, fail.pos if fail.pos is not None else len(text)))
        if proc is not None:
            if proc.poll() is None:
                proc.kill()
            proc.wait()
            errFile.seek(0)
            err = errFile.read(20000)
            if err:
                report.append("  stderr:\n" + "\n".join("       " + l for l in asText(err).split("\n")))
        silent = output is not None and output.closed and not output.raw
        return "\n".join(report), silent
    finally:
        if proc is not None:
            if proc.poll() is None:
                proc.kill()
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                pass
            for stream in (proc.stdin, proc.stdout):
                try:
                    stream.close()
                except (OSError, ValueError):
                    pass
        errFile.close()
        shutil.rmtree(workdir, ignore_errors=True)


def statusText(status):
    if status is None:
        return "still running"
    if status < 0:
        try:
            return "was killed by %s" % signal.Signals(-status).name
        except ValueError:
            return "was killed by signal %d" % -status
    return "ended with status %d" % status


def waitExit(proc, deadline):
    remaining = deadline - time.monotonic()
    try:
        return proc.wait(timeout=max(remaining, 0.1))
    except subprocess.TimeoutExpired:
        return None


def send(step, proc, data, deadline, pos):
    fd = proc.stdin.fileno()
    view = memoryview(data)
    while view:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            raise Failure(step, "timed out sending input: the program stopped reading (%d bytes left)" % len(view), pos)
        _, writable, _ = select.select([], [fd], [], min(remaining, 0.5))
        if not writable:
            continue
        try:
            n = os.write(fd, view)
        except BlockingIOError:
            continue
        except BrokenPipeError:
            raise Failure(step, "cannot send input: the program has closed its input or exited", pos)
        view = view[n:]


def runStep(step, proc, output, pos, stdinOpen, deadline):
    """Performs one step from cursor pos; returns the new cursor and whether input is open."""
    kind = step.kind
    if kind == "send":
        if not stdinOpen:
            raise Failure(step, "input was already closed", pos)
        send(step, proc, step.value, deadline, pos)
        return pos, True
    if kind == "close":
        if stdinOpen:
            proc.stdin.close()
        return pos, False
    if kind == "sleep":
        time.sleep(step.value)
        return pos, stdinOpen

    if kind in ("line", "regex"):
        def decide(text, closed):
            nl = text.find("\n", pos)
            if nl >= 0:
                return ("line", text[pos:nl], nl + 1)
            if closed:
                return ("end", text[pos:], len(text))
            return None
        got = output.waitFor(decide, deadline)
        if got is None:
            raise Failure(step, "timed out waiting for a complete line", pos)
        what, line, after = got
        if what == "end":
            if line:
                raise Failure(step, "the output ended inside a line (no line end after %r)" % line, pos)
            raise Failure(step, "the output ended; expected a line", pos)
        if kind == "line" and line != step.value:
            raise Failure(step, "expected line %r\n  got line      %r" % (step.value, line), pos)
        if kind == "regex" and not step.value.fullmatch(line):
            raise Failure(step, "expected a line matching /%s/\n  got line %r" % (step.value.pattern, line), pos)
        return after, stdinOpen

    if kind == "text":
        want = step.value

        def decide(text, closed):
            have = text[pos:pos + len(want)]
            if have == want:
                return ("ok", pos + len(want))
            if not want.startswith(have) or closed:
                return ("bad", have)
            return None
        got = output.waitFor(decide, deadline)
        if got is None:
            raise Failure(step, "timed out waiting for %r" % want, pos)
        if got[0] == "bad":
            raise Failure(step, "expected output %r\n  got output      %r" % (want, got[1]), pos)
        return got[1], stdinOpen

    if kind in ("skipline", "skipregex", "skiptext"):
        def decide(text, closed):
            if kind == "skiptext":
                at = text.find(step.value, pos)
                if at >= 0:
                    return ("ok", at + len(step.value))
            else:
                start = pos
                while True:
                    nl = text.find("\n", start)
                    if nl < 0:
                        break
                    line = text[start:nl]
                    if (line == step.value if kind == "skipline" else step.value.fullmatch(line)):
                        return ("ok", nl + 1)
                    start = nl + 1
            if closed:
                return ("end", None)
            return None
        got = output.waitFor(decide, deadline)
        if got is None:
            raise Failure(step, "timed out skipping output: never found it", pos)
        if got[0] == "end":
            raise Failure(step, "the output ended before it appeared", pos)
        return got[1], stdinOpen

    if kind == "eof":
        # Output past the cursor fails at once: there is no need to wait for the end.
        got = output.waitFor(lambda text, closed: text if closed or len(text) > pos else None, deadline)
        if got is None:
            raise Failure(step, "timed out waiting for the program to end its output", pos)
        if len(got) > pos:
            time.sleep(0.2)
            got = output.text()
            status = proc.poll()
            extra = got[pos:]
            shown = extra if len(extra) <= 200 else extra[:200] + "..."
            raise Failure(step, "expected the end of output; more came (%s): %r" % (statusText(status), shown), pos)
        status = waitExit(proc, deadline)
        if status is None:
            raise Failure(step, "the output ended but the program did not exit", pos)
        if status != step.value:
            raise Failure(step, "the program %s, expected status %d" % (statusText(status), step.value), pos)
        return pos, stdinOpen
    raise Failure(step, "internal: unknown step kind %s" % kind, pos)


def collectCases(paths):
    found = []
    for path in paths:
        if os.path.isdir(path):
            found.extend(sorted(os.path.join(path, n) for n in os.listdir(path) if n.endswith(".t")))
        else:
            found.append(path)
    return found


def main():
    parser = argparse.ArgumentParser(description="Run transcript cases against Drask programs.")
    parser.add_argument("--program", "-p", action="append", required=True,
                        help="program to drive (repeatable); a .exe runs under wine")
    parser.add_argument("--wine-prefix", default=os.environ.get("WINEPREFIX"),
                        help="WINEPREFIX for .exe programs (default: $WINEPREFIX)")
    parser.add_argument("--verbose", "-v", action="store_true", help="print each case's whole output")
    parser.add_argument("cases", nargs="+", help="case files or directories of .t files")
    opts = parser.parse_args()

    try:
        cases = [parseCase(p) for p in collectCases(opts.cases)]
    except (CaseError, OSError) as err:
        print("error: %s" % err)
        return 1
    programs = [Program(p, opts.wine_prefix) for p in opts.program]

    ran = failed = skipped = 0
    for program in programs:
        if not os.path.isfile(program.path):
            failed += 1
            print("FAIL no such program: %s" % program.path)
            continue
        why = program.unavailable()
        for case in cases:
            label = "%s [%s]" % (case.name, program.name)
            if why or program.kind not in case.tags:
                skipped += 1
                print("skip %s: %s" % (label, why or "case not tagged %s" % program.kind))
                continue
            ran += 1
            started = time.monotonic()
            report, silent = runCase(case, program, opts.verbose)
            if report is not None and silent and program.kind == "wine":
                # Now and then (about once in several thousand starts here) wine ends a
                # program at once, before it has written anything: that start is reported
                # and the case run once more. A program that fails so twice fails.
                print("note %s: ended without any output at its start under wine; run again:\n%s" % (label, report))
                started = time.monotonic()
                report, silent = runCase(case, program, opts.verbose)
            took = time.monotonic() - started
            if report is None:
                print("ok   %s (%.1fs)" % (label, took))
            else:
                failed += 1
                print("FAIL %s (%.1fs)\n%s" % (label, took, report))
            sys.stdout.flush()
    print("%d passed, %d failed, %d skipped" % (ran - failed, failed, skipped))
    if failed:
        return 1
    if ran == 0:
        return EXIT_SKIP
    return 0


if __name__ == "__main__":
    sys.exit(main())
