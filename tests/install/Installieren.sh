#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks it as a desktop would: both programs run from
# there, the installed editor fills the user's folders with the installed library and nothing
# beside itself, the menu entry and the metainfo validate, a ".trv" file has our type in
# the prefix's MIME database (by name and by content) and opens with our menu entry, and the
# thumbnailer entry's command, run as a file manager runs it, writes a PNG of the requested size.
# Exit 77 (skipped) when a checking tool is missing.
set -u
bau=$1 demo=$2 arbeit=$3
for p in desktop-file-validate appstreamcli update-mime-database xdg-mime python3; do
  command -v $p >/dev/null || { echo "$p is missing: skipped"; exit 77; }
done
fehler() { echo "FAILED: $*"; exit 1; }
rm -rf "$arbeit"
mkdir -p "$arbeit"
prefix=$arbeit/prefix
cmake --install "$bau" --prefix "$prefix" >"$arbeit/install.log" || fehler "cmake --install"
teilen=$prefix/share
export QT_QPA_PLATFORM=offscreen

for datei in bin/torvi bin/torvi-cli share/torvi/BIBO share/applications/org.torvi.Torvi.desktop \
    share/mime/packages/org.torvi.Torvi.xml share/metainfo/org.torvi.Torvi.metainfo.xml \
    share/thumbnailers/torvi.thumbnailer share/icons/hicolor/scalable/apps/org.torvi.Torvi.svg \
    share/icons/hicolor/48x48/apps/org.torvi.Torvi.png \
    share/icons/hicolor/scalable/mimetypes/application-x-torvi-document.svg \
    share/doc/torvi/manual/en/index.html share/man/man1/torvi.1 share/man/man1/torvi-cli.1; do
  [ -e "$prefix/$datei" ] || fehler "$datei was not installed"
done

# The command-line tool from the prefix.
"$prefix/bin/torvi-cli" --version | grep -q '^torvi-cli [0-9]' || fehler "torvi-cli --version"
"$prefix/bin/torvi-cli" render "$demo" -o "$arbeit/demo.png" >/dev/null || fehler "render"
[ -s "$arbeit/demo.png" ] || fehler "render wrote no picture"

# The editor from the prefix keeps the user's files in the user's folders, even where it could
# write beside itself (as root): its library comes from <prefix>/share/torvi into the data folder.
benutzer=$arbeit/benutzer
mkdir -p "$benutzer"
env -u TORVI_PROGRAMMORDNER HOME="$benutzer" XDG_CONFIG_HOME="$benutzer/.config" \
    XDG_DATA_HOME="$benutzer/.local/share" XDG_STATE_HOME="$benutzer/.local/state" \
    "$prefix/bin/torvi" >"$arbeit/torvi.log" 2>&1 &
pid=$!
bibo=$benutzer/.local/share/torvi/BIBO
for _ in $(seq 300); do
  compgen -G "$bibo/*.LIB" >/dev/null && break
  kill -0 $pid 2>/dev/null || { cat "$arbeit/torvi.log"; fehler "the installed editor ended"; }
  sleep 0.1
done
kill $pid 2>/dev/null
wait $pid 2>/dev/null
compgen -G "$bibo/*.LIB" >/dev/null || fehler "no library pages in $bibo"
[ -d "$benutzer/.config/torvi" ] || fehler "no configuration folder in $benutzer/.config"
[ ! -e "$prefix/bin/BIBO" ] || fehler "the editor made its library folder in $prefix/bin"
echo "library found: $(ls "$bibo" | head -3 | tr '\n' ' ')..."

# The desktop's files.
desktop-file-validate "$teilen/applications/org.torvi.Torvi.desktop" || fehler "desktop-file-validate"
appstreamcli validate --no-net "$teilen/metainfo/org.torvi.Torvi.metainfo.xml" ||
  fehler "appstreamcli validate"

# File types: by name, and by content for a document whose name says nothing.
update-mime-database "$teilen/mime" || fehler "update-mime-database"
cp "$demo" "$arbeit/plan.trv"
cp "$demo" "$arbeit/ohne-endung"
for datei in plan.trv ohne-endung; do
  typ=$(env XDG_DATA_HOME="$arbeit/leer" XDG_DATA_DIRS="$teilen:/usr/share" XDG_CURRENT_DESKTOP= \
        xdg-mime query filetype "$arbeit/$datei")
  [ "$typ" = application/x-torvi-document ] || fehler "$datei has the type '$typ'"
done
# A file manager opens the type with our menu entry (the install built the prefix's cache).
programm=$(env XDG_DATA_HOME="$arbeit/leer" XDG_DATA_DIRS="$teilen:/usr/share" \
           XDG_CONFIG_HOME="$arbeit/leer" XDG_CONFIG_DIRS="$arbeit/leer" XDG_CURRENT_DESKTOP= \
           xdg-mime query default application/x-torvi-document)
[ "$programm" = org.torvi.Torvi.desktop ] || fehler "documents open with '$programm'"

# The thumbnailer's command line, filled in as a file manager fills it: %i the file (a name with
# a space arrives as one argument), %s the size, %o the PNG to write; the installed torvi-cli
# comes first on the PATH.
cp "$demo" "$arbeit/Plan A.trv"
PATH="$prefix/bin:$PATH" python3 - "$teilen/thumbnailers/torvi.thumbnailer" "$arbeit/Plan A.trv" \
    "$arbeit" <<'PY' || fehler "thumbnailer"
import configparser, shlex, struct, subprocess, sys
eintrag, datei, arbeit = sys.argv[1:]
ini = configparser.ConfigParser(interpolation=None)
ini.read(eintrag)
befehl = shlex.split(ini["Thumbnailer Entry"]["Exec"])
assert "application/x-torvi-document" in ini["Thumbnailer Entry"]["MimeType"].split(";")
for groesse in (128, 256, 512):
    png = f"{arbeit}/vorschau-{groesse}.png"
    werte = {"%i": datei, "%s": str(groesse), "%o": png, "%u": "file://" + datei}
    subprocess.run([werte.get(a, a) for a in befehl], check=True)
    kopf = open(png, "rb").read(24)
    assert kopf[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
    breite, hoehe = struct.unpack(">II", kopf[16:24])
    assert max(breite, hoehe) == groesse, f"{breite} x {hoehe} for {groesse}"
    assert min(breite, hoehe) > groesse // 2, f"{breite} x {hoehe}: not the page's proportion"
    print(f"thumbnail {groesse}: {breite} x {hoehe}")
PY
echo "installed and checked in $prefix"
