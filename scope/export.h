#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// The files the Waveforms window saves, each written whole or not at all.
// Each returns why it failed, or nothing.

// A picture painted by paint on a white ground: SVG when the name ends in
// ".svg", else PNG with as many pixels as the screen shows it with.
QString WritePicture(const QString& fileName, QSize size, qreal pixelRatio, const QString& title,
                     const std::function<void(QPainter&)>& paint);
QString WriteData(const QString& fileName, const QByteArray& data);
