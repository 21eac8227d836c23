/*
 * Switches the main window in place between its normal and enlarged sizes. Each control's bounds
 * are scaled with enlargeValue or shrinkValue, and then the controls that scaling leaves a pixel
 * off, or that follow other state, are fixed up. Enlarging first records every scaled control's
 * normal bounds and at its end records where it put them. Shrinking restores the normal bounds of
 * controls still at their enlarged place, and leaves any control moved since at the place
 * shrinking computes for it. Both directions run under a RepaintAfterChange guard, and toggle
 * picks the direction from state.enlarged.
 */
#include "layout.h"

#include <QFont>
#include <algorithm>

#include "control_panel.h"
#include "program.h"
#include "skin.h"
#include "window_design.h"

namespace Layout {
namespace {

// Each of the four values passes through f on its own, so position and size are scaled separately.
QRect scaled(const QRect &r, int (*f)(int)) {
    return QRect(f(r.x()), f(r.y()), f(r.width()), f(r.height()));
}

// Controls placed directly on the window (menus and other top-level children are not controls).
void scaleDirectControls(MainWindowControls &c, int (*f)(int)) {
    for (QObject *child : c.window->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Top-level children such as menus are skipped, and only the controls placed on the window
        // are scaled.
        if (!w || w->isWindow()) continue;
        const QRect r = scaled(w->geometry(), f);
        // Image controls keep their bounds through setBoundsRect, while other widgets take
        // setGeometry.
        if (auto *image = qobject_cast<ImageControl *>(w))
            image->setBoundsRect(r.x(), r.y(), r.width(), r.height());
        else
            w->setGeometry(r);
    }
}

void setFontSize(QWidget *w, int points) {
    QFont font = w->font();
    font.setPointSize(points);
    w->setFont(font);
}

// The controls whose bounds the layout scales, but for the thumbs and the panel markers: those follow
// their slider values and panel cells, which may change while the window is enlarged.
std::vector<QWidget *> scaledControls(const MainWindowControls &c) {
    std::vector<QWidget *> controls;
    // The same direct children that scaleDirectControls scales, less the two markers. The gauges
    // and the progress gauge are added to this list by hand.
    for (QWidget *w : c.window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && w != c.overlayImages[overlay::kCellMarker] &&
            w != c.overlayImages[overlay::kModeMarker])
            controls.push_back(w);
    controls.insert(controls.end(), c.controllerGauges.begin(), c.controllerGauges.end());
    controls.push_back(c.songProgress);
    return controls;
}

void keepNormalBounds(MainWindowControls &c) {
    // Cleared first, so each enlarge records only the current normal layout.
    c.normalLayout.clear();
    for (QWidget *w : scaledControls(c))
        c.normalLayout.push_back({w, w->geometry(), QRect()});
}

void noteEnlargedBounds(MainWindowControls &c) {
    for (MainWindowControls::KeptBounds &kept : c.normalLayout)
        kept.enlarged = kept.control->geometry();
}

// The controls still where enlarging put them, with their normal bounds; one moved since keeps the
// place shrinking computes for it.
std::vector<MainWindowControls::KeptBounds> unmovedSinceEnlarged(const MainWindowControls &c) {
    std::vector<MainWindowControls::KeptBounds> unmoved;
    for (const MainWindowControls::KeptBounds &kept : c.normalLayout)
        if (kept.control->geometry() == kept.enlarged) unmoved.push_back(kept);
    return unmoved;
}

void fitProgressGauge(MainWindowControls &c) {
    // The gauge fills the panel's contents rect, so this must run after the panel has been placed.
    c.songProgress->setGeometry(c.progressPanel->contentsRect());
}

// The layout changes in place: the window stays mapped, so the compositor neither places it again nor
// takes its activation (held keys would be dropped), and it is painted once, when every control has its
// new bounds. Painting resumes however the change ends.
class RepaintAfterChange {
  public:
    // Updates stay off from construction to destruction, and the destructor turns them back on
    // even on an early exit or an exception.
    explicit RepaintAfterChange(QWidget *window) : window_(window) { window_->setUpdatesEnabled(false); }
    ~RepaintAfterChange() {
        window_->setUpdatesEnabled(true);
        window_->update();
    }
    RepaintAfterChange(const RepaintAfterChange &) = delete;
    RepaintAfterChange &operator=(const RepaintAfterChange &) = delete;

