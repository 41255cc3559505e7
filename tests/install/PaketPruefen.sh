#!/usr/bin/env bash
# Checks a built Debian package: it holds the programs, the share folder and the desktop's
# files below /usr, no maintainer scripts beyond what dpkg keeps itself, and depends on the Qt
# libraries its binaries link and on the labels' font.
set -u
deb=$1
fehler() { echo "FAILED: $*"; exit 1; }
[ -s "$deb" ] || fehler "no package $deb"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$deb.inhalt"
for datei in /usr/bin/torvi /usr/bin/torvi-cli /usr/share/torvi/BIBO/ \
    /usr/share/applications/org.torvi.Torvi.desktop /usr/share/mime/packages/org.torvi.Torvi.xml \
    /usr/share/metainfo/org.torvi.Torvi.metainfo.xml /usr/share/thumbnailers/torvi.thumbnailer \
    /usr/share/icons/hicolor/scalable/apps/org.torvi.Torvi.svg \
    /usr/share/icons/hicolor/256x256/apps/org.torvi.Torvi.png \
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-torvi-document.svg \
    /usr/share/doc/torvi/manual/en/index.html /usr/share/man/man1/torvi.1 \
    /usr/share/man/man1/torvi-cli.1; do
  grep -qxF "$datei" "$deb.inhalt" || fehler "$datei is not in the package"
done
# The databases are the triggers' business: a package must not ship their caches.
! grep -E '^/usr/share/mime/(mime\.cache|globs2?|magic)$|/icon-theme\.cache$|mimeinfo\.cache$' \
  "$deb.inhalt" || fehler "the package ships a database cache"
! grep -vE '^/usr(/|$)' "$deb.inhalt" || fehler "files outside /usr"
abh=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $abh"
for paket in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-liberation2; do
  grep -qE "(^|, )$paket( |,|$)" <<<"$abh" || fehler "no dependency on $paket"
done
dpkg-deb -I "$deb" | grep -qE '^ +(postinst|prerm|postrm|preinst) ' &&
  fehler "maintainer scripts in the package"
echo "$deb: $(wc -l <"$deb.inhalt") entries, checked"
