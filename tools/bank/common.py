"""Reading the bank's four files and turning their HTML texts into plain words."""

import html
import json
import re
import sys
from pathlib import Path

PACKAGES = ["geo", "geo2", "geo13", "geo06"]
CONTENT = Path(__file__).resolve().parents[2] / "content"

TAG = re.compile(r"<[^>]*>")


def plain(text):
    """The text a student reads: tags out (a block tag becomes a space), entities decoded."""
    return html.unescape(TAG.sub(lambda m: " " if m.group(0).strip("</>") not in ("b", "i", "sub", "sup") else "", text))


def load(package, content=CONTENT):
    """The package's parsed file, or None (with a note on stderr) while it does not parse."""
    path = Path(content) / f"{package}.json"
    try:
        with open(path, encoding="utf-8") as handle:
            return json.load(handle)
    except (OSError, ValueError) as error:
        print(f"{path.name}: skipped, it does not parse now ({error})", file=sys.stderr)
        return None
