#pragma once

#include <QPainter>
#include <QRectF>

/// Draws a lecturer pointing at a yellow board, fitted into the square `box`.
void drawLecturer(QPainter& painter, const QRectF& box);
