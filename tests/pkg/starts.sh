#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Latihan Geografi developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed app takes no command line: start it, see it still running after a while, stop it.
set -uo pipefail
binary=$1
"$binary" &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
  wait "$pid"
  echo "$binary ended on its own with status $? before it was stopped" >&2
  exit 1
fi
kill "$pid"
wait "$pid"
echo "$binary was still running after 2 s and was stopped"
