// The about window: the start picture over the program's name, version, Qt and licence.
#include "help/InfoFenster.h"

#include "help/Startbild.h"
#include "text/DialogTexte.h"
#include "text/HilfeTexte.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvi {

TInfoFenster::TInfoFenster(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TInfoFenster"));
    setWindowTitle(Tr3(texte::kInfoTitel));

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Bild"));
    bild->setPixmap(Startbild());
    bild->setAlignment(Qt::AlignCenter);
    // A pixmap has no text of its own, so the picture gets a fixed accessible name.
    bild->setAccessibleName(QStringLiteral("Torvi 6.0"));

    // The version line fills two placeholders, the program version and the build macro. The Qt
    // line shows the version compiled against and the library running, which can differ.
    const QStringList zeilen{
        QStringLiteral("<b>Torvi 6.0</b>"),
        Tr3(texte::kInfoUntertitel),
        Tr3(texte::kInfoVersion).arg(QStringLiteral("6.0"), QStringLiteral(TORVI_BAUVERSION)),
        Tr3(texte::kInfoQt).arg(QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())),
        Tr3(texte::kInfoLizenz),
    };
    // Joined with newlines, the kept text still holds the bold tags; the label itself gets a
    // "<br>"-joined copy shown as rich text.
    text_ = zeilen.join('\n');
    auto* text = new QLabel(zeilen.join(QStringLiteral("<br>")), this);
    text->setObjectName(QStringLiteral("L_Text"));
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAccessibleName(
        QString(text_).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")));

    auto* ueberQt = new QPushButton(Tr3(texte::kInfoUeberQt), this);
    ueberQt->setObjectName(QStringLiteral("B_UeberQt"));
    // Not auto-default, so Enter reaches the OK button, which is the default and accepts the
    // dialog.
    ueberQt->setAutoDefault(false);
    auto* ok = new QPushButton(Tr3(texte::kOK), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    connect(ueberQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ueberQt);
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(bild);
    spalte->addWidget(text);
    spalte->addLayout(knoepfe);
}

QString TInfoFenster::Text() const {
    // Returns the newline-joined lines, bold tags included.
    return text_;
}

} // namespace torvi
