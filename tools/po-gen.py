#!/usr/bin/python3
"""The game's texts from its gettext files.

  po-gen.py pot EN_PO                 the template: en.po's entries with empty translations
  po-gen.py cpp OUT LINGUAS PO...     the C++ catalogue every host compiles in
  po-gen.py letters PO...             every character the texts use, also in capitals, sorted
  po-gen.py notice OUT TEMPLATE LINGUAS PO...
                                      the browser page's notice.js: the texts of the ids its
                                      template names ("var ids = {...}") in every language

Each entry carries its numeric text id as msgctxt. A fuzzy or empty translation is
left out, so the game shows the English text there. The plural rule of a file's
Plural-Forms header is parsed here (only n, numbers and C operators) and written
back fully bracketed as a C++ function, so no header text reaches the compiler.
"""
import json
import re
import sys

# Sections of the file: PO reading, plural rules, template, C++, letters, notices.

NAME_ID = 26  # the text that holds a language's own name


class Entry:
    def __init__(self):
        self.comments = []  # "#." lines, without the mark
        self.flags = set()
        self.msgctxt = None
        self.msgid = None
        self.msgid_plural = None
        self.msgstr = {}  # form index -> text


def unquote(s, where):
    if len(s) < 2 or s[0] != '"' or s[-1] != '"':
        raise SystemExit(f"{where}: expected a quoted string")
    out, i, body = [], 0, s[1:-1]
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
    while i < len(body):
        c = body[i]
        if c == "\\":
            i += 1
            if i >= len(body) or body[i] not in escapes:
                raise SystemExit(f"{where}: unknown escape")
            out.append(escapes[body[i]])
        elif c == '"':
            raise SystemExit(f"{where}: stray quote")
        else:
            out.append(c)
        i += 1
    return "".join(out)


def read_po(path):
    """The entries of a .po file, the header (msgid "") first."""
    entries, cur, field = [], Entry(), None

    def flush():
        nonlocal cur, field
        if cur.msgid is not None:
            entries.append(cur)
        cur, field = Entry(), None

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            where = f"{path}:{number}"
            line = raw.strip()
            if not line:
                flush()
                continue
            if line.startswith("#~"):
                continue  # obsolete
            if line.startswith("#"):
                if field is not None and field != "comment":
                    flush()
                field = "comment"
                if line.startswith("#."):
                    cur.comments.append(line[2:].strip())
                elif line.startswith("#,"):
                    cur.flags.update(x.strip() for x in line[2:].split(","))
                continue
            m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*")$', line)
            if m:
                key, index, text = m.group(1), m.group(2), unquote(m.group(3), where)
                if key in ("msgctxt", "msgid") and field not in (None, "comment", "msgctxt"):
                    flush()
                if key == "msgctxt":
                    cur.msgctxt = text
                elif key == "msgid":
                    cur.msgid = text
                elif key == "msgid_plural":
                    cur.msgid_plural = text
                else:
                    key = "msgstr"
                    cur.msgstr[int(index or 0)] = text
                    field = ("msgstr", int(index or 0))
                    continue
                field = key
            elif line.startswith('"'):
                text = unquote(line, where)
                if field == "msgctxt":
                    cur.msgctxt += text
                elif field == "msgid":
                    cur.msgid += text
                elif field == "msgid_plural":
                    cur.msgid_plural += text
                elif isinstance(field, tuple):
                    cur.msgstr[field[1]] += text
                else:
                    raise SystemExit(f"{where}: continuation without a field")
            else:
                raise SystemExit(f"{where}: cannot read this line")
    flush()
    if not entries or entries[0].msgid != "" or entries[0].msgctxt is not None:
        raise SystemExit(f"{path}: no header entry")
    return entries


def header_fields(entry):
    fields = {}
    for line in entry.msgstr.get(0, "").split("\n"):
        if ":" in line:
            k, v = line.split(":", 1)
            fields[k.strip()] = v.strip()
    return fields


def text_id(entry, path):
    if entry.msgctxt is None or not re.fullmatch(r"[0-9]{1,4}", entry.msgctxt):
        raise SystemExit(f"{path}: entry {entry.msgid!r} has no numeric msgctxt (its text id)")
    return int(entry.msgctxt)


# Plural rules: a C expression over n, parsed with C's precedence.

TOKEN = re.compile(r"\s*(?:(\d+)|(n)|(\|\||&&|==|!=|<=|>=|[-+*/%<>!?:()]))")
BINARY = [["||"], ["&&"], ["==", "!="], ["<", ">", "<=", ">="], ["+", "-"], ["*", "/", "%"]]


