#!/usr/bin/env python3
"""Checks the layering of the source tree: every #include "folder/..." of a file must name its
own folder or a folder its layer may use. Run by CTest; prints each include that climbs a layer
and exits 1 when there is one. Usage: schichten.py SOURCE_DIR"""
import pathlib
import re
import sys

# The headless layers from the bottom up, each with the layers below it that it may use.
KOPFLOS = {
    "geom": set(),
    "text": {"geom"},
    "stream": {"geom", "text"},
    "surface": {"geom"},
    "codec": {"geom", "text", "stream"},
    "elements": {"geom", "text", "stream", "surface", "codec"},
}
KOPFLOS["editor"] = set(KOPFLOS) | {"elements"}
KOPFLOS["lists/core"] = KOPFLOS["editor"] | {"editor"}
KOPFLOS["io"] = KOPFLOS["lists/core"] | {"lists/core"}
UNTEN = set(KOPFLOS)

# The window layers: any headless layer and one another, never the main window itself.
FENSTER = {"dialogs", "library", "lists", "print", "help", "app/commands"}
REGELN = dict(KOPFLOS)
for f in FENSTER:
    REGELN[f] = UNTEN | FENSTER
REGELN["app"] = UNTEN | FENSTER
# The command-line tool works without widgets.
REGELN["tools"] = UNTEN

EINBINDUNG = re.compile(r'^\s*#\s*include\s+"([a-z_]+(?:/core|/commands)?)/', re.M)


def ordner_von(datei: pathlib.Path, wurzel: pathlib.Path) -> str:
    teile = datei.relative_to(wurzel).parts
    if teile[0] == "tools":
        return "tools"
    name = teile[1]
    if len(teile) > 3 and teile[2] in ("core", "commands") and name in ("lists", "app"):
        return f"{name}/{teile[2]}"
    return name


def main() -> int:
    wurzel = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    fehler = []
    dateien = sorted(
        p
        for ordner in ("src", "tools")
        for p in (wurzel / ordner).rglob("*")
        if p.suffix in (".h", ".cpp")
    )
    for datei in dateien:
        eigen = ordner_von(datei, wurzel)
        if eigen not in REGELN:
            fehler.append(f"{datei.relative_to(wurzel)}: folder '{eigen}' has no layer; add it to {__file__}")
            continue
        for ziel in EINBINDUNG.findall(datei.read_text(encoding="utf-8", errors="replace")):
            if ziel != eigen and ziel not in REGELN[eigen]:
                fehler.append(f"{datei.relative_to(wurzel)}: '{eigen}' includes '{ziel}/'")
    for f in fehler:
        print(f)
    print(f"{len(dateien)} files checked, {len(fehler)} includes out of their layer")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
