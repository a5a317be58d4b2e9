#!/usr/bin/env bash
# Builds the browser game into build/web/: the wasm build of the runtime, game
# and web host, the page and its glue, the manifest, icons and service worker,
# the fonts the asset table names (with the SVG images inside build-info.js,
# one download instead of one per picture) and the lock-code digest,
# each text file also precompressed (.gz, .br) for the server to send.
# The same source gives the same bytes: nothing carries a build time.
# Needs Debian emscripten, node-acorn, librsvg2-bin, python3-fonttools,
# python3-brotli, brotli, gzip, fonts-sil-andika, fonts-dejavu-core,
# libboost-dev and npm.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${WEB_OUT:-$root/build/web}"
work="${WEB_WORK:-$root/build/web-cmake}" # the wasm build's own folder
deps="${WEB_NPM:-$root/build/web-npm}"    # npm packages the page ships
web="$root/src/platform/web"
# Debian's emscripten finds its JS parser only here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
py=/usr/bin/python3

for tool in emcmake em++ node npm rsvg-convert ninja brotli gzip; do
  command -v "$tool" >/dev/null || { echo "web-build: $tool is missing (see tools/web-build.sh)" >&2; exit 1; }
done
"$py" -c 'import fontTools, brotli' 2>/dev/null || { echo "web-build: python3-fonttools and python3-brotli are missing" >&2; exit 1; }

# 1. The wasm build.
# The links out of the game: TT_RATE_URL and TT_TRANSLATE_URL (unset: no button).
emcmake cmake -S "$web" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DTT_RATE_URL="${TT_RATE_URL:-}" -DTT_TRANSLATE_URL="${TT_TRANSLATE_URL:-}" >/dev/null
ninja -C "$work" -j "${JOBS:-$(nproc)}"

# 2. The digest library from npm, installed outside the source tree and only when the lock changed.
mkdir -p "$deps"
if ! cmp -s "$web/package-lock.json" "$deps/package-lock.json" || [[ ! -d "$deps/node_modules" ]]; then
  cp "$web/package.json" "$web/package-lock.json" "$deps/"
  (cd "$deps" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

# 3. The page. The digest is the Argon2id of @noble/hashes and the modules it imports.
rm -rf "$out"
mkdir -p "$out/fonts" "$out/digest"
cp "$work/tt.js" "$work/tt.wasm" "$out/"
cp "$web"/{web,render,text,sprites,audio,speech,input,device,display,upright,lockcode}.js "$web/page.css" "$web/manifest.webmanifest" "$web/icon.svg" "$out/"
# The notices in every language of po/*.po.
"$py" "$root/tools/po-gen.py" notice "$out/notice.js" "$web/notice.js" "$root/po/LINGUAS" "$root"/po/*.po
rsvg-convert -w 192 -h 192 "$web/icon.svg" -o "$out/icon-192.png"
rsvg-convert -w 512 -h 512 "$web/icon.svg" -o "$out/icon-512.png"
cp "$deps"/node_modules/@noble/hashes/{argon2,blake2,_blake,_md,_u64,utils}.js "$deps/node_modules/@noble/hashes/LICENSE" "$out/digest/"

# 4. Fonts: the files the asset table names, cut to the letters the game can
# draw (printable ASCII, which the game composes numbers and signs from, and
# every letter of po/*.po, as written and in capitals, so a new translation
# cannot lose letters) and packed as WOFF2; glyph shapes, advances and kerning
# stay those of the Debian files. Their line metrics go to build-info.js, so
# text is laid out as on the desktop.
mapfile -t font_files < <(grep -o '"[A-Za-z0-9_-]*\.ttf"' "$root/src/assets/assets.cpp" | tr -d '"' | sort -u)
letters="$("$py" "$root/tools/po-gen.py" letters "$root"/po/*.po)"
"$py" - "$out" "$web/index.html" "$letters" "$root/src/assets/images" "${font_files[@]}" <<'PY'
import json, logging, os, sys
from fontTools import subset
from fontTools.ttLib import TTFont

out, template, letters, image_dir, files = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
logging.getLogger("fontTools").setLevel(logging.ERROR)  # tables it drops are not used for drawing
dirs = ["/usr/share/fonts/truetype/andika", "/usr/share/fonts/truetype/dejavu"]
unicodes = sorted(set(range(0x20, 0x7F)) | {ord(c) for c in letters})
metrics, css, faces = {}, [], []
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
    font.recalcTimestamp = False  # keeps the Debian file's date: the same bytes every build
    hhea, upem = font["hhea"], font["head"].unitsPerEm
    metrics[name] = {"url": f"fonts/{stem}.woff2", "upem": upem, "ascender": hhea.ascent,
                     "descender": hhea.descent, "lineGap": hhea.lineGap}
    sub = subset.Subsetter(opts)
    sub.populate(unicodes=unicodes)
    sub.subset(font)
    subset.save_font(font, os.path.join(out, "fonts", stem + ".woff2"), opts)
    css.append(f'<link rel="preload" href="fonts/{stem}.woff2" as="font" type="font/woff2" crossorigin>')
    faces.append(f'@font-face {{ font-family: "tt-{stem}"; src: url(fonts/{stem}.woff2) format("woff2"); '
                 f'font-display: block; }}')
# The faces in a style sheet of their own: the page has no inline style.
with open(os.path.join(out, "fonts.css"), "w") as f:
    f.write("/* Written by tools/web-build.sh: the game's fonts. */\n" + "\n".join(faces) + "\n")
css.append('<link rel="stylesheet" href="fonts.css">')
images = {n: open(os.path.join(image_dir, n), encoding="utf-8").read()
          for n in sorted(os.listdir(image_dir)) if n.endswith(".svg")}
with open(os.path.join(out, "build-info.js"), "w") as f:
    f.write("// Written by tools/web-build.sh: the fonts' line metrics and the SVG images by file name.\n")
    f.write(f"export const fonts = {json.dumps(metrics, sort_keys=True)};\n")
    f.write(f"export const images = {json.dumps(images, sort_keys=True, ensure_ascii=False)};\n")
# The page's modules are asked for at once, not one import level after another.
modules = sorted(n for n in os.listdir(out) if n.endswith(".js") and n not in ("tt.js", "sw.js", "notice.js"))
preload = [f'<link rel="modulepreload" href="{m}">' for m in modules]
page = open(template).read()
open(os.path.join(out, "index.html"), "w").write(page.replace("<!--@FONTS@-->", "\n".join(preload + css)))
PY

# 5. The service worker: every file with its SHA-256 (checked as it is cached,
# so a stale copy is never kept), under a release name made of them all.
"$py" "$root/tools/web-sw.py" "$out" "$web/sw.js"

# 6. Precompressed copies of the text files, kept where they are smaller
# (gzip without name or time, so the bytes depend on the content alone).
find "$out" -type f \( -name '*.html' -o -name '*.css' -o -name '*.js' -o -name '*.wasm' -o -name '*.svg' -o -name '*.webmanifest' \) -print0 |
  xargs -0 -P "${JOBS:-4}" -I{} sh -c 'gzip -9 -n -c "$1" > "$1.gz" && brotli -q 11 -f -o "$1.br" "$1" &&
    for c in "$1.gz" "$1.br"; do [ "$(stat -c %s "$c")" -lt "$(stat -c %s "$1")" ] || rm "$c"; done' _ {}

# 7. The desktop package's AppStream screenshot, where its metainfo points by
# default; outside the offline copy, as the game never shows it.
mkdir -p "$out/screenshots"
cp "$root"/data/screenshots/*.png "$out/screenshots/"
