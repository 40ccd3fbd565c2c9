// Renders the program's SVG pictures into the PNG files the main window shows at
// start, so that it needs no SVG renderer then. Run it after editing a picture:
//   g++ -std=c++20 -fPIC scripts/render_pictures.cpp -o /tmp/render_pictures \
//       $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/render_pictures resources
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESOURCES_DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    struct Picture {
        const char* Name;
        QList<int> Sizes;
    };
    const Picture pictures[] = {
        {"telvaro", {16, 32, 48, 64}},
        {"calculator", {16, 24, 32}},
        {"calculator-disabled", {16, 24, 32}},
    };
    for (const Picture& picture : pictures) {
        QSvgRenderer renderer(dir + QLatin1Char('/') + QLatin1String(picture.Name) +
                              QLatin1String(".svg"));
        if (!renderer.isValid()) {
            std::fprintf(stderr, "cannot read %s.svg\n", picture.Name);
            return 1;
        }
        for (int size : picture.Sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString path =
                QStringLiteral("%1/%2-%3.png").arg(dir, QLatin1String(picture.Name)).arg(size);
            if (!image.save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