def parse_plural(text, path):
    tokens, pos = [], 0
    text = text.strip()
    while pos < len(text):
        m = TOKEN.match(text, pos)
        if not m or m.end() == pos:
            raise SystemExit(f"{path}: cannot read the plural rule at {text[pos:]!r}")
        tokens.append(m.group(1) or m.group(2) or m.group(3))
        pos = m.end()
    at = 0

    def peek():
        return tokens[at] if at < len(tokens) else None

    def take(expected=None):
        nonlocal at
        tok = peek()
        if tok is None or (expected and tok != expected):
            raise SystemExit(f"{path}: plural rule: expected {expected or 'more'}")
        at += 1
        return tok

    def conditional():
        cond = binary(0)
        if peek() == "?":
            take("?")
            yes = conditional()
            take(":")
            return f"({cond} ? {yes} : {conditional()})"
        return cond

    def binary(level):
        if level == len(BINARY):
            return unary()
        left = binary(level + 1)
        while peek() in BINARY[level]:
            op = take()
            left = f"({left} {op} {binary(level + 1)})"
        return left

    def unary():
        tok = take()
        if tok == "!":
            return f"(!{unary()})"
        if tok == "(":
            inner = conditional()
            take(")")
            return inner
        if tok == "n":
            return "n"
        if tok.isdigit():
            return f"{int(tok)}UL"
        raise SystemExit(f"{path}: plural rule: unexpected {tok!r}")

    expr = conditional()
    if at != len(tokens):
        raise SystemExit(f"{path}: plural rule: unexpected {tokens[at]!r}")
    return expr


def plural_forms(fields, path):
    rule = fields.get("Plural-Forms", "nplurals=2; plural=(n != 1);")
    m = re.fullmatch(r"\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.+?)\s*;?\s*", rule)
    if not m or not 1 <= int(m.group(1)) <= 6:
        raise SystemExit(f"{path}: cannot read Plural-Forms {rule!r}")
    return int(m.group(1)), parse_plural(m.group(2), path)


# The template.

def c_string(text):
    """A PO string literal; long texts with line breaks are split after each break."""
    parts = re.split(r"(?<=\n)", text)
    quoted = ['"' + p.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t") + '"'
              for p in parts if p]
    if len(quoted) <= 1:
        return quoted[0] if quoted else '""'
    return '""\n' + "\n".join(quoted)


def write_pot(en_path):
    entries = read_po(en_path)
    fields = header_fields(entries[0])
    out = [
        "# The texts of Times Tables, generated from po/en.po by tools/po-gen.py.",
        "# Each entry's msgctxt is its text id: keep it as it is.",
        "#",
        "#, fuzzy",
        'msgid ""',
        'msgstr ""',
        f'"Project-Id-Version: {fields.get("Project-Id-Version", "times-tables")}\\n"',
        '"Report-Msgid-Bugs-To: \\n"',
        '"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"',
        '"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"',
        '"Language-Team: LANGUAGE <LL@li.org>\\n"',
        '"Language: \\n"',
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
        '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n"',
    ]
    for e in sorted(entries[1:], key=lambda e: text_id(e, en_path)):
        out.append("")
        out += [f"#. {c}" for c in e.comments]
        flags = sorted(e.flags - {"fuzzy"})  # c-format: msgfmt checks each translation keeps its %s
        if flags:
            out.append("#, " + ", ".join(flags))
        out.append(f'msgctxt "{e.msgctxt}"')
        out.append(f"msgid {c_string(e.msgid)}")
        if e.msgid_plural is not None:
            out.append(f"msgid_plural {c_string(e.msgid_plural)}")
            out += ['msgstr[0] ""', 'msgstr[1] ""']
        else:
            out.append('msgstr ""')
    sys.stdout.write("\n".join(out) + "\n")


# The C++ catalogue.

