#!/usr/bin/env bash
# The real editor prints through a real print system: a cups-pdf queue is the default
# destination, the editor under a virtual X server opens the preview with Ctrl+P and prints
# with "&Drucken"; the PDF that cups-pdf writes into ~/PDF must show the two lines 100 mm apart
# (within 0.5 %). Starts cupsd when none runs and removes what it added. Exit 77 (skipped)
# only when the tools are missing or cupsd cannot run here.
set -u
torvi=$1 tickplan=$2 arbeit=$3
for t in xvfb-run xdotool cupsd lpadmin lpstat pdftoppm python3; do
  command -v "$t" >/dev/null || { echo "$t is missing: skipped"; exit 77; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "cups-pdf is missing: skipped"; exit 77; }
rm -rf "$arbeit"
mkdir -p "$arbeit/programm" "$arbeit/state"
"$tickplan" "$arbeit/plan.trv" || { echo "no test document"; exit 1; }

queue="TorviTest$$" cupsd_pid="" alter_standard=""
aufraeumen() {
  [ -n "$queue" ] && lpadmin -x "$queue" 2>/dev/null
  [ -n "$alter_standard" ] && lpadmin -d "$alter_standard" 2>/dev/null
  if [ -n "$cupsd_pid" ]; then kill "$cupsd_pid" 2>/dev/null; wait "$cupsd_pid" 2>/dev/null; fi
}
trap aufraeumen EXIT

laeuft() { lpstat -r 2>/dev/null | grep -q "is running"; }
if ! laeuft; then
  cupsd -f >"$arbeit/cupsd.log" 2>&1 & cupsd_pid=$!
  for _ in $(seq 100); do laeuft && break; kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
  laeuft || { echo "cupsd cannot run here: skipped"; cat "$arbeit/cupsd.log"; cupsd_pid=""; exit 77; }
fi
alter_standard=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -E 2>/dev/null ||
  { echo "the cups-pdf queue cannot be added"; exit 1; }
lpadmin -d "$queue"

ausgabe="$HOME/PDF"
mkdir -p "$ausgabe"
ls "$ausgabe" >"$arbeit/vorher.txt" 2>/dev/null

export QT_QPA_PLATFORM=xcb
xvfb-run -a -n "${TORVI_XVFB_NUMMER:-160}" -s "-screen 0 1280x800x24" bash -c '
  plan=$0 arbeit=$1 torvi=$2 queue=$3
  TORVI_PROGRAMMORDNER="$arbeit/programm" XDG_STATE_HOME="$arbeit/state" "$torvi" "$plan" & p=$!
  fenster() { xdotool search --all --onlyvisible --pid "$p" --name "$1" 2>/dev/null | head -n 1; }
  # The document opens shortly after the window shows (its name is then in the caption);
  # windows of the start may come and go meanwhile, so Ctrl+P is given until the preview
  # captioned with the queue shows.
  vorschau=""
  for _ in $(seq 60); do
    haupt=$(fenster "plan.trv")
    [ -n "$haupt" ] && xdotool windowfocus --sync "$haupt" key ctrl+p 2>/dev/null
    for _ in $(seq 10); do
      vorschau=$(fenster "$queue")
      [ -n "$vorschau" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$vorschau" ] || { echo "no preview captioned with the queue"; kill -9 $p; exit 1; }
  xdotool windowfocus --sync "$vorschau" key alt+d
  # The job is spooled when the queue is idle again and its file is written.
  for _ in $(seq 600); do
    [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && [ -n "$(find "$HOME/PDF" -newer "$plan" -name "*.pdf" -size +0)" ] && break
    sleep 0.1
  done
  kill -9 $p 2>/dev/null
  wait 2>/dev/null
  exit 0' "$arbeit/plan.trv" "$arbeit" "$torvi" "$queue" || exit 1

neu=$(find "$ausgabe" -newer "$arbeit/plan.trv" -name "*.pdf" -size +0 | head -n 1)
[ -n "$neu" ] || { echo "cups-pdf wrote no file"; exit 1; }
mv "$neu" "$arbeit/gedruckt.pdf"
pdftoppm -r 254 -gray -singlefile "$arbeit/gedruckt.pdf" "$arbeit/gedruckt" || exit 1
# The centres of the runs of dark columns, one pixel per 0.1 mm.
python3 - "$arbeit/gedruckt.pgm" <<'PY' || exit 1
import sys
daten = open(sys.argv[1], "rb").read()
teile = daten.split(maxsplit=4)
assert teile[0] == b"P5", teile[0]
w, h = int(teile[1]), int(teile[2])
pixel = teile[4][: w * h]

def laeufe(dunkel):
    m, start = [], None
    for i, d in enumerate(dunkel + [False]):
        if d and start is None:
            start = i
        if not d and start is not None:
            m.append((start + i - 1) / 2)
            start = None
    return m

spalten = [False] * w
zeilen = [False] * h
for y in range(h):
    zeile = pixel[y * w : (y + 1) * w]
    if min(zeile) < 128:
        zeilen[y] = True
        for x in range(w):
            if zeile[x] < 128:
                spalten[x] = True
# A landscape sheet may come back as a portrait page with the drawing turned: then the two
# lines run across.
mitten = next((m for m in (laeufe(spalten), laeufe(zeilen)) if len(m) == 2), None)
if mitten is None:
    sys.exit(f"expected two lines, found columns {laeufe(spalten)} rows {laeufe(zeilen)}")
abstand = mitten[1] - mitten[0]
print(f"lines {abstand / 10:.2f} mm apart")
if abs(abstand - 1000) > 5:
    sys.exit("not 100 mm")
PY
echo "printed through cups-pdf at true size"
