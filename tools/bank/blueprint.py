#!/usr/bin/env python3
"""Topic counts per package against the blueprint of content/README.md.

Usage: tools/bank/blueprint.py [--content DIR]

Prints a table: one row per topic, per package its multiple-choice count, the target in
brackets and "!" where the count is more than one off the target; essays' topics below.
Exit status 1 when a count is off by more than one or an item has no known topic.
"""

import argparse
import collections
import sys

import common

# id: (UN target, USBN target), in the order of src/content/topics.cpp.
BLUEPRINT = {
    "hakikat": (3, 2), "jagat-raya": (2, 2), "litosfer": (4, 3), "atmosfer": (4, 3),
    "hidrosfer": (4, 3), "biosfer": (2, 2), "kependudukan": (4, 3), "peta": (5, 4),
    "penelitian": (1, 1), "sumber-daya": (4, 3), "lingkungan": (3, 3), "bencana": (3, 3),
    "indonesia": (3, 2), "desa-kota": (3, 2), "wilayah": (3, 2), "negara": (2, 2),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=common.CONTENT)
    args = parser.parse_args()

    counts, essays, faults = {}, {}, []
    for package in common.PACKAGES:
        document = common.load(package, args.content)
        if document is None:
            continue
        questions = document.get("questions", [])
        counts[package] = collections.Counter(q.get("topic") for q in questions)
        essays[package] = [f"{e.get('number')} {e.get('topic')}" for e in document.get("essays", [])]
        for item in questions + document.get("essays", []):
            if item.get("topic") not in BLUEPRINT:
                faults.append(f"{package}.json: item {item.get('number')}: topic {item.get('topic')!r}")

    print("| topic | " + " | ".join(counts) + " |")
    print("|---" * (len(counts) + 1) + "|")
    for topic, (un, usbn) in BLUEPRINT.items():
        cells = []
        for package, found in counts.items():
            target = un if sum(found.values()) == 50 else usbn
            off = abs(found[topic] - target) > 1
            if off:
                faults.append(f"{package}.json: {topic} has {found[topic]}, the blueprint {target}")
            cells.append(f"{found[topic]} ({target}){' !' if off else ''}")
        print(f"| {topic} | " + " | ".join(cells) + " |")
    print("| total | " + " | ".join(str(sum(c.values())) for c in counts.values()) + " |")
    for package, listed in essays.items():
        if listed:
            print(f"{package} essays: " + ", ".join(listed))
    for fault in faults:
        print(f"FAULT: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
