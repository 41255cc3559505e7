// THilfeFenster: the help window. The manual's topics in the user's language, with a contents
// list, back and forward, links between the topics and a search over all of them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QUrl;

namespace torvi {

class THilfeFenster : public QWidget {
public:
    explicit THilfeFenster(QWidget* parent = nullptr);
    ~THilfeFenster() override;

    // "&Hilfethemen..." and F1: the contents page.
    void ZeigeInhalt();
    void ZeigeThema(const QString& thema, const QString& anker = {});
    // A dialog's help: the topic of its context number; the contents for an unknown one.
    void ZeigeKontext(int kontext);

    // The topics whose text holds every word of `begriff` (any case), in contents order.
    QStringList Suchen(const QString& begriff);

    QTextBrowser& Browser() { return *browser_; }
    QString AktuellesThema() const;

private:
    void Anzeigen();
    void ThemenFuellen();
    void SucheAusfuehren();
    void QuelleGewechselt(const QUrl& quelle);

    QTextBrowser* browser_ = nullptr;
    QTabWidget* seiten_ = nullptr;
    QListWidget* themen_ = nullptr;
    QLineEdit* suchfeld_ = nullptr;
    QListWidget* treffer_ = nullptr;
    QAction* zurueck_ = nullptr;
    QAction* vor_ = nullptr;
    // The topics' plain text, read at the first search.
    QStringList texte_;
};

} // namespace torvi
