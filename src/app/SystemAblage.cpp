// The clipboard of the running program.
#include "app/SystemAblage.h"

#include "io/AblageBilder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace torvi {

namespace {

// Built once on first use and shared by writing, reading and HatInhalt, so all three use the same
// format name.
const QString& Typ() {
    static const QString typ = QString::fromLatin1(kAblageMimeTyp);
    return typ;
}

} // namespace

// Returns false only when there is no clipboard. Our format always carries the full list; the
// picture and the SVG are added only when AblageBilder produced them.
bool TSystemAblage::ElementeSetzen(const QByteArray& elementListe) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    auto* daten = new QMimeData; // owned by the clipboard once set
    daten->setData(Typ(), elementListe);
    const TAblageBilder bilder = AblageBilder(elementListe);
    if (!bilder.Bild.isNull()) daten->setImageData(bilder.Bild);
    if (!bilder.Svg.isEmpty()) daten->setData(QStringLiteral("image/svg+xml"), bilder.Svg);
    c->setMimeData(daten);
    return true;
}

// Only one field of the result is filled; no clipboard or no data gives an empty TAblageInhalt.
TAblageInhalt TSystemAblage::Lesen() const {
    TAblageInhalt inhalt;
    const QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* daten = c ? c->mimeData() : nullptr;
    if (!daten) return inhalt;
    // Our list is checked first because ElementeSetzen also puts a picture on the clipboard;
    // testing the picture first would paste our own copy as an image.
    if (daten->hasFormat(Typ()))
        inhalt.Elemente = daten->data(Typ());
    else if (daten->hasText())
        inhalt.Text = daten->text();
    else if (daten->hasImage())
        inhalt.Bild = qvariant_cast<QImage>(daten->imageData());
    return inhalt;
}

// Uses the same three tests as Lesen.
bool TSystemAblage::HatInhalt() const {
    const QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* daten = c ? c->mimeData() : nullptr;
    return daten && (daten->hasFormat(Typ()) || daten->hasText() || daten->hasImage());
}

} // namespace torvi
