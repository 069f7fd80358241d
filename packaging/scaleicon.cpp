// Writes the program's icon at one of the sizes the desktop's icon theme
// takes: scaleicon <source image> <size in pixels> <target PNG>.
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: scaleicon <source image> <size> <target png>\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (source.isNull() || !isNumber || size <= 0) {
        std::fprintf(stderr, "scaleicon: cannot read %s or the size %s\n", argv[1], argv[2]);
        return 1;
    }
    // Smoothed in full colour: the source keeps a palette.
    const QImage icon = source.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scaleicon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
