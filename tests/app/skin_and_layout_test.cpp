/*
 * Tests which skin or default-library picture each control shows and how the colour and
 * flat-button settings reach the controls and the settings file. It also tests how enlarging and
 * shrinking move, resize and restore every control, every thumb and the window itself. Each test
 * builds a fresh Installation, starts a RunningWindow on it and ends with shutdown, so
 * settingsText checks made after shutdown see what was saved. Layout::enlarge and Layout::shrink
 * are called directly or through the resize button. Mouse events go through sendMouse
 * synchronously, so geometry can be read right after each event.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include "app_fixture.h"
#include "hide_counter.h"
#include "layout.h"
#include "skin.h"
#include "skin_fixture.h"
#include "sliders.h"
#include "window_placement.h"

using SkinFixture::colourAt;
using SkinFixture::colourOf;

// Each case runs on its own installation. A skin holding a Flig bitmap makes every transport
// button flat and rewrites a stored ButtonFlat=0 as 1. A skin without it does the reverse, so the
// stored value does not decide the look.
TEST(Skin, FlatTransportButtonsFollowTheSkinsFligBitmap) {
    struct Case {
        bool skinHasFlig;
        const char *storedBefore;
        bool flat;
        const char *storedAfter;
    } cases[] = {{true, "ButtonFlat=0", true, "ButtonFlat=1"},
                 {false, "ButtonFlat=1", false, "ButtonFlat=0"}};
    for (const Case &c : cases) {
        Installation installation;
        if (c.skinHasFlig) {
            ASSERT_TRUE(installation.writeSkin("resource.skn", {"Flig"}));
        }
        installation.writeSettings(QString("[Set]\n%1\n").arg(c.storedBefore));
        RunningWindow run(installation);
        ASSERT_TRUE(run.start());
        for (SpeedButton *button : run.controls().transportButtons())
            EXPECT_EQ(button->isFlat(), c.flat);
        // The trailing newline makes the match a whole line, so the expected value cannot be found
        // inside a longer one.
        EXPECT_TRUE(installation.settingsText().contains(QString(c.storedAfter) + "\n")) << c.storedAfter;
        run.window().shutdown();
    }
}

// A 23.bmp beside the program replaces only the play button's glyph, while pause keeps its skin
// picture B10. In the enlarged layout play takes BEIFENB18 from the defaults and gets the red
// glyph back only after shrink.
TEST(Skin, ALooseBitmapOverridesTheSkinInTheNormalLayoutOnly) {
    Installation installation;
    // Filled red so its colour can be recognised on the glyph.
    ASSERT_TRUE(SkinFixture::writeBitmap(installation.path("23.bmp"), QSize(84, 22), Qt::red));
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    SpeedButton *play = run.controls().playButton;
    EXPECT_EQ(colourAt(play->glyph()), QColor(Qt::red));
    EXPECT_EQ(colourAt(run.controls().pauseButton->glyph()), colourOf("B10"));

    Layout::enlarge(run.program());
    EXPECT_EQ(colourAt(play->glyph()), colourOf("BEIFENB18"));
    Layout::shrink(run.program());
    EXPECT_EQ(colourAt(play->glyph()), QColor(Qt::red));
    run.window().shutdown();
}

// With no stored option the about and panel pictures start empty. Option 0 loads B37 and B27 into
// them, clears the about picture's tooltip and stores PicFlat=0. An unknown value such as 7 leaves
// both the controls and the stored line as they were.
TEST(Skin, PlainPicturesOptionRemovesOrRestoresTheAboutAndPanelPictures) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    MainWindowControls &c = run.controls();
    EXPECT_FALSE(c.aboutPicture->hasPicture());  // default: plain
    EXPECT_FALSE(c.controlPanel->hasPicture());

    Skin::applyPlainPictures(run.program(), 0);
    EXPECT_EQ(colourAt(c.aboutPicture->picture()), colourOf("B37"));
    EXPECT_EQ(colourAt(c.controlPanel->picture()), colourOf("B27"));
    EXPECT_TRUE(c.aboutPicture->toolTip().isEmpty());
    EXPECT_TRUE(installation.settingsText().contains("PicFlat=0\n"));

    Skin::applyPlainPictures(run.program(), 7);  // not an option: nothing changes
    EXPECT_TRUE(c.aboutPicture->hasPicture());
    EXPECT_TRUE(installation.settingsText().contains("PicFlat=0\n"));
    run.window().shutdown();
}

// Color is read as 0x00BBGGRR, so 255 gives red 255, green 0, blue 0. The same colour reaches the
// window, each numbered panel, the gauge background and the speed-up caption, while the gauge bar
// colour is built from the value plus 100, that is 355.
TEST(Skin, ColourReachesWindowPanelsAndProgressGauge) {
    Installation installation;
    installation.writeSettings("[Set]\nColor=255\n");  // red, stored as 0x00BBGGRR
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    MainWindowControls &c = run.controls();
    EXPECT_EQ(run.window().palette().color(QPalette::Window), QColor(255, 0, 0));
    for (QFrame *panel : c.numberedPanels())
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(c.songProgress->backColour(), QColor(255, 0, 0));
    EXPECT_EQ(c.songProgress->barColour(), Skin::colourFromValue(255 + 100));
    EXPECT_EQ(c.captionButton(kSpeedUpButton)->textColour(), QColor(255, 0, 0));
    run.window().shutdown();
}

TEST(Layout, EnlargeClampsAtTheScreenCornerAndShrinkMovesBack) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    MainWindowControls &c = run.controls();
    run.window().move(50, 20);
    // Captured before enlarging so the overlay's normal geometry can be compared after shrink
    // without writing its numbers out.
    const QRect thirdLamp = c.overlayImages[11]->geometry();

    // Enlarging from (50,20) must end at the screen corner (0,0), not at a position off the
    // top-left.
    Layout::enlarge(run.program());
    EXPECT_TRUE(run.program().state.enlarged);
    EXPECT_EQ(run.window().pos(), QPoint(0, 0));
    // 675x315 is the normal 450x210 times 1.5, and the value bar's range below grows the same way,
    // from 100 to 150.
    EXPECT_EQ(run.window().size(), QSize(675, 315));
    EXPECT_TRUE(run.window().isVisible());
    EXPECT_EQ(c.windowButtons->geometry(), QRect(615, 15, 42, 14));
    EXPECT_EQ(c.keyboardPicture->geometry(), QRect(15, 195, 631, 111));
    EXPECT_EQ(c.verticalPanels[0]->geometry(), QRect(21, 120, 15, 60));
    EXPECT_EQ(c.verticalThumbs[0]->geometry(), QRect(0, 12, 21, 15));
    EXPECT_EQ(c.horizontalThumbs[0]->geometry(), QRect(12, 0, 15, 21));
    EXPECT_EQ(c.controllerButtons[1]->geometry(), QRect(56, 60, 39, 21));
    EXPECT_EQ(c.overlayImages[11]->geometry(), QRect(403, 171, 13, 10));
    EXPECT_EQ(c.valueBar->maximum(), 150);
    EXPECT_EQ(c.displayLine1->font().pointSize(), 12);
    EXPECT_EQ(c.displayLine3->geometry(), QRect(198, 114, 146, 23));
    EXPECT_EQ(colourAt(c.background->picture()), colourOf("BEIFENB15"));
    EXPECT_EQ(colourAt(c.keyboardPicture->picture()), colourOf("BEIFENB14"));
    EXPECT_EQ(colourAt(c.overlayImages[1]->picture()), colourOf("BEIFENB5"));
    EXPECT_FALSE(c.controlPanel->hasPicture());

    Layout::shrink(run.program());
    EXPECT_FALSE(run.program().state.enlarged);
    // The shrink position is the clamped corner plus half of each size difference rounded down:
    // (675-450)/2 is 112 and (315-210)/2 is 52, giving (112,52) instead of the old (50,20).
    EXPECT_EQ(run.window().pos(), QPoint(112, 52));
    EXPECT_EQ(run.window().size(), QSize(450, 210));
    EXPECT_EQ(c.windowButtons->geometry(), QRect(395, 9, 42, 14));
    EXPECT_EQ(c.keyboardPicture->geometry(), QRect(11, 130, 421, 75));
    EXPECT_EQ(c.verticalPanels[0]->geometry(), QRect(15, 80, 11, 41));
    EXPECT_EQ(c.verticalThumbs[0]->geometry(), QRect(0, 8, 11, 14));
    EXPECT_EQ(c.controllerButtons[1]->geometry(), QRect(38, 41, 27, 15));
    EXPECT_EQ(c.modeButtons[0]->geometry(), QRect(92, 78, 27, 15));
    EXPECT_EQ(c.overlayImages[11]->geometry(), thirdLamp);
    // The gauge lefts step by 27, 27 and then 26 pixels, so a fixed spacing of 27 would put the
    // last one at 82 instead of 81.
    const int gaugeLefts[] = {1, 28, 55, 81};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.controllerGauges[i]->x(), gaugeLefts[i]);
    EXPECT_EQ(c.valueBar->maximum(), 100);
    EXPECT_EQ(c.displayLine3->geometry(), QRect(133, 76, 97, 15));
    EXPECT_EQ(colourAt(c.background->picture()), colourOf("B0"));
    EXPECT_EQ(colourAt(c.keyboardPicture->picture()), colourOf("BEIFENB13"));
    // The skin load after a shrink brings the about and panel pictures back whatever the option says.
    EXPECT_TRUE(c.controlPanel->hasPicture());
    run.window().shutdown();
}

// A stored MaxMin=1 starts the window enlarged at exactly the stored Left and Top. Shutdown writes
// both back unchanged, and the inner scope ends the run before the file is read.
TEST(Layout, SavedEnlargedLayoutIsRestoredAtTheSavedPosition) {
    Installation installation;
    installation.writeSettings("[Piano]\nLeft=300\nTop=200\nMaxMin=1\n");
    {
        RunningWindow run(installation);
        ASSERT_TRUE(run.start());
        run.show();
        EXPECT_TRUE(run.program().state.enlarged);
        EXPECT_EQ(run.window().pos(), QPoint(300, 200));
        EXPECT_EQ(run.window().size(), QSize(675, 315));
        run.window().shutdown();
    }
    EXPECT_TRUE(installation.settingsText().contains("MaxMin=1\n"));
    EXPECT_TRUE(installation.settingsText().contains("Left=300\n"));
}

// In the enlarged layout both mode states take their glyphs from the default library: BEIFENB22
// for stop/record when shown with true, and BEIFENB20 and BEIFENB21 with false.
TEST(Layout, ModePicturesInTheEnlargedLayoutComeFromTheDefaults) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    Layout::enlarge(run.program());
    Skin::showModePictures(run.program(), true);
    EXPECT_EQ(colourAt(run.controls().stopRecordButton->glyph()), colourOf("BEIFENB22"));
    Skin::showModePictures(run.program(), false);
    EXPECT_EQ(colourAt(run.controls().stopRecordButton->glyph()), colourOf("BEIFENB20"));
    EXPECT_EQ(colourAt(run.controls().modeSwitchButton->glyph()), colourOf("BEIFENB21"));
    run.window().shutdown();
}

// Points are in window coordinates. The strip covers y 0 to 19 normally and 0 to 29 enlarged, and
// x must not be negative; enlarged, 1199 still drags and 1200 does not. So (100,20) misses in the
// normal layout while (100,29) hits in the enlarged one.
TEST(Layout, DragStripIsTwentyPixelsHighNormallyAndThirtyEnlarged) {
    struct Case {
        QPoint point;
        bool enlarged;
        bool drags;
    } cases[] = {
        {{0, 0}, false, true},    {{449, 19}, false, true}, {{100, 20}, false, false},
        {{100, 29}, true, true},  {{100, 30}, true, false}, {{1199, 5}, true, true},
        {{1200, 5}, true, false}, {{-1, 5}, false, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::inDragStrip(c.point, c.enlarged), c.drags) << c.point.x() << "," << c.point.y();
}

// The default library is rewritten without BEIFENB14, the picture the enlarged keyboard shows. The
// resize click must then stop with exactly one message naming that picture and leave the window
// visible.
TEST(Layout, APictureMissingFromTheDefaultsStopsTheChangeWithAMessageAndKeepsTheWindowShown) {
    Installation installation;
    QStringList incomplete = SkinFixture::defaultNames();
    incomplete.removeAll("BEIFENB14");
    ASSERT_TRUE(SkinFixture::writeLibrary(installation.dir(), "BeiFen.dat", incomplete));
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    run.controls().resizeButton->click();
    ASSERT_EQ(run.dialogs.boxes.size(), 1u);
    EXPECT_TRUE(run.dialogs.boxes[0].text.contains("BEIFENB14"));
    EXPECT_TRUE(run.window().isVisible());
    run.window().shutdown();
}

namespace {

// The global position is mapped from the widget's own point, and sendEvent delivers the event
// synchronously, so the widget has handled it when the call returns. button is the one that
// changed; held is the button state after the event.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint local, Qt::MouseButton button,
               Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

// The window stays mapped through a layout change, so the compositor neither places it again nor takes
// its activation away.
TEST(Layout, ChangesInPlaceWithoutHidingTheWindow) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    // The counter filters the window's events from here on. Its hides count must stay 0 across
    // both layout changes, and updates must be left enabled afterwards.
    HideCounter counter;
    run.window().installEventFilter(&counter);
    run.controls().resizeButton->click();
    EXPECT_EQ(run.window().size(), QSize(675, 315));
    run.controls().resizeButton->click();
    EXPECT_EQ(run.window().size(), QSize(450, 210));
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(run.window().isVisible());
    EXPECT_TRUE(run.window().updatesEnabled());
    // Removed before shutdown so the window no longer refers to the stack-allocated counter once
    // the test scope ends.
    run.window().removeEventFilter(&counter);
    run.window().shutdown();
}

// Where the window system does not move the window (the offscreen platform never does), dragging the
// top strip moves it by hand while the left button is held, and only then.
TEST(Layout, DraggingTheTopStripMovesTheWindowByHandWhereTheSystemRefuses) {
    Installation installation;
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    MainWindow &w = run.window();
    w.move(100, 100);
    // A press at y 10 is inside the strip. A move of 30 right and 20 down while held takes the
    // window from (100,100) to (130,120).
    sendMouse(&w, QEvent::MouseButtonPress, {60, 10}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&w, QEvent::MouseMove, {90, 30}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    sendMouse(&w, QEvent::MouseButtonRelease, {60, 10}, Qt::LeftButton, Qt::NoButton);
    // After the release, the same kind of move leaves the window where it is.
    sendMouse(&w, QEvent::MouseMove, {10, 10}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    // Below the strip the window keeps still.
    sendMouse(&w, QEvent::MouseButtonPress, {60, 25}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&w, QEvent::MouseMove, {90, 55}, Qt::NoButton, Qt::LeftButton);
    sendMouse(&w, QEvent::MouseButtonRelease, {90, 55}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.pos(), QPoint(130, 120));
    w.shutdown();
}

// The primary screen is 1920x1040 at the origin, with a 1280x1024 screen to its right; the window
// is 450x210. Right of every screen, x becomes 1920-450 = 1470; below every screen, y becomes
// 1040-210 = 830, both from the primary screen. A window partly on a screen is left alone.
TEST(Layout, ASavedPositionOffEveryScreenIsPulledIntoThePrimaryArea) {
    const QList<QRect> screens{QRect(0, 0, 1920, 1040), QRect(1920, 0, 1280, 1024)};
    struct Case {
        QPoint saved;
        QPoint placed;
    } cases[] = {
        {{200, 200}, {200, 200}},    // on the primary screen
        {{2500, 300}, {2500, 300}},  // on the second screen
        {{-300, 100}, {-300, 100}},  // partly on a screen
        {{-5000, -5000}, {0, 0}},    // far off: into the corner nearest it
        {{4000, 500}, {1470, 500}},  // right of every screen: kept on the primary one
        {{600, 1200}, {600, 830}},   // below every screen
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeOnScreen(QRect(c.saved, QSize(450, 210)), screens), c.placed)
            << c.saved.x() << "," << c.saved.y();

    Installation installation;
    // A real start with Left=-5000 and Top=9000 must end with the whole window inside the primary
    // screen's available area, whatever screens the platform reports.
    installation.writeSettings("[Piano]\nLeft=-5000\nTop=9000\n");
    RunningWindow run(installation);
    ASSERT_TRUE(run.start());
    run.show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(available.contains(run.window().geometry())) << run.window().x() << "," << run.window().y();
    run.window().shutdown();
}

namespace {
// Pairs a child widget with its geometry. The defaulted == compares both pointer and rectangle, so
// whole entries and vectors of them can be compared in one expectation.
struct PlacedControl {
    QWidget *control;
    QRect bounds;
    bool operator==(const PlacedControl &) const = default;
};

// Collects every descendant widget that is not a separate window, in findChildren order. Callers
// compare two such lists index by index, so they rely on the same children coming back in the same
// order.
std::vector<PlacedControl> everyControlsBounds(QWidget &window) {
    std::vector<PlacedControl> placed;
    for (QWidget *w : window.findChildren<QWidget *>())
        if (!w->isWindow()) placed.push_back({w, w->geometry()});
    return placed;
}

// What the sliders send on the next tick.
std::vector<EngineCommand> sliderValuesSent(RunningWindow &run) {
    run.program().live.timerTick(true);  // what a tick tells the engine only when it changed is told now
    // Clearing here leaves only what the second tick sends in the returned list.
    run.engine.calls.clear();
    run.program().live.timerTick(true);
    return run.engine.commands();
}
}  // namespace

// Enlarging drops the odd pixel of every odd place; shrinking must not lose it: after a round trip every
// control, thumb and marker is where it was, and the thumbs send in the enlarged layout what they sent
// in the normal one (the accompaniment keeps its tempo and pitch).
TEST(Layout, ARoundTripThroughTheEnlargedLayoutPutsEveryControlBack) {
    struct Case {
        const char *name;
        // The first case's places 8, 8, 8, 8, 8, 16, 24 are the thumbs' first-run places. The
        // track-ends case uses 1 and 26 for vertical tops and 1 and 30 for horizontal lefts.
        std::array<int, 7> thumbs;     // four vertical tops, then three horizontal lefts
        int effectCellChosenEnlarged;  // -1: none
    } cases[] = {
        {"first-start places", {8, 8, 8, 8, 8, 16, 24}, -1},
        {"odd places", {9, 13, 25, 7, 29, 17, 3}, -1},
        {"track ends", {1, 26, 1, 26, 1, 30, 1}, -1},
        {"a cell chosen while enlarged", {11, 8, 15, 8, 21, 16, 24}, 4},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        Installation installation;
        RunningWindow run(installation);
        ASSERT_TRUE(run.start());
        run.show();
        MainWindowControls &c = run.controls();
        LivePlaying &live = run.program().live;
        // The thumbs and panel mode 2 are set before the normal snapshot, so the layout they
        // produce is part of what must come back.
        live.restoreSliders(test.thumbs);
        piano::ButtonSettings buttons = live.liveSettings().buttons;
        buttons.panelMode = 2;
        live.restoreButtons(buttons);
        const std::vector<PlacedControl> normal = everyControlsBounds(run.window());
        const std::vector<EngineCommand> sent = sliderValuesSent(run);

        Layout::enlarge(run.program());
        // Enlarging must not change what the sliders send, even though the enlarged places drop
        // odd pixels.
        EXPECT_EQ(sliderValuesSent(run), sent);
        if (test.effectCellChosenEnlarged >= 0) {
            // Cell n is clicked at x = n*27+2, y 5 of the control panel, so cell 4 is at (110,5).
            const QPoint cell(test.effectCellChosenEnlarged * 27 + 2, 5);
            sendMouse(c.controlPanel, QEvent::MouseButtonPress, cell, Qt::LeftButton, Qt::LeftButton);
            sendMouse(c.controlPanel, QEvent::MouseButtonRelease, cell, Qt::LeftButton, Qt::NoButton);
        }
        Layout::shrink(run.program());

        EXPECT_EQ(sliderValuesSent(run), sent);
        const std::vector<PlacedControl> back = everyControlsBounds(run.window());
        // ASSERT rather than EXPECT, so a changed control count stops before the index-by-index
        // loop reads past the shorter list.
        ASSERT_EQ(back.size(), normal.size());
        for (std::size_t i = 0; i < normal.size(); ++i) {
            // Overlay 13 moves on purpose when a cell is chosen, so it is skipped here and checked
            // against (215,101) below.
            if (normal[i].control == c.overlayImages[13] && test.effectCellChosenEnlarged >= 0) continue;
            EXPECT_EQ(back[i], normal[i])
                << normal[i].control->metaObject()->className() << " "
                << normal[i].control->objectName().toStdString() << " was at " << normal[i].bounds.x() << ","
                << normal[i].bounds.y() << " " << normal[i].bounds.width() << "x" << normal[i].bounds.height()
                << ", is at " << back[i].bounds.x() << "," << back[i].bounds.y() << " "
                << back[i].bounds.width() << "x" << back[i].bounds.height();
        }
        // The cell chosen while enlarged is marked where the normal layout marks it.
        if (test.effectCellChosenEnlarged >= 0) {
            EXPECT_EQ(c.overlayImages[13]->pos(), QPoint(215, 101));
        }
        run.window().shutdown();
    }
}

// A thumb placed by the mouse in the enlarged layout is written as placed, beside the layout, and the
// next start puts it back there: it sends what it sent before.
TEST(Layout, AThumbPlacedWhileEnlargedComesBackAfterARestart) {
    Installation installation;
    std::vector<EngineCommand> sent;
    int placedTop = 0;
    {
        RunningWindow run(installation);
        ASSERT_TRUE(run.start());
        run.show();
        Layout::enlarge(run.program());
        QWidget *volume = run.controls().verticalPanels[0];
        // A click at (5,40) in the enlarged volume panel moves its thumb.
        sendMouse(volume, QEvent::MouseButtonPress, {5, 40}, Qt::LeftButton, Qt::LeftButton);
        sendMouse(volume, QEvent::MouseButtonRelease, {5, 40}, Qt::LeftButton, Qt::NoButton);
        placedTop = run.controls().verticalThumbs[0]->y();
        // The thumb must not be at the enlarged first-run place 8, so the test proves that the
        // mouse moved it.
        ASSERT_NE(placedTop, piano::EnlargedThumb(8));
        sent = sliderValuesSent(run);
        run.window().shutdown();
    }
    const QString text = installation.settingsText();
    EXPECT_TRUE(text.contains("MaxMin=1\n"));
    // Volume stores the enlarged y itself, written alongside MaxMin=1 rather than converted to a
    // normal-layout place.
    EXPECT_TRUE(text.contains(QString("Volume=%1\n").arg(placedTop))) << text.toStdString();

    RunningWindow again(installation);
    ASSERT_TRUE(again.start());
    again.show();
    // The second start, enlarged from the stored MaxMin, puts the thumb at the same y and sends
    // the same slider values.
    EXPECT_EQ(again.controls().verticalThumbs[0]->y(), placedTop);
    EXPECT_EQ(sliderValuesSent(again), sent);
    again.window().shutdown();
}

// Thumbs with no stored place start at their first-run places whichever layout the window starts in: an
// enlarged start sends what a normal one does (the accompaniment stays in tune).
TEST(Layout, AnEnlargedFirstStartSendsTheFirstRunSliderValues) {
    std::vector<EngineCommand> sent[2];
    // Each layout runs on a fresh installation with no stored thumb places. The ASSERT below
    // confirms that MaxMin picked the layout before the sent values are compared.
    for (int enlarged : {0, 1}) {
        Installation installation;
        installation.writeSettings(QString("[Piano]\nMaxMin=%1\n").arg(enlarged));
        RunningWindow run(installation);
        ASSERT_TRUE(run.start());
        run.show();
        ASSERT_EQ(run.program().state.enlarged, enlarged == 1);
        sent[enlarged] = sliderValuesSent(run);
        run.window().shutdown();
    }
    EXPECT_EQ(sent[1], sent[0]);
}
