// The help window: its browser reads the manual's pages (filling the keyboard page's table),
// the contents list follows the page shown, the search lists the pages that hold every word.
#include "help/HilfeFenster.h"

#include "help/Handbuch.h"
#include "help/HilfeThemen.h"
#include "text/HilfeTexte.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace torvi {

namespace {

// The item data role holding the topic's file name, separate from the shown title; every list
// handler reads the topic back from it.
constexpr int kThemaRolle = Qt::UserRole;

// Reads the manual's pages through Handbuch, so that the keyboard page gets its table.
class THilfeBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // Only local .html pages go through ThemaHtml in the current language, so the keyboard page
    // gets its table both from setSource and from followed links. Images, stylesheets and other
    // resources load the default way.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource && name.isLocalFile() &&
            name.path().endsWith(QLatin1String(".html")))
            return ThemaHtml(name.toLocalFile(), Sprache());
        return QTextBrowser::loadResource(type, name);
    }
};

// Puts the object name on both the action and its tool button, and the accessible name is the
// caption without its mnemonic '&'.
QAction* Knopf(QToolBar* leiste, const char* name, const TText3& text, const QKeySequence& taste) {
    auto* a = leiste->addAction(Tr3(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(taste);
    if (QWidget* w = leiste->widgetForAction(a)) {
        w->setObjectName(QString::fromLatin1(name));
        w->setAccessibleName(QString(Tr3(text)).remove('&'));
    }
    return a;
}

QListWidgetItem* ThemaEintrag(const QString& thema) {
    // The title is read from the page file, so each entry costs one file read.
    auto* e = new QListWidgetItem(ThemaTitel(thema, Sprache())); // owned by the list
    e->setData(kThemaRolle, thema);
    return e;
}

} // namespace

THilfeFenster::THilfeFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("THilfeFenster"));
    setWindowTitle(Tr3(texte::kHilfeTitel));
    resize(920, 640);

    auto* leiste = new QToolBar(this);
    // Back and forward start disabled and follow the browser's history through the availability
    // signals connected below.
    zurueck_ = Knopf(leiste, "B_Zurueck", texte::kHilfeZurueck, QKeySequence::Back);
    vor_ = Knopf(leiste, "B_Vor", texte::kHilfeVor, QKeySequence::Forward);
    auto* inhalt =
        Knopf(leiste, "B_Inhalt", texte::kHilfeInhalt, QKeySequence(Qt::ALT | Qt::Key_Home));

    browser_ = new THilfeBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setAccessibleName(Tr3(texte::kHilfeSeite));
    browser_->setOpenExternalLinks(true);

    themen_ = new QListWidget(this);
    themen_->setObjectName(QStringLiteral("LB_Themen"));
    themen_->setAccessibleName(Tr3(texte::kHilfeThemen));

    auto* suche = new QWidget(this);
    auto* sucheSpalte = new QVBoxLayout(suche);
    auto* suchLabel = new QLabel(Tr3(texte::kHilfeSuchbegriff), suche);
    suchfeld_ = new QLineEdit(suche);
    suchfeld_->setObjectName(QStringLiteral("E_Suchen"));
    suchfeld_->setAccessibleName(QString(Tr3(texte::kHilfeSuchbegriff)).remove(':').trimmed());
    suchLabel->setBuddy(suchfeld_);
    treffer_ = new QListWidget(suche);
    treffer_->setObjectName(QStringLiteral("LB_Treffer"));
    treffer_->setAccessibleName(Tr3(texte::kHilfeSuchen));
    sucheSpalte->addWidget(suchLabel);
    sucheSpalte->addWidget(suchfeld_);
    sucheSpalte->addWidget(treffer_);

    seiten_ = new QTabWidget(this);
    seiten_->addTab(themen_, Tr3(texte::kHilfeThemen));
    seiten_->addTab(suche, Tr3(texte::kHilfeSuchen));

    auto* teiler = new QSplitter(this);
    teiler->addWidget(seiten_);
    teiler->addWidget(browser_);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({270, 650});

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(leiste);
    spalte->addWidget(teiler);

    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    connect(zurueck_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(vor_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(inhalt, &QAction::triggered, this, [this] { ZeigeInhalt(); });
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this](const QUrl& quelle) { QuelleGewechselt(quelle); });
    // Both click and activation open the topic, so a single click and the keyboard both work.
    connect(themen_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* e) { ZeigeThema(e->data(kThemaRolle).toString()); });
    connect(themen_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { ZeigeThema(e->data(kThemaRolle).toString()); });
    connect(suchfeld_, &QLineEdit::returnPressed, this, [this] { SucheAusfuehren(); });
    auto zeigeTreffer = [this](QListWidgetItem* e) {
        ZeigeThema(e->data(kThemaRolle).toString());
        // The first word found is selected, so that the eye finds it on the page.
        const QString wort = suchfeld_->text().split(' ', Qt::SkipEmptyParts).value(0);
        // find selects the next occurrence from the cursor and scrolls it into view.
        if (!wort.isEmpty()) browser_->find(wort);
    };
    connect(treffer_, &QListWidget::itemActivated, this, zeigeTreffer);
    connect(treffer_, &QListWidget::itemClicked, this, zeigeTreffer);
    // Escape closes the window.
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this); // owned by the window
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);
    ThemenFuellen();
}

