// Draws an SVG icon into the PNG sizes an icon theme keeps beside the scalable one.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// torvi-symbol-png ICON.svg THEME_FOLDER SIZE... writes THEME_FOLDER/NxN/apps/ICON.png for
// every size N.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: torvi-symbol-png ICON.svg THEME_FOLDER SIZE...\n");
        return 1;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "torvi-symbol-png: %s is no SVG picture\n", qPrintable(args[1]));
        return 2;
    }
    const QString name = QFileInfo(args[1]).completeBaseName();
    for (qsizetype i = 3; i < args.size(); ++i) {
        const int n = args[i].toInt();
        QImage bild(n, n, QImage::Format_ARGB32_Premultiplied);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(n);
        if (n < 1 || !QDir().mkpath(ordner) || !bild.save(ordner + '/' + name + ".png")) {
            std::fprintf(stderr, "torvi-symbol-png: cannot write %s\n", qPrintable(ordner));
            return 2;
        }
    }
    return 0;
}
