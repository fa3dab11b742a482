#pragma once
// The program's own pictures, compiled in as PNG.

#include <QImage>
#include <QImageReader>
#include <QString>

namespace tovrin {

// Reads one of the program's PNG pictures. The format is fixed, so Qt does
// not load every image plugin to ask each whether it reads the file.
inline QImage readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace tovrin
