// Runs torvi-cli as a user does, as a separate process, and keeps what it said and how it ended.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <optional>

namespace torvi::test {

struct TAufruf {
    int code = -1; // -1: did not finish in time; 128: crashed
    QByteArray aus;
    QByteArray fehler;
};

// `umgebung` replaces the process environment when it is given.
inline TAufruf Cli(const QStringList& args,
                   const std::optional<QProcessEnvironment>& umgebung = std::nullopt) {
    QProcess p;
    if (umgebung) p.setProcessEnvironment(*umgebung);
    p.start(QStringLiteral(TORVI_CLI), args);
    TAufruf e;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : 128;
    e.aus = p.readAllStandardOutput();
    e.fehler = p.readAllStandardError();
    return e;
}

} // namespace torvi::test
