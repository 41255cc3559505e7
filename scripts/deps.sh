#!/usr/bin/env bash
# Installs the Debian packages Torvi needs to build, test and run, when any is missing (Xvfb,
# ImageMagick, xwininfo and xdotool for the test that starts the real editor, looks at a
# screenshot and quits it through its menu; giflib, which decodes our GIFs in the tests and is
# the GIF benchmark's yardstick; libqpdf, which adds the outline and the links to exported
# PDFs; python3, which reads the command-line tool's CSV and JSON back in the tests; python3-markdown,
# which turns the manual's Markdown into the help window's pages; help2man, which writes
# torvi-cli's man page from its --help; ccache for rebuilds; the desktop's tools that check and
# register the installed menu entry, file types and metainfo; dpkg-dev and file, with which
# CPack computes the package's dependencies; CUPS with the cups-pdf queue and poppler's pdftoppm
# and pdfinfo, through which the printing tests print and measure what was printed; clang and
# its runtime libraries for the libFuzzer targets of scripts/fuzz.sh).
set -euo pipefail
# qt6-translations-l10n gives Qt's own buttons and file dialogs in German and French.
packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n
          libjpeg62-turbo-dev libgif-dev libqpdf-dev pkg-config fonts-liberation2 fonts-dejavu-core googletest
          libgtest-dev libbenchmark-dev
          libgl-dev xvfb xauth imagemagick x11-utils xdotool python3
          python3-markdown help2man
          ccache desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
          dpkg-dev file cups printer-driver-cups-pdf poppler-utils clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
