#!/usr/bin/env python3
"""Builds the user manual: docs/manual/<lang>/*.md to HTML pages with a title, a line of
links (contents, previous, next) and the contents list on the index page.

usage: build-manual.py SOURCE_DIR OUTPUT_DIR
SOURCE_DIR holds topics.txt (the topics in contents order), one folder per language and
images/; OUTPUT_DIR gets the same folders with .html pages and the images.
Links to another topic are written as [text](topic.md#anchor) in the sources.
"""
import html
import pathlib
import re
import shutil
import sys

import markdown

LANGUAGES = ("de", "en", "fr")
NAV = {
    "de": ("Inhalt", "Zurück", "Weiter"),
    "en": ("Contents", "Previous", "Next"),
    "fr": ("Sommaire", "Précédent", "Suivant"),
}
STYLE = """body { font-family: sans-serif; }
h1 { font-size: x-large; color: #003c78; }
h2 { font-size: large; color: #003c78; margin-top: 18px; }
h3 { font-size: medium; }
table { border-collapse: collapse; }
th, td { border: 1px solid #b0b0b0; padding: 3px 6px; vertical-align: top; }
th { background: #e8eef8; text-align: left; }
kbd, code { font-family: monospace; }
p.nav { font-size: small; }
"""


def title_of(text):
    m = re.match(r"#\s+(.+)", text)
    if not m:
        raise SystemExit("a topic must start with '# Title'")
    return m.group(1).strip()


def page(lang, title, body, nav):
    return (f'<!DOCTYPE html>\n<html lang="{lang}">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{html.escape(title)}</title>\n<style>\n{STYLE}</style>\n</head>\n"
            f"<body>\n{nav}\n{body}\n{nav}\n</body>\n</html>\n")


def nav_line(lang, topics, i):
    contents, prev, nxt = NAV[lang]
    parts = [f'<a href="index.html">{contents}</a>']
    if i > 0:
        parts.append(f'<a href="{topics[i - 1]}.html">{prev}</a>')
    if i + 1 < len(topics):
        parts.append(f'<a href="{topics[i + 1]}.html">{nxt}</a>')
    return '<p class="nav">' + " | ".join(parts) + "</p>"


def convert(text):
    # Links between topics point at the built pages.
    text = re.sub(r"\]\(([a-z0-9-]+)\.md(#[a-z0-9-]+)?\)", r"](\1.html\2)", text)
    return markdown.markdown(text, extensions=["tables", "attr_list", "def_list", "fenced_code", "sane_lists"],
                             output_format="html")


def build(src, out):
    topics = [t.strip() for t in (src / "topics.txt").read_text().split() if t.strip()]
    if topics[0] != "index":
        raise SystemExit("topics.txt must start with index")
    shutil.rmtree(out, ignore_errors=True)
    shutil.copytree(src / "images", out / "images")
    for lang in LANGUAGES:
        (out / lang).mkdir(parents=True)
        titles = {}
        for t in topics:
            f = src / lang / f"{t}.md"
            if f.exists():
                titles[t] = title_of(f.read_text(encoding="utf-8"))
        for i, t in enumerate(topics):
            f = src / lang / f"{t}.md"
            if not f.exists():
                continue  # the help window falls back to the English page
            text = f.read_text(encoding="utf-8")
            if "<!--CONTENTS-->" in text:
                items = "".join(f"- [{titles.get(u) or u}]({u}.md)\n" for u in topics[1:])
                text = text.replace("<!--CONTENTS-->", items)
            body = convert(text)
            (out / lang / f"{t}.html").write_text(
                page(lang, titles[t], body, nav_line(lang, topics, i)), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    build(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
