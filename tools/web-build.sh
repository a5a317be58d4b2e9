#!/usr/bin/env bash
# Builds the browser game into build/web/: the wasm build of the runtime, game
# and web host, the page and its glue, the manifest, icons and service worker,
# the SVG images, the fonts the asset table names and libsodium.
# Needs Debian emscripten, node-acorn, librsvg2-bin, python3-fonttools,
# python3-brotli, fonts-sil-andika, fonts-dejavu-core, libboost-dev and npm.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${WEB_OUT:-$root/build/web}"
work="$root/build/web-cmake"
deps="$root/build/web-npm"
web="$root/src/platform/web"
# Debian's emscripten finds its JS parser only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
py=/usr/bin/python3

for tool in emcmake em++ node npm rsvg-convert ninja; do
  command -v "$tool" >/dev/null || { echo "web-build: $tool is missing (see tools/web-build.sh)" >&2; exit 1; }
done
"$py" -c 'import fontTools, brotli' 2>/dev/null || { echo "web-build: python3-fonttools and python3-brotli are missing" >&2; exit 1; }

# 1. The wasm build.
emcmake cmake -S "$web" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$work"

# 2. libsodium from npm, installed outside the source tree and only when the lock changed.
mkdir -p "$deps"
if ! cmp -s "$web/package-lock.json" "$deps/package-lock.json" || [[ ! -d "$deps/node_modules" ]]; then
  cp "$web/package.json" "$web/package-lock.json" "$deps/"
  (cd "$deps" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

# 3. The page.
rm -rf "$out"
mkdir -p "$out/fonts" "$out/images" "$out/sodium"
cp "$work/tt.js" "$work/tt.wasm" "$out/"
cp "$web"/{web,render,text,sprites,audio,input,device}.js "$web/manifest.webmanifest" "$web/icon.svg" "$out/"
rsvg-convert -w 192 -h 192 "$web/icon.svg" -o "$out/icon-192.png"
rsvg-convert -w 512 -h 512 "$web/icon.svg" -o "$out/icon-512.png"
cp "$deps/node_modules/libsodium-sumo/dist/modules-sumo-esm/libsodium-sumo.mjs" "$out/sodium/"
cp "$deps/node_modules/libsodium-wrappers-sumo/dist/modules-sumo-esm/libsodium-wrappers.mjs" "$out/sodium/"
cp "$root"/src/assets/images/*.svg "$out/images/"

# 4. Fonts: the files the asset table names, cut to the letters the game can
# draw (printable ASCII, which the game composes numbers and signs from, and
# every letter of po/*.po, as written and in capitals, so a new translation
# cannot lose letters) and packed as WOFF2; glyph shapes, advances and kerning
# stay those of the Debian files. Their line metrics go to build-info.js, so
# text is laid out as on the desktop.
mapfile -t font_files < <(grep -o '"[A-Za-z0-9_-]*\.ttf"' "$root/src/assets/assets.cpp" | tr -d '"' | sort -u)
letters="$("$py" "$root/tools/po-gen.py" letters "$root"/po/*.po)"
"$py" - "$out" "$web/index.html" "$letters" "${font_files[@]}" <<'PY'
import json, logging, os, sys
from fontTools import subset
from fontTools.ttLib import TTFont

out, template, letters, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are not used for drawing
dirs = ["/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu"]
unicodes = sorted(set(range(0x20, 0x7F)) | {ord(c) for c in letters})
metrics, css = {}, []
for name in files:
    src = next((os.path.join(d, name) for d in dirs if os.path.exists(os.path.join(d, name))), None)
    if src is None:
        sys.exit(f"web-build: font {name} not found in {dirs}")
    stem = os.path.splitext(name)[0]
    opts = subset.Options()
    opts.flavor = "woff2"
    opts.layout_features = ["*"]
    opts.name_IDs = ["*"]
    opts.notdef_outline = True
    font = TTFont(src)
    hhea, upem = font["hhea"], font["head"].unitsPerEm
    metrics[name] = {"url": f"fonts/{stem}.woff2", "upem": upem, "ascender": hhea.ascent,
                     "descender": hhea.descent, "lineGap": hhea.lineGap}
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    subset.save_font(font, os.path.join(out, "fonts", stem + ".woff2"), opts)
    css.append(f'<link rel="preload" href="fonts/{stem}.woff2" as="font" type="font/woff2" crossorigin>')
    css.append(f'<style>@font-face {{ font-family: "tt-{stem}"; src: url(fonts/{stem}.woff2) format("woff2"); '
               f'font-display: block; }}</style>')
images = sorted(os.listdir(os.path.join(out, "images")))
with open(os.path.join(out, "build-info.js"), "w") as f:
    f.write("// Written by tools/web-build.sh: the fonts' line metrics and the image files.\n")
    f.write(f"export const fonts = {json.dumps(metrics, sort_keys=True)};\n")
    f.write(f"export const images = {json.dumps(images)};\n")
page = open(template).read()
open(os.path.join(out, "index.html"), "w").write(page.replace("<!--@FONTS@-->", "\n".join(css)))
PY

# 5. The service worker: every file, under a version that changes with any of them.
files_json="$(cd "$out" && find . -type f ! -name sw.js | sed 's|^\./||' | sort | "$py" -c '
import json, sys
print(json.dumps(["./"] + [l.strip() for l in sys.stdin if l.strip()]))')"
version="tt-$(cd "$out" && find . -type f ! -name sw.js | sort | xargs cat | sha256sum | cut -c1-16)"
"$py" - "$web/sw.js" "$out/sw.js" "$version" "$files_json" <<'PY'
import sys
src, dst, version, files = sys.argv[1:]
open(dst, "w").write(open(src).read().replace("@VERSION@", version).replace("@FILES@", files))
PY

# 6. The desktop package's AppStream screenshot, where its metainfo points by
# default; outside the offline copy, as the game never shows it.
mkdir -p "$out/screenshots"
cp "$root"/data/screenshots/*.png "$out/screenshots/"
echo "web-build: $out ($version)"
