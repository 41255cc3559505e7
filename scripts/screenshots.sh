#!/usr/bin/env bash
# Makes the manual's pictures from the real program under a virtual X server, in German,
# English and French: the main window with the demo document (window-<lang>.png) and the page
# properties dialog (page-setup-<lang>.png), written small into docs/manual/images. The help
# window opened from that dialog's F1 is kept beside them in the work folder (help-<lang>.png),
# to look at, not for the manual. Run it again whenever these windows change:
#
#     scripts/screenshots.sh [build folder, default build/dev] [work folder, default /tmp/torvi-bilder]
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build/dev} arbeit=${2:-/tmp/torvi-bilder}
for p in xvfb-run xdotool import convert; do
  command -v $p >/dev/null || { echo "$p is missing: run scripts/deps.sh"; exit 1; }
done
cmake --build "$bau" --target torvi torvi_standardbibliothek torvi_manual
torvi=$bau/src/app/torvi
ziel=docs/manual/images
rm -rf "$arbeit"
mkdir -p "$arbeit"

# Per language: its number in SPRACHE.INI, the page menu's key, the keys that open "page
# properties" in it, and that dialog's caption.
sprachen=("de|0|alt+l|e|Blatt einrichten" "en|1|alt+p|p,Return|Page properties"
          "fr|2|alt+p|p,Return|Propriétés page")
for eintrag in "${sprachen[@]}"; do
  IFS='|' read -r sprache nummer menue punkt dialog <<<"$eintrag"
  ordner=$arbeit/$sprache
  mkdir -p "$ordner/programm" "$ordner/state"
  printf '[Sprache]\r\nSprache=%s\r\n' "$nummer" > "$ordner/programm/SPRACHE.INI"
  cp -r "$bau/src/share/torvi/BIBO" "$ordner/programm/"
  TORVI_PROGRAMMORDNER=$ordner/programm XDG_STATE_HOME=$ordner/state QT_QPA_PLATFORM=xcb \
  xvfb-run -a -n 170 -s "-screen 0 1000x660x24" bash -c '
    ordner=$0 torvi=$1 menue=$2 punkt=$3 dokument=$4 dialog=$5
    "$torvi" "$dokument" & pid=$!
    fenster() {
      for _ in $(seq 40); do
        f=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$f" ] && { echo "$f"; return 0; }
        sleep 0.25
      done
      echo "no window \"$1\"" >&2; kill -9 $pid; exit 1
    }
    sleep 4
    w=$(fenster "^Torvi 6.0")
    xdotool windowsize "$w" 1000 660; sleep 1.5
    import -window "$w" "$ordner/window.png"
    xdotool windowfocus --sync "$w" key "$menue"; sleep 0.5
    for k in ${punkt//,/ }; do xdotool key "$k"; sleep 0.3; done
    d=$(fenster "^$dialog\$")
    sleep 0.5
    import -window "$d" "$ordner/page-setup.png"
    xdotool windowfocus --sync "$d" key F1; sleep 1.5
    # The help window is the visible one named neither like the main window nor the dialog.
    h=
    for f in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
      n=$(xdotool getwindowname "$f")
      case $n in "Torvi 6.0"*|"$dialog"|"") ;; *" - "*) h=$f ;; esac
    done
    [ -n "$h" ] || { echo "no help window" >&2; kill -9 $pid; exit 1; }
    import -window "$h" "$ordner/help.png"
    kill $pid; wait $pid 2>/dev/null || true
  ' "$ordner" "$torvi" "$menue" "$punkt" "$PWD/examples/demo.trv" "$dialog"
  convert "$ordner/window.png" -resize 640x -colors 128 "PNG8:$ziel/window-$sprache.png"
  convert "$ordner/page-setup.png" -colors 64 "PNG8:$ziel/page-setup-$sprache.png"
  cp "$ordner/help.png" "$arbeit/help-$sprache.png"
done
ls -l "$ziel"