  private:
    QWidget *window_;
};

}  // namespace

void enlarge(Program &p) {
    MainWindowControls &c = p.controls;
    QWidget *window = c.window;
    RepaintAfterChange repaint(window);
    // Recorded before anything is resized, so these are the normal bounds.
    keepNormalBounds(c);

    const QSize size(enlargeValue(window->width()), enlargeValue(window->height()));
    window->resize(size);
    window->setFixedSize(size);
    // The window moves by kEnlargeShift, clamped so it never goes below 0; shrinking adds the
    // shift back.
    const QPoint moved = window->pos() - kEnlargeShift;
    window->move(std::max(0, moved.x()), std::max(0, moved.y()));

    scaleDirectControls(c, enlargeValue);

    // The gauges are not scaled with the window's direct children, so they are scaled here and
    // also moved down 1 pixel.
    for (Gauge *g : c.controllerGauges)
        g->setGeometry(scaled(g->geometry(), enlargeValue).translated(0, 1));

    c.windowButtons->setGeometry(615, 15, 42, 14);

    // The thumbs' places are live playing's: it moves them when it scales its tables.
    for (ImageControl *thumb : c.verticalThumbs)
        thumb->setBoundsRect(0, thumb->y(), 21, 15);
    for (ImageControl *thumb : c.horizontalThumbs)
        thumb->setBoundsRect(thumb->x(), 0, 15, 21);

    // Must follow the thumb resizing above, because scaling the tables moves the thumbs along
    // their sliders.
    p.live.scaleKeyboardTables(true);

    for (int i = 0; i < overlay::kBeatLampCount; ++i) {
        ImageControl *lamp = c.overlayImages[overlay::kFirstBeatLamp + i];
        // Only the third lamp is moved, 1 pixel to the right.
        lamp->setBoundsRect(lamp->x() + (i == 2 ? 1 : 0), lamp->y(), 13, 10);
    }

    p.state.enlarged = true;
    Skin::loadKeyPictures(p, 1);

    c.keyboardPicture->setBoundsRect(c.keyboardPicture->x(), c.keyboardPicture->y(),
                                     c.keyboardPicture->width() + 1, c.keyboardPicture->height());
    c.controllerButtons[1]->move(c.controllerButtons[1]->x() - 1, c.controllerButtons[1]->y());
    c.controllerButtons[2]->move(c.controllerButtons[2]->x() + 1, c.controllerButtons[2]->y());
    c.modeButtons[0]->move(c.modeButtons[0]->x(), c.modeButtons[0]->y() - 1);
    c.modeButtons[1]->move(c.modeButtons[1]->x(), c.modeButtons[1]->y() + 1);

    Skin::showEnlargedPictures(p);

    // The text lines scale their current point size, and shrinking later sets them back to a fixed
    // 9 points.
    for (QLabel *line : {c.displayLine1, c.displayLine2, c.displayLine3})
        setFontSize(line, enlargeValue(line->font().pointSize()));
    for (auto &[number, button] : c.captionButtons)
        setFontSize(button, 13);

    for (QWidget *w :
         std::initializer_list<QWidget *>{c.displayLine1, c.displayLine2, c.displayLine3, c.songList})
        w->resize(w->width() + 2, w->height());
    for (QWidget *w : std::initializer_list<QWidget *>{c.displayLine3, c.songList})
        w->resize(w->width(), w->height() + 2);

    for (int i : {overlay::kModeMarker, overlay::kCellMarker}) {
        ImageControl *marker = c.overlayImages[i];
        // With auto-size off and stretch on, each marker draws its picture at the scaled size.
        marker->setAutoSize(false);
        marker->setStretch(true);
        marker->resize(enlargeValue(marker->width()), enlargeValue(marker->height()));
    }

    // The maximum is scaled here and scaled back on shrink, so it follows the window size.
    c.valueBar->setMaximum(enlargeValue(c.valueBar->maximum()));

    c.controlPanel->clearPicture();
    p.live.showBeat(piano::kPanelMarkersHidden);

    Skin::applyFlatButtons(p, p.defaultLibrary.holds("Flig") ? 1 : 0);

    fitProgressGauge(c);
    // Runs last, so the recorded enlarged bounds include every fix-up above; shrink compares
    // against exactly these.
    noteEnlargedBounds(c);
}

void shrink(Program &p) {
    MainWindowControls &c = p.controls;
    QWidget *window = c.window;
    RepaintAfterChange repaint(window);
    // Taken before anything moves, because the comparison needs the enlarged geometry as it
    // stands.
    const std::vector<MainWindowControls::KeptBounds> restorable = unmovedSinceEnlarged(c);
    window->move(window->pos() + kEnlargeShift);
    p.state.enlarged = false;

    const QSize size(shrinkValue(window->width()), shrinkValue(window->height()));
    window->resize(size);
    window->setFixedSize(size);
    // Most controls are scaled back first, and then many are placed from the design rectangles
    // below.
    scaleDirectControls(c, shrinkValue);

    for (int i = 0; i < 4; ++i) {
        Gauge *g = c.controllerGauges[i];
        // The first, third and fourth gauge have odd design lefts, which the two scalings lose a pixel of.
        g->setGeometry(scaled(g->geometry(), shrinkValue).translated(i == 1 ? 0 : 1, 0));
    }

    namespace design = piano::design;
    // These controls are placed from design constants rather than from the shrink scaling.
    c.windowButtons->setGeometry(design::kWindowButtons);
    for (int i = 0; i < 4; ++i)
        c.verticalPanels[i]->setGeometry(design::VerticalSlider(i));
    for (int i = 0; i < 3; ++i)
        c.horizontalPanels[i]->setGeometry(design::HorizontalSlider(i));
    c.progressPanel->setGeometry(design::kProgressPanel);
    for (ImageControl *thumb : c.verticalThumbs)
        thumb->setBoundsRect(0, thumb->y(), 11, 14);
    for (ImageControl *thumb : c.horizontalThumbs)
        thumb->setBoundsRect(thumb->x(), 0, 15, 11);

    p.live.scaleKeyboardTables(false);

    for (int i = 0; i < overlay::kBeatLampCount; ++i) {
        ImageControl *lamp = c.overlayImages[overlay::kFirstBeatLamp + i];
        lamp->setBoundsRect(i == 2 ? design::kBeatLampLefts[i] : lamp->x(), lamp->y(), 8, 6);
    }

    // Reloads the normal-size skin pictures in place of the enlarged ones.
    Skin::loadSkin(p);
    Skin::loadKeyPictures(p, 1);
    c.keyboardPicture->setPicture(p.defaultLibrary.bitmap("BEIFENB13"));

    for (QLabel *line : {c.displayLine1, c.displayLine2, c.displayLine3})
        setFontSize(line, 9);
    for (auto &[number, button] : c.captionButtons)
        setFontSize(button, 9);
    const int displayWidth = design::kDisplay.width();
    c.displayLine1->resize(displayWidth, c.displayLine1->height());
    c.displayLine2->resize(displayWidth, c.displayLine2->height());
    c.displayLine3->resize(displayWidth, 15);
    c.songList->resize(design::kDisplay.size());

    for (int i : {overlay::kModeMarker, overlay::kCellMarker}) {
        c.overlayImages[i]->setAutoSize(true);
        c.overlayImages[i]->setStretch(false);
    }
    c.valueBar->setMaximum(shrinkValue(c.valueBar->maximum()));

    for (int i = 0; i < 3; ++i)
        c.modeButtons[i]->setGeometry(design::ModeButton(i));
    for (int i = 0; i < 4; ++i)
        c.controllerButtons[i]->setGeometry(design::ControllerButton(i));
    const QRect keyboard = design::kKeyboard;
    c.keyboardPicture->setBoundsRect(keyboard.x(), keyboard.y(), keyboard.width(), keyboard.height());
    c.litKeys->setGeometry(keyboard);

    fitProgressGauge(c);
    // Runs after every computed placement, so controls that have not moved end at their recorded
    // normal bounds. The record is then cleared.
    for (const MainWindowControls::KeptBounds &kept : restorable)
        kept.control->setGeometry(kept.normal);
    c.normalLayout.clear();
}

void toggle(Program &p) {
    if (p.state.enlarged)
        shrink(p);
    else
        enlarge(p);
}

}  // namespace Layout
