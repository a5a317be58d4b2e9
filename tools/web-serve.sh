#!/usr/bin/env bash
# Serves build/web/ on 127.0.0.1 (port WEB_PORT, default 8080). With LAN=1 it
# listens on this machine's own network address instead, so a phone on the
# same home network can open the printed address.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${WEB_OUT:-$root/build/web}"
port="${WEB_PORT:-8080}"
host=127.0.0.1
if [[ "${LAN:-0}" == 1 ]]; then
  host="$(hostname -I 2>/dev/null | awk '{print $1}')"
  [[ -n "$host" ]] || { echo "web-serve: no network address found" >&2; exit 1; }
fi
[[ -f "$dir/index.html" ]] || { echo "web-serve: $dir has no build; run make web" >&2; exit 1; }
exec node "$root/tests/web/serve.mjs" "$dir" "$host" "$port"
