// The value-entry dialog.
#include "dialogs/WertEingabeDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/MeldungsBoxen.h"
#include "text/ZeichnenTexte.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvi {

TWertEingabeDlg::TWertEingabeDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TWertEingabeDlg");
    edit_ = Benannt<QLineEdit>(this, "Edit1");
    auto* ok = Knopf(this, "OKBtn", texte::kWertOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kWertAbbrechen);
    ok->setDefault(true);
    // Connected to this class's accept, which checks the range and may keep the dialog open.
    connect(ok, &QPushButton::clicked, this, &TWertEingabeDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(edit_);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    setMinimumWidth(240);
}

// The bounds are set before exec so that accept checks against them; Ergebnis is written only by
// an accepted, in-range entry.
std::optional<double> TWertEingabeDlg::Frage(const QString& titel, double von, double bis,
                                             const QString& anfang) {
    setWindowTitle(titel);
    Untergrenze = von;
    Obergrenze = bis;
    edit_->setText(anfang);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Ergebnis;
}

QString TWertEingabeDlg::Bereichsmeldung() const {
    // The bounds are formatted for the user's locale, while the input itself is parsed with C
    // conventions in accept.
    const QLocale l;
    return Tr3(texte::kWertBereich1) + l.toString(Untergrenze) + QStringLiteral(" ... ") +
           l.toString(Obergrenze) + Tr3(texte::kWertBereich2);
}

void TWertEingabeDlg::accept() {
    QString text = edit_->text();
    // Writing the text back means that, if the check fails, the user sees the point form that was
    // actually tested.
    text.replace(u',', u'.');
    edit_->setText(text);
    bool ok = false;
    // With commas already turned into points, parsing in the C locale reads "2,5" as 2.5;
    // surrounding blanks are ignored, while grouping such as "1.000,5" becomes "1.000.5" and
    // fails.
    const double wert = QLocale::c().toDouble(text.trimmed(), &ok);
    // A text that is no number is out of every range: the dialog says which values it takes
    // instead of going on with a made-up one.
    if (!ok || wert < Untergrenze || wert > Obergrenze) {
        if (OnMeldung)
            OnMeldung(Bereichsmeldung());
        else
            TMeldungsBoxen(this).Meldung(TMeldungsArt::Information, Bereichsmeldung());
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    Ergebnis = wert;
    QDialog::accept();
}

void TWertEingabeDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    edit_->setFocus();
    edit_->selectAll();
}

} // namespace torvi
