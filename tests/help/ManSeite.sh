#!/bin/sh
# torvi-cli's man page, and the manual's torvi-cli page in each language, list every command
# of torvi-cli --help.
set -u
cli=$1 seite=$2 handbuch=$3
[ -s "$seite" ] || { echo "no man page $seite"; exit 1; }
befehle=$("$cli" --help | sed -n '/^commands:/,/^$/p' | grep -E '^  [a-z]' | awk '{print $1}')
[ -n "$befehle" ] || { echo "torvi-cli --help lists no commands"; exit 1; }
fehlt=0
for b in $befehle; do
  # roff escapes the hyphens of options; the usage line starts with the command's name.
  if ! sed 's/\\-/-/g' "$seite" | grep -qE "^(\\.[A-Z]+ )?$b( |\$)"; then
    echo "the man page lacks the command $b"; fehlt=1
  fi
  for sprache in de en fr; do
    grep -q "<code>$b[ <]" "$handbuch/$sprache/torvi-cli.html" ||
      { echo "the manual's torvi-cli page ($sprache) lacks the command $b"; fehlt=1; }
  done
done
grep -q 'EXIT STATUS' "$seite" || { echo "the man page has no exit status"; fehlt=1; }
exit $fehlt
