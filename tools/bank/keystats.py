#!/usr/bin/env python3
"""Key statistics per package, checked against the bounds the bank keeps.

Usage: tools/bank/keystats.py [--content DIR]

For each package: how often each letter is the key, how many times the key repeats the
previous one, how often the key is the strictly longest option (tags stripped), and which
items have numeric options out of ascending order. Exit status 1 when a bound is broken,
2 when a file does not parse.
"""

import argparse
import re
import sys

import common

LETTERS = "abcde"
# (letter count low, high, repeats low, high) per package size; the key is the strictly
# longest option in at most a quarter of the items.
BOUNDS = {50: (7, 13, 5, 15), 40: (6, 10, 4, 12)}
LONGEST_SHARE = 0.25

# An option that is a quantity: a number, perhaps with a sign, a currency, a unit or a percent.
NUMBER = re.compile(r"(?:Rp|US\$)?\s*[-−–]?\s*\d+(?:\.\d{3})*(?:,\d+)?")


def numeric_value(option):
    """The option's value when the option is one number with at most a short unit, else None."""
    text = common.plain(option).strip()
    match = NUMBER.match(text)
    if not match:
        return None
    rest = text[match.end():].strip()
    # A second number ("1 : 250.000", "15 km dan 20 km") makes it a compound, not a quantity.
    if re.search(r"\d", rest) or len(rest) > 12:
        return None
    digits = re.sub(r"\s|Rp|US\$", "", match.group(0)).replace(".", "").replace(",", ".")
    return float(digits.replace("−", "-").replace("–", "-"))


def scale_value(option):
    """The denominator of a scale option "1 : 250.000", else None."""
    match = re.fullmatch(r"1\s*:\s*(\d+(?:\.\d{3})*)", common.plain(option).strip())
    return float(match.group(1).replace(".", "")) if match else None


def numeric_order_faults(question):
    options = question.get("options", [])
    for reader in (numeric_value, scale_value):
        values = [reader(option) for option in options]
        if len(values) == 5 and all(v is not None for v in values):
            return values != sorted(values)
    return False


def stats(questions):
    keys = [q.get("key", "") for q in questions]
    counts = {letter: keys.count(letter) for letter in LETTERS}
    repeats = sum(1 for previous, key in zip(keys, keys[1:]) if key == previous)
    longest = []
    for question in questions:
        lengths = [len(common.plain(option).strip()) for option in question.get("options", [])]
        index = LETTERS.find(question.get("key", "")) if question.get("key") else -1
        if len(lengths) == 5 and 0 <= index < 5:
            if all(lengths[index] > length for k, length in enumerate(lengths) if k != index):
                longest.append(question.get("number"))
    unordered = [q.get("number") for q in questions if numeric_order_faults(q)]
    return counts, repeats, longest, unordered


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=common.CONTENT)
    args = parser.parse_args()

    broken = False
    unreadable = False
    for package in common.PACKAGES:
        document = common.load(package, args.content)
        if document is None:
            unreadable = True
            continue
        questions = document.get("questions", [])
        total = len(questions)
        counts, repeats, longest, unordered = stats(questions)
        low, high, repeats_low, repeats_high = BOUNDS.get(total, (0, total, 0, total))
        faults = []
        letters = []
        for letter in LETTERS:
            share = counts[letter] / total if total else 0.0
            letters.append(f"{letter.upper()} {counts[letter]} ({share:.0%})")
            if not low <= counts[letter] <= high:
                faults.append(f"{letter.upper()} is the key {counts[letter]} times, not {low}-{high}")
        if not repeats_low <= repeats <= repeats_high:
            faults.append(f"{repeats} repeats, not {repeats_low}-{repeats_high}")
        share = len(longest) / total if total else 0.0
        if share > LONGEST_SHARE:
            faults.append(f"the key is the longest option in {share:.0%}, more than 25%")
        if unordered:
            faults.append("numeric options not ascending in " + ", ".join(map(str, unordered)))
        print(f"{package}: {total} questions; " + ", ".join(letters))
        print(f"  repeats {repeats}; key strictly longest {len(longest)} ({share:.0%})"
              + (f": {', '.join(map(str, longest))}" if longest else ""))
        print(f"  numeric options not ascending: {', '.join(map(str, unordered)) or 'none'}")
        for fault in faults:
            print(f"  FAULT: {fault}")
        broken = broken or bool(faults)
    if unreadable:
        return 2
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
