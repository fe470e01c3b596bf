"""The header line xboard requires at the top of an engine's plugin file, taken from the
plugin files of the engines installed beside it (Debian's fairymax and phalanx packages put
theirs in the same directory), so that a package is held to what xboard reads today rather
than to a copy kept here."""

import os

PLUGIN_DIR = "/usr/share/games/plugins/xboard"


def peerPluginHeader(own="drask.eng"):
    """(header, None) when the installed plugin files other than own share their first
    line; (None, why) when there is none to read or they disagree."""
    try:
        names = sorted(n for n in os.listdir(PLUGIN_DIR) if n.endswith(".eng") and n != own)
    except OSError as err:
        return None, "no plugin files of other engines to compare with: %s" % err
    headers = set()
    for name in names:
        with open(os.path.join(PLUGIN_DIR, name), errors="replace") as f:
            headers.add(f.readline().rstrip("\n"))
    if len(headers) != 1:
        return None, "the plugin files in %s give %d header lines: %r" % (PLUGIN_DIR, len(headers), sorted(headers))
    return headers.pop(), None
