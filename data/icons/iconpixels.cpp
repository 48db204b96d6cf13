// Writes the window icon's PNGs out as a C++ header of ARGB pixels, at build time, so that the
// program shows its icon without reading an image file: QImageReader, asked for any file, loads
// every image-format plugin there is (gif, ico, jpeg and libjpeg) to ask each whether it reads
// the file, which costs the start more than drawing the whole window does.
//
// Usage: iconpixels OUTPUT.h SIZE:FILE.png...

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: iconpixels OUTPUT.h SIZE:FILE.png...\n", stderr);
        return 2;
    }
    QString sizes;
    QString arrays;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype colon = argument.indexOf(u':');
        const int size = argument.left(colon).toInt();
        QImageReader reader(argument.mid(colon + 1));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != size || image.height() != size) {
            std::fprintf(stderr, "iconpixels: %s is no %dx%d image: %s\n", argv[i], size, size,
                qPrintable(reader.errorString()));
            return 1;
        }
        arrays += QStringLiteral("inline constexpr std::uint32_t windowIcon%1[] = {").arg(size);
        for (int y = 0; y < size; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                arrays += QStringLiteral("%1 0x%2,")
                              .arg((x % 8) ? QString() : QStringLiteral("\n   "))
                              .arg(line[x], 8, 16, QChar(u'0'));
        }
        arrays += QStringLiteral("\n};\n");
        sizes += QStringLiteral("    {%1, windowIcon%1},\n").arg(size);
    }

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream(&output) << "// Written by iconpixels from data/icons at build time.\n"
                            "#pragma once\n\n#include <cstdint>\n\n"
                         << arrays
                         << "\nstruct WindowIconImage\n{\n    int size;\n"
                            "    const std::uint32_t *argb;\n};\n\n"
                            "inline constexpr WindowIconImage windowIconImages[] = {\n"
                         << sizes << "};\n";
    return 0;
}
