// Draws the application's SVG icon as PNG files at the sizes a desktop's icon theme looks for
// (hicolor/NxN/apps/tolva.png). Run at build time; not installed.
//
//   tolva-render-icon ICON.svg OUTPUT-FOLDER SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // The program name counts as one argument, so 4 means an icon, a folder and at least one size.
    if (argc < 4) {
        std::fprintf(stderr, "usage: tolva-render-icon ICON.svg OUTPUT-FOLDER SIZE...\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "tolva-render-icon: %s is no SVG image that can be drawn\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    for (int i = 3; i < argc; ++i) {
        // Text that is no number reads as 0, so the range check below refuses "abc" as well as 0
        // and -16; 1024 itself passes.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 1024) {
            std::fprintf(stderr, "tolva-render-icon: %s is no icon size\n", argv[i]);
            return 2;
        }
        // A new QImage holds undefined pixels, so it must be filled before the icon is blended
        // onto it.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            svg.render(&painter, QRectF(0, 0, size, size));
        }
        // Both places of %1 take the size: 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + QStringLiteral("/tolva.png"));
        if (!output.mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "tolva-render-icon: could not write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
