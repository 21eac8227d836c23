/*
 * Shows live playing on the main window's controls whenever the Performance model reports a
 * change. Lit and unlit key pictures are copied into one transparent pixmap the size of PaintBox2.
 * That paint box's painting signal then draws the pixmap at its origin, and each drawing call asks
 * for a repaint. The other listener calls read the model to set gauge values and colours, move the
 * slider thumbs and panel markers, and swap beat lamp pictures.
 */
#include "live_playing_view.h"

#include <QPainter>
#include <algorithm>

#include "display_view.h"
#include "keyboard_view.h"
#include "main_window_controls.h"
#include "program.h"

namespace piano {
namespace {

const QColor kSelectedGauge(0, 0, 128);
const QColor kOtherGauge(128, 128, 128);

}  // namespace

// A new pixmap is made only when the paint box size changed, for instance after a layout change;
// that drops every key drawn so far, so the new pixmap starts fully transparent.
void KeyOverlay::fitToPaintBox() {
    const QSize size = program_.controls.litKeys->size();
    if (overlay_.size() == size) return;
    overlay_ = QPixmap(size);
    overlay_.fill(Qt::transparent);
}

// The pictured image itself stays hidden; only its picture is copied, at top 0 and the given x,
// over whatever the overlay already holds.
void KeyOverlay::drawKeyPicture(int picture, int x) {
    ImageControl *image = program_.controls.overlayImages[picture];
    if (!image) return;
    fitToPaintBox();
    QPainter painter(&overlay_);
    painter.drawPixmap(x, 0, image->picture());
    program_.controls.litKeys->update();
}

void KeyOverlay::clearKeyboard() {
    // The unlit keyboard picture lies beneath: an empty overlay shows it.
    fitToPaintBox();
    // The fill is needed even after fitToPaintBox, which leaves an overlay of unchanged size as it
    // is.
    overlay_.fill(Qt::transparent);
    program_.controls.litKeys->update();
}

LivePlayingView::LivePlayingView(Program &program, const Performance &model)
    : program_(program), model_(model), overlay_(program) {
    // The lambda captures this, so the view must live as long as litKeys can paint.
    QObject::connect(program_.controls.litKeys, &PaintBox::painting, program_.controls.litKeys,
                     [this](QPainter &painter) { painter.drawPixmap(0, 0, overlay_.pixmap()); });
}

void LivePlayingView::keyShown(int slot, bool lit) {
    const KeyPicture key = KeyPictureFor(model_.layout, slot, lit);
    overlay_.drawKeyPicture(key.picture, key.x);
}

void LivePlayingView::controllersChanged() {
    MainWindowControls &c = program_.controls;
    for (int i = 0; i < 4; ++i) {
        // Gauge i shows value[i + 1], clamped to the gauges' maximum of 16: a value of 20 shows as
        // 16. navyGauge counts from 1, so navyGauge 2 turns index 1 navy.
        c.controllerGauges[i]->setProgress(std::clamp(model_.buttons.value[i + 1], 0, 16));
        c.controllerGauges[i]->setBarColour(model_.buttons.navyGauge == i + 1 ? kSelectedGauge : kOtherGauge);
    }
    c.valueBar->setProgress(model_.buttons.valueBarPosition);
}

void LivePlayingView::slidersChanged() {
    MainWindowControls &c = program_.controls;
    for (int i = 0; i < 4; ++i)
        c.verticalThumbs[i]->move(c.verticalThumbs[i]->x(), model_.sliders.thumb[i]);
    for (int i = 0; i < 3; ++i)
        c.horizontalThumbs[i]->move(model_.sliders.thumb[4 + i], c.horizontalThumbs[i]->y());
}

void LivePlayingView::panelChanged() {
    MainWindowControls &c = program_.controls;
    if (ImageControl *marker = c.overlayImages[overlay::kCellMarker])
        marker->move(model_.panel.cellMarker.left, model_.panel.cellMarker.top);
    if (ImageControl *marker = c.overlayImages[overlay::kModeMarker])
        marker->move(model_.panel.modeMarker.left, model_.panel.modeMarker.top);
}

void LivePlayingView::beatLampsChanged() {
    // The enlarged layout takes lamp pictures from the default library; otherwise they come from
    // the skin.
    const ResourceLibrary &library = model_.layout.enlarged ? program_.defaultLibrary : program_.skinLibrary;
    for (int i = 0; i < 4; ++i) {
        ImageControl *lamp = program_.controls.overlayImages[overlay::kFirstBeatLamp + i];
        if (!lamp || model_.panel.beatLamp[i].empty()) continue;
        try {
            lamp->setPicture(library.bitmap(QString::fromStdString(model_.panel.beatLamp[i])));
        } catch (const MissingBitmap &) {
            // A skin without lamp pictures keeps the lamps as they are.
        }
    }
}

void LivePlayingView::notePlayed() {
    // Every note played switches the display to the level meter.
    DisplayView::setView(program_, ViewLevelMeter);
}

}  // namespace piano
