# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write each package as Markdown without keys, solutions or model answers, for a blind check.

    python3 tools/bank/blind_copy.py [DIRECTORY] [--since REVISION]

DIRECTORY defaults to build/blind in the repository. One file per package,
DIRECTORY/<package>.md: every question with its number, stem, options A to E and picture
path, then every essay question; with --since, only the items whose JSON differs from the
one at that git revision. The pictures are copied to DIRECTORY/pictures, where the copies'
paths point.
"""

import argparse
import json
import shutil
import subprocess
import sys
from html.parser import HTMLParser
from pathlib import Path

from common import CONTENT, PACKAGES, load

DEFAULT_TARGET = CONTENT.parent / "build" / "blind"

SUB = str.maketrans("0123456789+-", "₀₁₂₃₄₅₆₇₈₉₊₋")
SUP = str.maketrans("0123456789+-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻")


class Markdown(HTMLParser):
    """The bank's small HTML as Markdown: paragraphs, lists, tables, bold and italics."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = []  # finished blocks of Markdown
        self.line = []  # the current paragraph or list item
        self.lists = []  # "ul" or "ol" with its running number, innermost last
        self.table = None  # rows of cells while inside a table
        self.cell = None
        self.script = None  # "sub" or "sup" while inside one

    def text(self, data):
        if self.script:
            if all(ch in "0123456789+-" for ch in data):
                data = data.translate(SUB if self.script == "sub" else SUP)
            else:
                data = f"{'_' if self.script == 'sub' else '^'}({data})"
        (self.cell if self.cell is not None else self.line).append(data)

    def flush(self):
        words = " ".join("".join(self.line).split())
        self.line = []
        if not words:
            return
        if self.lists:
            kind, number = self.lists[-1]
            marker = f"{number}." if kind == "ol" else "-"
            words = "  " * (len(self.lists) - 1) + f"{marker} {words}"
        self.blocks.append(words)

    def handle_starttag(self, tag, attrs):
        if tag in ("b", "i"):
            self.text("**" if tag == "b" else "*")
        elif tag in ("sub", "sup"):
            self.script = tag
        elif tag == "br":
            if self.cell is not None:
                self.cell.append(" / ")
            else:
                self.flush()
        elif tag in ("p", "li"):
            self.flush()
        elif tag in ("ul", "ol"):
            self.flush()
            self.lists.append([tag, 0])
        elif tag == "table":
            self.flush()
            self.table = []
        elif tag == "tr":
            self.table.append([])
        elif tag in ("td", "th"):
            self.cell = []
        if tag == "li" and self.lists and self.lists[-1][0] == "ol":
            self.lists[-1][1] += 1

    def handle_endtag(self, tag):
        if tag in ("b", "i"):
            self.text("**" if tag == "b" else "*")
        elif tag in ("sub", "sup"):
            self.script = None
        elif tag in ("p", "li"):
            self.flush()
        elif tag in ("ul", "ol"):
            self.flush()
            self.lists.pop()
        elif tag in ("td", "th"):
            self.table[-1].append(" ".join("".join(self.cell).split()).replace("|", "\\|"))
            self.cell = None
        elif tag == "table":
            self.blocks.append(table(self.table))
            self.table = None

    def handle_data(self, data):
        self.text(data)

    def result(self):
        self.flush()
        return "\n\n".join(self.blocks)


def table(rows):
    width = max(len(row) for row in rows)
    rows = [row + [""] * (width - len(row)) for row in rows]
    lines = ["| " + " | ".join(rows[0]) + " |", "|" + "---|" * width]
    lines += ["| " + " | ".join(row) + " |" for row in rows[1:]]
    return "\n".join(lines)


def markdown(text):
    parser = Markdown()
    parser.feed(text)
    parser.close()
    return parser.result()


def package_copy(name, bank):
    out = [f"# {name}", ""]
    for question in bank.get("questions", []):
        out += [f"## {question['number']}", "", markdown(question["text"]), ""]
        if "picture" in question:
            out += [f"Gambar: `{question['picture']}`", ""]
        for letter, option in zip("ABCDE", question["options"]):
            out.append(f"{letter}. {markdown(option)}")
        out.append("")
    essays = bank.get("essays", [])
    if essays:
        out += ["# Uraian", ""]
    for essay in essays:
        out += [f"## {essay['number']}", "", markdown(essay["question"]), ""]
    return "\n".join(out)


def items_at(revision, name):
    """The package's questions and essays by number as the git revision holds them."""
    try:
        text = subprocess.run(["git", "show", f"{revision}:content/{name}.json"], cwd=CONTENT.parent,
                              check=True, capture_output=True, text=True).stdout
    except subprocess.CalledProcessError:
        return {}, {}  # the package did not exist then: every item is new
    bank = json.loads(text)
    return ({q.get("number"): q for q in bank.get("questions", [])},
            {e.get("number"): e for e in bank.get("essays", [])})


def changed_only(bank, revision, name):
    """The bank with only the items that differ from the revision's."""
    questions, essays = items_at(revision, name)
    return {"questions": [q for q in bank.get("questions", []) if questions.get(q.get("number")) != q],
            "essays": [e for e in bank.get("essays", []) if essays.get(e.get("number")) != e]}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory", nargs="?", default=DEFAULT_TARGET)
    parser.add_argument("--since", metavar="REVISION",
                        help="copy only the items changed since this git revision")
    args = parser.parse_args()
    target = Path(args.directory)
    target.mkdir(parents=True, exist_ok=True)
    for name in PACKAGES:
        bank = load(name)
        if bank is None:
            return 2
        if args.since:
            bank = changed_only(bank, args.since, name)
        (target / f"{name}.md").write_text(package_copy(name, bank), encoding="utf-8")
        for question in bank.get("questions", []):
            if "picture" in question:
                (target / question["picture"]).parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(CONTENT / question["picture"], target / question["picture"])
        count = len(bank.get("questions", [])) + len(bank.get("essays", []))
        print(f"{target / (name + '.md')}: {count} items")
    return 0


if __name__ == "__main__":
    sys.exit(main())
