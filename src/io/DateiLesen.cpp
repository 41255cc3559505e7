// Bounded whole-file reads through POSIX calls, which tell regular files from the rest.
#include "io/DateiLesen.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvi {
namespace {

TLeseFehler AusErrno(int fehler) {
    switch (fehler) {
    case ENOENT:
    case ENOTDIR:
        return TLeseFehler::Fehlt;
    case EACCES:
    case EPERM:
        return TLeseFehler::KeinZugriff;
    case EISDIR:
        return TLeseFehler::Ordner;
    default:
        return TLeseFehler::Lesefehler;
    }
}

// Closes the descriptor on every way out.
class TDeskriptor {
public:
    explicit TDeskriptor(int fd) : fd_(fd) {}
    ~TDeskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

TLeseFehler ArtPruefen(const struct stat& st, qint64 grenze) {
    if (S_ISDIR(st.st_mode)) return TLeseFehler::Ordner;
    if (!S_ISREG(st.st_mode)) return TLeseFehler::KeineDatei;
    if (st.st_size > grenze) return TLeseFehler::ZuGross;
    return TLeseFehler::Keiner;
}

// Reads until the end of the file or one byte past `grenze`.
TLeseFehler Einlesen(int fd, qint64 erwartet, qint64 grenze, QByteArray& bytes) {
    bytes.resize(qsizetype(erwartet));
    qint64 gelesen = 0;
    for (;;) {
        if (gelesen == bytes.size()) {
            // The file grew since it was opened: read on in steps, up to the limit.
            if (gelesen > grenze) return TLeseFehler::ZuGross;
            bytes.resize(qsizetype(std::min(grenze + 1, gelesen + (qint64(1) << 16))));
        }
        const ssize_t n = ::read(fd, bytes.data() + gelesen, size_t(bytes.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return TLeseFehler::Lesefehler;
        if (n == 0) break;
        gelesen += n;
    }
    if (gelesen > grenze) return TLeseFehler::ZuGross;
    bytes.resize(qsizetype(gelesen));
    return TLeseFehler::Keiner;
}

QString Grund(TLeseFehler fehler, qint64 grenze, bool englisch) {
    auto text = [englisch](const TText3& t) { return englisch ? QString::fromUtf8(t.en) : Tr3(t); };
    switch (fehler) {
    case TLeseFehler::Keiner:
        return {};
    case TLeseFehler::Fehlt:
        return text(texte::kLeseFehlt);
    case TLeseFehler::KeinZugriff:
        return text(texte::kLeseKeinZugriff);
    case TLeseFehler::Ordner:
        return text(texte::kLeseOrdner);
    case TLeseFehler::KeineDatei:
        return text(texte::kLeseKeineDatei);
    case TLeseFehler::ZuGross:
        return text(texte::kLeseZuGross).arg(grenze >> 20);
    case TLeseFehler::Lesefehler:
        return text(texte::kLeseFehler);
    }
    return {};
}

} // namespace

TLeseFehler DateiLesenBegrenzt(const QString& datei, QByteArray& bytes, qint64 grenze) {
    bytes.clear();
    const QByteArray pfad = QFile::encodeName(datei);
    struct stat st {};
    // The kind first: opening a FIFO or a tape would already have effects.
    if (::stat(pfad.constData(), &st) != 0) return AusErrno(errno);
    if (const TLeseFehler f = ArtPruefen(st, grenze); f != TLeseFehler::Keiner) return f;
    const TDeskriptor fd(::open(pfad.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.fd() < 0) return AusErrno(errno);
    // The name may have been replaced between the two looks: the open file decides.
    if (::fstat(fd.fd(), &st) != 0) return TLeseFehler::Lesefehler;
    if (const TLeseFehler f = ArtPruefen(st, grenze); f != TLeseFehler::Keiner) return f;
    const TLeseFehler f = Einlesen(fd.fd(), st.st_size, grenze, bytes);
    if (f != TLeseFehler::Keiner) bytes.clear();
    return f;
}

QString LeseFehlerGrund(TLeseFehler fehler, qint64 grenze) {
    return Grund(fehler, grenze, false);
}

QString LeseFehlerGrundEnglisch(TLeseFehler fehler, qint64 grenze) {
    return Grund(fehler, grenze, true);
}

} // namespace torvi
