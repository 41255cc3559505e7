#!/usr/bin/env bash
# The first start of the real editor in each language fills its empty program folder with the
# standard library and the title-block forms of that language: the library pages are named in
# it and the forms' captions are in it. No display is needed (offscreen platform).
set -u
torvi=$1 cli=$2 arbeit=$3
export QT_QPA_PLATFORM=offscreen
rm -rf "$arbeit"
fehler=0
#              language page of WIDERST.LIB  a caption of the forms
for fall in "0|Widerstände|Gezeichnet:" "1|Resistors|Drawn by:" "2|Résistances|Dessiné par :"; do
  IFS='|' read -r sprache seite beschriftung <<<"$fall"
  programm="$arbeit/sprache$sprache"
  mkdir -p "$programm" "$arbeit/state$sprache"
  printf '[Sprache]\r\nSprache=%s\r\n' "$sprache" > "$programm/SPRACHE.INI"
  TORVI_PROGRAMMORDNER="$programm" XDG_STATE_HOME="$arbeit/state$sprache" "$torvi" \
    > "$arbeit/torvi$sprache.log" 2>&1 & pid=$!
  for _ in $(seq 1 60); do
    [ "$(ls "$programm"/*.SBK 2>/dev/null | wc -l)" -ge 3 ] && break
    sleep 0.5
  done
  sleep 1
  kill $pid; wait $pid 2>/dev/null
  "$cli" info "$programm/BIBO/WIDERST.LIB" --json > "$arbeit/widerst$sprache.json" || {
    echo "language $sprache: no resistor page in the library folder"; fehler=1; continue; }
  "$cli" info "$programm/A4-297x210.SBK" --json > "$arbeit/form$sprache.json" || {
    echo "language $sprache: no A4 form in the program folder"; fehler=1; continue; }
  python3 - "$arbeit/widerst$sprache.json" "$arbeit/form$sprache.json" "$seite" "$beschriftung" \
    "$(ls "$programm/BIBO" | grep -c '\.LIB$')" <<'PY' || fehler=1
import json, sys
seite = json.load(open(sys.argv[1]))["pages"][0]["BlattName"]
form = json.dumps(json.load(open(sys.argv[2])), ensure_ascii=False)
assert seite == sys.argv[3], f"page name {seite!r}, not {sys.argv[3]!r}"
assert sys.argv[4] in form, f"the form has no {sys.argv[4]!r}"
assert int(sys.argv[5]) >= 14, f"{sys.argv[5]} library pages"
print(seite, "/", sys.argv[4], "/", sys.argv[5], "pages")
PY
done
exit $fehler
