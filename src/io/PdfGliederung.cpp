// Outline and link annotations through libqpdf: the PDF is parsed, the new objects added to
// the catalog and the pages, and the file written again with a fresh cross-reference table.
#include "io/PdfGliederung.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace torvi {
namespace {

using Obj = QPDFObjectHandle;

Obj Name(const char* n) {
    return Obj::newName(n);
}

Obj Zahl(double z) {
    return Obj::newReal(z, 2, true);
}

// The page's top edge in default user space: painter coordinates count from there.
double Oberkante(Obj seite) {
    const QPDFObjectHandle::Rectangle box = seite.getKey("/MediaBox").getArrayAsRectangle();
    return box.ury;
}

// A destination showing the place at the top-left of the window, zoom unchanged.
Obj Ziel(Obj seite, QPointF ort) {
    return Obj::newArray(
        {seite, Name("/XYZ"), Zahl(ort.x()), Zahl(Oberkante(seite) - ort.y()), Obj::newNull()});
}

void GliederungAnhaengen(QPDF& pdf, const std::vector<Obj>& seiten, const QStringList& namen) {
    if (namen.isEmpty()) return;
    Obj gliederung = pdf.makeIndirectObject(Obj::newDictionary());
    std::vector<Obj> eintraege;
    for (qsizetype i = 0; i < namen.size() && size_t(i) < seiten.size(); ++i) {
        Obj e = pdf.makeIndirectObject(Obj::newDictionary());
        e.replaceKey("/Title", Obj::newUnicodeString(namen[i].toStdString()));
        e.replaceKey("/Parent", gliederung);
        e.replaceKey("/Dest", Obj::newArray({seiten[size_t(i)], Name("/Fit")}));
        if (!eintraege.empty()) {
            e.replaceKey("/Prev", eintraege.back());
            eintraege.back().replaceKey("/Next", e);
        }
        eintraege.push_back(e);
    }
    gliederung.replaceKey("/Type", Name("/Outlines"));
    gliederung.replaceKey("/First", eintraege.front());
    gliederung.replaceKey("/Last", eintraege.back());
    gliederung.replaceKey("/Count", Obj::newInteger(int64_t(eintraege.size())));
    Obj katalog = pdf.getRoot();
    katalog.replaceKey("/Outlines", gliederung);
    katalog.replaceKey("/PageMode", Name("/UseOutlines"));
}

void VerweisAnhaengen(QPDF& pdf, const std::vector<Obj>& seiten, const TPdfVerweis& v) {
    Obj seite = seiten.at(size_t(v.seite));
    const double oben = Oberkante(seite);
    const QRectF r = v.flaeche.normalized();
    Obj a = pdf.makeIndirectObject(Obj::newDictionary());
    a.replaceKey("/Type", Name("/Annot"));
    a.replaceKey("/Subtype", Name("/Link"));
    a.replaceKey("/Rect", Obj::newArray({Zahl(r.left()), Zahl(oben - r.bottom()), Zahl(r.right()),
                                         Zahl(oben - r.top())}));
    a.replaceKey("/Border",
                 Obj::newArray({Obj::newInteger(0), Obj::newInteger(0), Obj::newInteger(0)}));
    a.replaceKey("/Dest", Ziel(seiten.at(size_t(v.zielSeite)), v.ziel));
    Obj annots = seite.getKey("/Annots");
    if (!annots.isArray()) {
        annots = Obj::newArray();
        seite.replaceKey("/Annots", annots);
    }
    annots.appendItem(a);
}

} // namespace

QByteArray PdfGliedern(const QByteArray& pdf, const TPdfGliederung& g) {
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("export", pdf.constData(), size_t(pdf.size()));
        std::vector<Obj> seiten;
        for (QPDFPageObjectHelper& s : QPDFPageDocumentHelper(q).getAllPages())
            seiten.push_back(s.getObjectHandle());
        GliederungAnhaengen(q, seiten, g.seitenNamen);
        for (const TPdfVerweis& v : g.verweise) VerweisAnhaengen(q, seiten, v);
        QPDFWriter w(q);
        w.setOutputMemory();
        // The same document gives the same bytes: no time or random number in the file's ID.
        w.setDeterministicID(true);
        w.write();
        const std::shared_ptr<Buffer> b = w.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(b->getBuffer()), qsizetype(b->getSize()));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace torvi
