/*
 * Paints by handing its own painter to whoever listens to painting.
 */
#include "paint_box.h"

#include <QPainter>

void PaintBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    emit painting(painter);
}
