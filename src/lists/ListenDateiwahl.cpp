// The real file dialogs and message boxes of the list windows.
#include "lists/ListenDateiwahl.h"

#include <QFileDialog>
#include <QWidget>

namespace torvi {

// Both choosers are real QFileDialogs parented to the window. The save dialog adds the default
// suffix to names typed without one, and it returns an empty string on cancel. rueckfragen is held
// by pointer, so it must outlive the result.
TListenDateiwahl StandardDateiwahl(QWidget* fenster, TRueckfragen& rueckfragen) {
    TListenDateiwahl w;
    w.oeffnen = [fenster](const QString& filter) {
        return QFileDialog::getOpenFileName(fenster, {}, {}, filter);
    };
    w.speichern = [fenster](const QString& filter, const QString& endung) {
        QFileDialog dlg(fenster, {}, {}, filter);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(endung);
        return dlg.exec() == QDialog::Accepted ? dlg.selectedFiles().value(0) : QString();
    };
    w.rueckfragen = &rueckfragen;
    return w;
}

} // namespace torvi
