#pragma once

#include <QWidget>

class QPainter;

// A drawing surface whose painting is supplied by whoever owns what it shows.
class PaintBox : public QWidget {
    Q_OBJECT
  public:
    explicit PaintBox(QWidget *parent = nullptr) : QWidget(parent) {}

  signals:
    // Asks for the picture, on the widget's painter (a direct connection draws before the paint ends).
    void painting(QPainter &painter);

  protected:
    void paintEvent(QPaintEvent *event) override;
};
