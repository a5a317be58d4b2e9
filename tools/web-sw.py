#!/usr/bin/env python3
"""Writes OUT/sw.js from the worker's template: every file of the build in OUT
with its SHA-256 (checked as it is cached, so a stale copy is never kept),
under a release name made of them all. Used by tools/web-build.sh, and by the
browser tests to make a second release of a build.

Usage: web-sw.py OUT TEMPLATE"""
import base64, hashlib, json, os, sys

out, template = sys.argv[1:]
files = {}
for d, _, names in os.walk(out):
    for n in names:
        rel = os.path.relpath(os.path.join(d, n), out)
        # The worker itself, licence texts, precompressed copies and the
        # screenshot (never shown by the game) are no part of the offline copy.
        if rel == "sw.js" or rel.endswith("LICENSE") or rel.endswith((".br", ".gz")) or rel.startswith("screenshots/"):
            continue
        with open(os.path.join(out, rel), "rb") as f:
            files[rel] = "sha256-" + base64.b64encode(hashlib.sha256(f.read()).digest()).decode()
files = dict(sorted(files.items()))
version = "tt-" + hashlib.sha256(json.dumps(files).encode()).hexdigest()[:16]
with open(template) as f:
    sw = f.read().replace("@VERSION@", version).replace("@FILES@", json.dumps(files, indent=0))
with open(os.path.join(out, "sw.js"), "w") as f:
    f.write(sw)
print(f"web-build: {out} ({version})")
