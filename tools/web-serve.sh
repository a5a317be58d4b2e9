#!/usr/bin/env bash
# Serves build/web/ on 127.0.0.1 (port WEB_PORT, default 8080). With LAN=1 it
# listens on this machine's address in the home network instead (the first
# private IPv4 address it has), so a phone on the same network can open the
# printed address; WEB_HOST= names the address to listen on.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${WEB_OUT:-$root/build/web}"
port="${WEB_PORT:-8080}"
host="${WEB_HOST:-}"
if [[ -z "$host" && "${LAN:-0}" == 1 ]]; then
  addrs="$(hostname -I 2>/dev/null || true)"
  host="$(tr ' ' '\n' <<<"$addrs" | grep -E '^(10\.|192\.168\.|172\.(1[6-9]|2[0-9]|3[01])\.)' | head -n1 || true)"
  [[ -n "$host" ]] || host="$(awk '{print $1}' <<<"$addrs")"
  [[ -n "$host" ]] || { echo "web-serve: no network address found; name one with WEB_HOST=" >&2; exit 1; }
fi
host="${host:-127.0.0.1}"
[[ -f "$dir/index.html" ]] || { echo "web-serve: $dir has no build; run make web" >&2; exit 1; }
exec node "$root/tests/web/serve.mjs" "$dir" "$host" "$port"
