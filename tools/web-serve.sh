#!/usr/bin/env bash
# Serves build/web/ on 127.0.0.1 (port WEB_PORT, default 8080). With LAN=1 it
# listens also on this machine's address in the home network, so a phone on
# the same network can open the printed address: the first address in
# 10/8, 172.16/12 or 192.168/16; any other is taken only when named with
# WEB_HOST=. WEB_IP_ADDR may hold the output of `ip -o addr` to read instead
# of asking the system, and WEB_DRY_RUN=1 stops before listening (both for
# the tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${WEB_OUT:-$root/build/web}"
port="${WEB_PORT:-8080}"
host="${WEB_HOST:-}"

# The private ranges a home router hands out.
home() {
  [[ "$1" =~ ^(10\.|192\.168\.|172\.(1[6-9]|2[0-9]|3[01])\.)[0-9.]+$ ]]
}

if [[ -z "$host" && "${LAN:-0}" == 1 ]]; then
  # iproute2's list; hostname -I (addresses only) where ip is missing.
  listing="${WEB_IP_ADDR-$(ip -o addr show 2>/dev/null ||
    hostname -I 2>/dev/null | tr ' ' '\n' | awk 'NF { print "0: ?", (index($1, ":") ? "inet6" : "inet"), $1 }' || true)}"
  # "2: eth0    inet 192.168.1.5/24 brd ..." -> "192.168.1.5 eth0", loopback left out.
  seen="$(awk '$3 == "inet" || $3 == "inet6" { sub(/\/.*/, "", $4); print $4, $2 }' <<<"$listing" |
    grep -Ev '^(127\.|::1 )' || true)"
  while read -r addr _; do
    if [[ -n "$addr" ]] && home "$addr"; then host="$addr"; break; fi
  done <<<"$seen"
  if [[ -z "$host" ]]; then
    {
      echo "web-serve: LAN=1 found no home-network address (10.x, 172.16-31.x or 192.168.x) on this machine."
      if [[ -n "$seen" ]]; then
        echo "Addresses seen:"
        sed 's/^\([^ ]*\) \(.*\)$/  \1 (\2)/' <<<"$seen"
      else
        echo "Addresses seen: none besides 127.0.0.1."
      fi
      echo "To serve on one of them anyway, name it: make serve WEB_HOST=ADDRESS"
    } >&2
    exit 1
  fi
  others="$(awk '{print $1}' <<<"$seen" | while read -r a; do home "$a" && [[ "$a" != "$host" ]] && echo "$a"; done || true)"
  [[ -z "$others" ]] || echo "web-serve: also in a home network: $(tr '\n' ' ' <<<"$others")(WEB_HOST= names one)"
fi
host="${host:-127.0.0.1}"
hosts=("$host")
# A network address is served beside the machine's own, not instead of it.
case "$host" in 127.*|::1|localhost|0.0.0.0|::) ;; *) hosts+=(127.0.0.1) ;; esac
echo "web-serve: listening on ${hosts[*]}, port $port"
[[ "${WEB_DRY_RUN:-0}" != 1 ]] || exit 0
[[ -f "$dir/index.html" ]] || { echo "web-serve: $dir has no build; run make web" >&2; exit 1; }
exec node "$root/tests/web/serve.mjs" "$dir" "${hosts[0]}" "$port" "${hosts[@]:1}"
