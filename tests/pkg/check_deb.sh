#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package into its own folder, checks what it declares and holds, and runs
# lintian on it, which must report no error.
set -euo pipefail
config=$1
folder=$2

rm -rf "$folder"
cpack --config "$config" -B "$folder" >/dev/null
fail() { echo "check_deb: $*" >&2; exit 1; }
debs=("$folder"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb=${debs[0]}

fields=$(dpkg-deb --field "$deb" Section Depends Recommends)
grep -qx 'Section: education' <<<"$fields" || fail "Section is not education: $fields"
grep -q 'Recommends: qt6-wayland' <<<"$fields" || fail "qt6-wayland is not recommended"
# From shlibdeps: a library the binary links, which the hand-written list leaves out.
grep -q 'libqt6svg6' <<<"$fields" || fail "shlibdeps gave no dependencies: $fields"
[ "$(dpkg-deb --field "$deb" Description | wc -l)" -gt 3 ] || fail "no extended description"

tree=$folder/tree
dpkg-deb -x "$deb" "$tree"
file "$tree/usr/bin/latihan-geografi" | grep -q ', stripped' || fail "the binary is not stripped"
for doc in copyright changelog.gz; do
  [ -f "$tree/usr/share/doc/latihan-geografi/$doc" ] || fail "no $doc"
done

lintian --fail-on error --tag-display-limit 0 "$deb"
echo "check_deb: $(basename "$deb"), $(stat -c %s "$deb") bytes, lintian reports no error"