def cpp_literal(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        elif ord(ch) < 0x20 or ch == "?":
            out.append(f"\\{ord(ch):03o}")  # "?" too: no trigraph can form
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def language_order(linguas_path, po_paths):
    """en first, then the codes of LINGUAS in its order, then unlisted files alphabetically."""
    by_code = {}
    for p in po_paths:
        code = re.sub(r"\.po$", "", p.rsplit("/", 1)[-1])
        by_code[code] = p
    listed = []
    with open(linguas_path, encoding="utf-8") as f:
        for line in f:
            listed += line.split("#", 1)[0].split()
    order = ["en"] + [c for c in listed if c != "en"]
    missing = [c for c in order if c not in by_code]
    if missing:
        raise SystemExit(f"po/LINGUAS names {', '.join(missing)} but there is no such .po file")
    order += sorted(c for c in by_code if c not in order)
    return [(c, by_code[c]) for c in order]


def translations(path):
    entries = read_po(path)
    fields = header_fields(entries[0])
    nplurals, rule = plural_forms(fields, path)
    texts = {}
    for e in entries[1:]:
        tid = text_id(e, path)
        if "fuzzy" in e.flags:
            continue
        if e.msgid_plural is None:
            forms = [e.msgstr.get(0, "")]
        else:
            forms = [e.msgstr.get(i, "") for i in range(nplurals)]
        if all(forms):
            texts[tid] = forms
    return fields, nplurals, rule, texts


def write_cpp(out_path, linguas, po_paths):
    languages = language_order(linguas, po_paths)
    lines = [
        "// Generated by tools/po-gen.py from po/*.po at build time.",
        '#include "localization/catalogue.h"',
        "",
        "namespace {",
    ]
    catalogues = []
    for index, (code, path) in enumerate(languages):
        fields, nplurals, rule, texts = translations(path)
        declared = fields.get("Language", code)
        if declared.replace("-", "_").split("_")[0] != code:
            raise SystemExit(f"{path}: its Language header says {declared!r}")
        name = texts.get(NAME_ID, [code])[0]
        lines.append(f"// {code}: {path.rsplit('/', 1)[-1]}")
        lines.append(f"unsigned long plural_{index}(unsigned long n) {{ return {rule}; }}")
        for tid, forms in sorted(texts.items()):
            joined = ", ".join(cpp_literal(f) for f in forms)
            lines.append(f"constexpr const char* forms_{index}_{tid}[] = {{{joined}}};")
        rows = ", ".join(f"{{{tid}, forms_{index}_{tid}}}" for tid in sorted(texts))
        lines.append(f"constexpr CatalogueEntry entries_{index}[] = {{{rows}}};")
        catalogues.append(f"    {{{cpp_literal(code)}, {cpp_literal(name)}, {nplurals}, plural_{index}, entries_{index}}},")
    lines += ["", "constexpr Catalogue all[] = {"] + catalogues + ["};", "} // namespace", "",
              "std::span<const Catalogue> catalogues() { return all; }", ""]
    text = "\n".join(lines)
    try:
        with open(out_path, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: nothing to recompile
    except FileNotFoundError:
        pass
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(text)


# Letters.

def write_letters(po_paths):
    used = set()
    for path in po_paths:
        for e in read_po(path)[1:]:
            for text in list(e.msgstr.values()) + [e.msgid]:
                used.update(text)
                used.update(text.upper())  # the lock pages show their texts in capitals
    used.discard("\n")
    sys.stdout.write("".join(sorted(used)))


# The browser page's notices.

def write_notice(out_path, template_path, linguas, po_paths):
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    m = re.search(r"var ids = \{([^}]*)\}", template)
    if not m or "@TEXTS@" not in template or "@LANGUAGES@" not in template:
        raise SystemExit(f"{template_path}: no ids, @TEXTS@ or @LANGUAGES@")
    ids = [int(i) for i in re.findall(r":\s*(\d+)", m.group(1))]
    languages = language_order(linguas, po_paths)
    texts = {}
    for code, path in languages:
        found = translations(path)[3]
        texts[code] = {str(i): found[i][0] for i in ids if i in found}
    missing = [i for i in ids if str(i) not in texts["en"]]
    if missing:
        raise SystemExit(f"po/en.po has no text {', '.join(map(str, missing))} for {template_path}")
    # JSON is a JavaScript literal; a language without a text falls back to English on the page.
    out = template.replace("@TEXTS@", json.dumps(texts, ensure_ascii=False, sort_keys=True))
    out = out.replace("@LANGUAGES@", json.dumps([code for code, _ in languages]))
    with open(out_path, "w", encoding="utf-8") as f:
        f.write(out)


def main(argv):
    if len(argv) >= 2 and argv[0] == "pot":
        write_pot(argv[1])
    elif len(argv) >= 3 and argv[0] == "cpp":
        write_cpp(argv[1], argv[2], argv[3:])
    elif len(argv) >= 1 and argv[0] == "letters":
        write_letters(argv[1:])
    elif len(argv) >= 4 and argv[0] == "notice":
        write_notice(argv[1], argv[2], argv[3], argv[4:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
