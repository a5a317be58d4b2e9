#!/usr/bin/env bash
# Serves build/web/ on 127.0.0.1 (port WEB_PORT, default 8080). With LAN=1 it
# listens also on this machine's address in the home network, so a phone on
# the same network can open the printed address: an address in 10/8,
# 172.16/12 or 192.168/16 of an interface that is up, a physical one (Wi-Fi,
# Ethernet) before a virtual one (a bridge, a VPN's tun, docker0), the first
# in the list among equals; the others seen are listed, and any address is
# taken when named with WEB_HOST=. The interfaces' states come from
# /sys/class/net; one it does not know is judged by its name (docker0, br-…,
# veth…, tun…, wg… are virtual). WEB_IP_ADDR may hold the output of
# `ip -o addr` to read instead of asking the system (then the system's
# interfaces are not looked at), WEB_SYS_NET a folder laid out as
# /sys/class/net (DEV/operstate, DEV/flags, DEV/device for a physical one),
# and WEB_DRY_RUN=1 stops before listening (all for the tests).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${WEB_OUT:-$root/build/web}"
port="${WEB_PORT:-8080}"
host="${WEB_HOST:-}"
if [[ -n "${WEB_IP_ADDR+set}" ]]; then sys_net="${WEB_SYS_NET:-}"; else sys_net="${WEB_SYS_NET:-/sys/class/net}"; fi

# The private ranges a home router hands out.
home() {
  [[ "$1" =~ ^(10\.|192\.168\.|172\.(1[6-9]|2[0-9]|3[01])\.)[0-9.]+$ ]]
}

# What an interface is: "physical", "virtual" (both up), "down", or, where
# the system does not say (as with hostname -I), "virtual" by its name, else "unknown".
kind() {
  local d="$sys_net/$1" state flags
  if [[ -z "$sys_net" || "$1" == */* || ! -d "$d" ]]; then
    if [[ "$1" =~ ^(docker|br-|virbr|veth|vnet|tun|tap|wg|zt|tailscale|vmnet|vboxnet|lxc|cni|flannel|cali|podman|utun|ppp) ]]; then
      echo virtual
    else
      echo unknown
    fi
    return
  fi
  state="$(cat "$d/operstate" 2>/dev/null || echo unknown)"
  flags="$(cat "$d/flags" 2>/dev/null || echo 0)"
  # A tun (and some drivers) says "unknown" while up: then its flags tell (IFF_UP).
  if [[ "$state" != up ]] && ! [[ "$state" == unknown && $((flags & 0x1)) == 1 ]]; then
    echo down
  elif [[ -e "$d/device" || -L "$d/device" ]]; then
    echo physical
  else
    echo virtual
  fi
}

if [[ -z "$host" && "${LAN:-0}" == 1 ]]; then
  # iproute2's list; hostname -I (addresses only) where ip is missing.
  listing="${WEB_IP_ADDR-$(ip -o addr show 2>/dev/null ||
    hostname -I 2>/dev/null | tr ' ' '\n' | awk 'NF { print "0: ?", (index($1, ":") ? "inet6" : "inet"), $1 }' || true)}"
  # "2: eth0    inet 192.168.1.5/24 brd ..." -> "192.168.1.5 eth0 physical", loopback left out.
  seen="$(awk '$3 == "inet" || $3 == "inet6" { sub(/\/.*/, "", $4); sub(/@.*/, "", $2); print $4, $2 }' <<<"$listing" |
    grep -Ev '^(127\.|::1 )' | while read -r addr dev; do echo "$addr $dev $(kind "$dev")"; done || true)"
  # The best home-network address: physical, then unknown, then virtual; never one that is down.
  for want in physical unknown virtual; do
    host="$(while read -r addr _ k; do
      if [[ -n "$addr" && "$k" == "$want" ]] && home "$addr"; then echo "$addr"; break; fi
    done <<<"$seen")"
    [[ -z "$host" ]] || break
  done
  listed() { sed 's/^\([^ ]*\) \([^ ]*\) \(.*\)$/  \1 (\2, \3)/'; }
  if [[ -z "$host" ]]; then
    {
      echo "web-serve: LAN=1 found no home-network address (10.x, 172.16-31.x or 192.168.x) on an interface that is up."
      if [[ -n "$seen" ]]; then
        echo "Addresses seen:"
        listed <<<"$seen"
      else
        echo "Addresses seen: none besides 127.0.0.1."
      fi
      echo "To serve on one of them anyway, name it: make serve WEB_HOST=ADDRESS"
    } >&2
    exit 1
  fi
  others="$(awk -v h="$host" '$1 != h' <<<"$seen")"
  if [[ -n "$others" ]]; then
    echo "web-serve: also seen (WEB_HOST= names one):"
    listed <<<"$others"
  fi
fi
host="${host:-127.0.0.1}"
hosts=("$host")
# A network address is served beside the machine's own, not instead of it.
case "$host" in 127.*|::1|localhost|0.0.0.0|::) ;; *) hosts+=(127.0.0.1) ;; esac
echo "web-serve: listening on ${hosts[*]}, port $port"
[[ "${WEB_DRY_RUN:-0}" != 1 ]] || exit 0
[[ -f "$dir/index.html" ]] || { echo "web-serve: $dir has no build; run make web" >&2; exit 1; }
exec node "$root/tests/web/serve.mjs" "$dir" "${hosts[0]}" "$port" "${hosts[@]:1}"
