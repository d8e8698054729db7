#!/usr/bin/env python3
"""Flags pairs of items in different packages that look like the same item.

Usage: tools/bank/similar.py [--threshold T] [--content DIR]

A pair's score mixes the tf-idf cosine of the items' words (stem, options and solution),
the word-bigram overlap of stem plus options (the item's wording), the numbers both items
quote, and the overlap of their keys. One line per pair at or above the threshold,
highest first, or "no pairs". tools/bank/README.md explains the measure and its tuning.
"""

import argparse
import collections
import itertools
import math
import re
import sys

import common

STOP_WORDS = set("""
ada adalah agar akan akibat aku alasan anda antara apa apabila atas atau bagaimana bagi
bahwa baik banyak beberapa begitu belum benar berada berapa berdasarkan berikut
berikutnya bersama besar bila bisa boleh bukan cara dalam dan dapat dari daripada demikian
dengan di dia diri ditunjukkan dua harus hal hanya hingga ia ialah ini itu jadi
jawaban jika juga kalau kami karena ke kecuali kemudian kepada ketika kita lagi lain lalu
lebih maka masih melalui memiliki menjadi menunjukkan menurut merupakan mereka misalnya
nomor oleh pada paling para pernyataan perhatikan pula saat saja salah sama sampai sangat
satu seandainya sebagai sebagian sebuah secara sedang sehingga sejak sekitar selain
semua seperti serta setiap si sini suatu sudah supaya tabel tanpa tentang tepat terdapat
tersebut tertentu tetapi tiga tidak umumnya untuk wilayah yaitu yakni yang gambar data
pilihan soal informasi kondisi contoh faktor
""".split())

STATEMENT_MARK = re.compile(r"\(\d+\)")
TOKEN = re.compile(r"\d+(?:[.,]\d+)*|[a-zà-ÿ]+(?:-[a-zà-ÿ]+)*")
NUMBER = re.compile(r"\d")


def words(text):
    """Content words and numbers of a text, in order."""
    text = STATEMENT_MARK.sub(" ", common.plain(text).lower())
    return [t for t in TOKEN.findall(text) if t not in STOP_WORDS and (len(t) > 1 or t.isdigit())]


class Item:
    def __init__(self, package, number, text, options, key, solution):
        self.package = package
        self.number = number
        tokens = words(text) + [w for option in options for w in words(option)]
        # The solution names the concept even where the stem only describes it.
        self.terms = collections.Counter(tokens + words(solution))
        self.vector = {}
        self.bigrams = set(zip(tokens, tokens[1:]))
        # Numbers below 10 are mostly list positions and counts; the telling ones are larger.
        self.numbers = {t for t in tokens if NUMBER.match(t) and t not in {str(n) for n in range(10)}}
        # Statement numbers ("1, 3, dan 5") say nothing about what the key means.
        self.key = {w for w in words(key) if not (w.isdigit() and len(w) == 1)} if key else set()


def jaccard(a, b):
    return len(a & b) / len(a | b) if a or b else 0.0


def weigh(found):
    """Gives each item a unit tf-idf vector: words rare in the bank count most."""
    documents = collections.Counter(term for item in found for term in item.terms)
    for item in found:
        vector = {t: (1 + math.log(n)) * math.log(len(found) / documents[t]) for t, n in item.terms.items()}
        length = math.sqrt(sum(v * v for v in vector.values())) or 1.0
        item.vector = {t: v / length for t, v in vector.items()}


def cosine(a, b):
    small, large = sorted((a.vector, b.vector), key=len)
    return sum(v * large.get(t, 0.0) for t, v in small.items())


def parts(a, b):
    return (cosine(a, b), jaccard(a.bigrams, b.bigrams), min(len(a.numbers & b.numbers), 3) / 3,
            jaccard(a.key, b.key))


WEIGHTS = (0.55, 0.25, 0.1, 0.1)


def score(a, b):
    return sum(w * p for w, p in zip(WEIGHTS, parts(a, b)))


def items(content):
    found = []
    for package in common.PACKAGES:
        document = common.load(package, content)
        if document is None:
            continue
        for question in document.get("questions", []):
            options = question.get("options", [])
            key = question.get("key", "")
            index = "abcde".find(key) if isinstance(key, str) and len(key) == 1 else -1
            found.append(Item(package, question.get("number"), question.get("text", ""), options,
                              options[index] if 0 <= index < len(options) else None,
                              question.get("solution", "")))
        for essay in document.get("essays", []):
            found.append(Item(package, essay.get("number"), essay.get("question", ""), [], None,
                              essay.get("answer", "")))
    weigh(found)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    # 0.26 flags every item of the twins the blind review found, and few pairs that only share a topic.
    parser.add_argument("--threshold", type=float, default=0.26)
    parser.add_argument("--content", default=common.CONTENT)
    args = parser.parse_args()

    pairs = []
    for a, b in itertools.combinations(items(args.content), 2):
        if a.package != b.package:
            value = score(a, b)
            if value >= args.threshold:
                pairs.append((value, a, b))
    pairs.sort(key=lambda pair: (-pair[0], common.PACKAGES.index(pair[1].package), pair[1].number))
    if not pairs:
        print("no pairs")
    for value, a, b in pairs:
        words_, shape, numbers, key = parts(a, b)
        shared = " ".join(sorted(a.numbers & b.numbers, key=len)[:3])
        print(f"{value:.3f}  {a.package} {a.number} ~ {b.package} {b.number}"
              f"  (words {words_:.2f}, bigrams {shape:.2f}, numbers [{shared}], key {key:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