THilfeFenster::~THilfeFenster() = default;

void THilfeFenster::ThemenFuellen() {
    // Lists only topics whose page exists in the language or in English, in HilfeThemen order, so
    // a missing file leaves no dead entry.
    for (const THilfeThema& t : HilfeThemen())
        if (!ThemaDatei(QString::fromLatin1(t.Datei), Sprache()).isEmpty())
            themen_->addItem(ThemaEintrag(QString::fromLatin1(t.Datei)));
}

void THilfeFenster::ZeigeInhalt() {
    // Switches to the contents tab before loading, so the list and the page agree.
    seiten_->setCurrentWidget(themen_);
    ZeigeThema(QString::fromLatin1(kInhaltThema));
}

void THilfeFenster::ZeigeThema(const QString& thema, const QString& anker) {
    const QUrl url = ThemaUrl(thema, Sprache(), anker);
    // A missing page shows a short notice in the browser; either way the window is then shown.
    if (url.isEmpty())
        browser_->setHtml(QStringLiteral("<p>%1</p>").arg(Tr3(texte::kHilfeFehlt).toHtmlEscaped()));
    else
        browser_->setSource(url);
    Anzeigen();
}

void THilfeFenster::ZeigeKontext(int kontext) {
    const THilfeKontext* k = KontextThema(kontext);
    // An unknown context number falls back to the contents page.
    if (!k) {
        ZeigeInhalt();
        return;
    }
    ZeigeThema(QString::fromLatin1(k->Thema), QString::fromLatin1(k->Anker));
}

QString THilfeFenster::AktuellesThema() const {
    return ThemaVonUrl(browser_->source());
}

void THilfeFenster::Anzeigen() {
    // A modal dialog blocks every other window: asked from one, the help must be modal too to
    // take the pointer and the keys; asked from the main window, it stays beside it.
    QWidget* modal = QApplication::activeModalWidget();
    // Example: help asked from an open modal dialog finds that dialog here and becomes
    // application-modal; asked from the main window, modal is null and the help stays non-modal.
    const Qt::WindowModality soll = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    // Qt applies a modality change only to a hidden window, hence the hide before setting it;
    // show() below brings it back.
    if (windowModality() != soll) {
        hide();
        setWindowModality(soll);
    }
    show();
    raise();
    activateWindow();
}

void THilfeFenster::QuelleGewechselt(const QUrl& quelle) {
    // source() still names the previous page while the signal runs.
    const QString thema = ThemaVonUrl(quelle);
    // The page's title in the window's: the task bar and screen readers say where one is.
    const QString titel = browser_->documentTitle();
    const QString hilfe = Tr3(texte::kHilfeTitel);
    // Example: a page titled "Snapping" gives "Snapping - " followed by the help title. An empty
    // title, or one equal to the help title, gives the help title alone, avoiding a doubled name.
    setWindowTitle(titel.isEmpty() || titel == hilfe ? hilfe
                                                     : titel + QStringLiteral(" - ") + hilfe);
    // Selects the row of the shown topic; a page not in the list leaves the selection unchanged.
    for (int i = 0; i < themen_->count(); ++i)
        if (themen_->item(i)->data(kThemaRolle).toString() == thema) {
            themen_->setCurrentRow(i);
            return;
        }
}

QStringList THilfeFenster::Suchen(const QString& begriff) {
    const auto themen = HilfeThemen();
    // The texts are read once, at the first search, in that moment's language, and are kept
    // parallel to HilfeThemen by index. A missing page yields an empty text, which never matches.
    if (texte_.isEmpty())
        for (const THilfeThema& t : themen)
            texte_ << ThemaText(QString::fromLatin1(t.Datei), Sprache());
    // Words are split on spaces and matched as case-insensitive substrings anywhere in the page:
    // "grid snap" finds a page holding "Grid" and "snapping". An empty term returns no topics.
    const QStringList woerter = begriff.split(' ', Qt::SkipEmptyParts);
    QStringList gefunden;
    if (woerter.isEmpty()) return gefunden;
    for (size_t i = 0; i < themen.size(); ++i) {
        const QString& text = texte_[qsizetype(i)];
        const bool alle = std::all_of(woerter.begin(), woerter.end(), [&](const QString& w) {
            return text.contains(w, Qt::CaseInsensitive);
        });
        if (alle) gefunden << QString::fromLatin1(themen[i].Datei);
    }
    return gefunden;
}

void THilfeFenster::SucheAusfuehren() {
    // Old hits are cleared first, so each search replaces the list.
    treffer_->clear();
    const QStringList gefunden = Suchen(suchfeld_->text());
    for (const QString& thema : gefunden) treffer_->addItem(ThemaEintrag(thema));
    if (gefunden.isEmpty()) {
        auto* leer = new QListWidgetItem(Tr3(texte::kHilfeKeinTreffer)); // owned by the list
        // The no-hits line has no flags, so it cannot be selected or enabled and reads as a note
        // rather than a topic.
        leer->setFlags(Qt::NoItemFlags);
        treffer_->addItem(leer);
    }
}

} // namespace torvi
