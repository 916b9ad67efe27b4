/*
 * Writes pictures and data through QSaveFile, so the target file is replaced only at commit. Any
 * failure before that cancels the write and returns the device's error text; an empty string means
 * success.
 */
#include "scope/export.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

QString Commit(QSaveFile& file)
{
    if (!file.commit())
        return file.errorString();
    return QString();
}

} // namespace

QString WritePicture(const QString& fileName, QSize size, qreal pixelRatio, const QString& title,
                     const std::function<void(QPainter&)>& paint)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The suffix test ignores case, so ".SVG" also gives SVG; any other name gets PNG bytes
    // whatever its suffix.
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title);
        QPainter painter(&svg);
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        paint(painter);
        painter.end();
    } else {
        // The image holds size times pixelRatio pixels but paints in logical units, so paint draws
        // as for SVG: ratio 2 turns 400×300 into 800×600 pixels.
        QImage image(size * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        if (!image.save(&file, "PNG")) {
            file.cancelWriting();
            return file.errorString().isEmpty() ? QCoreApplication::translate("Export", "the picture could not be encoded") : file.errorString();
        }
    }
    // Painting into the SVG reports no failure by itself, so a write error it met shows only here.
    if (file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return file.errorString();
    }
    return Commit(file);
}

QString WriteData(const QString& fileName, const QByteArray& data)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return file.errorString();
    }
    return Commit(file);
}
