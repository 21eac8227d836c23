/*
 * Puts pictures and colours on the main window's controls from the skin library and the default
 * library. `looseOrSkin` prefers a loose bitmap file in the data folder over the skin's bitmap of
 * the same role. `loadSkin` covers the normal layout and touches the overlay markers, so
 * `createOverlayImages` must run first, as start-up does. `loadKeyPictures` sets the lit-key
 * overlays (kind 1) or the enlarged button glyphs (kind 2). `applyFlatButtons` and
 * `applyPlainPictures` also write their choice to the settings.
 */
#include "skin.h"

#include <QApplication>
#include <QFileInfo>
#include <QToolTip>

#include "program.h"
#include "ui_text.h"

namespace Skin {

// The low byte is red, the next green and the third blue; the top byte is ignored. 0x00336699
// gives red 0x99, green 0x66, blue 0x33.
QColor colourFromValue(int value) {
    const auto v = static_cast<uint32_t>(value);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The loose file must be a regular file and must decode; if either check fails, the skin's bitmap
// is used.
QPixmap looseOrSkin(const Program &program, const QString &looseFile, const QString &skinName) {
    const QString loose = program.state.paths.dataDir + "/" + looseFile;
    if (QFileInfo(loose).isFile()) {
        QPixmap picture(loose);
        if (!picture.isNull()) return picture;
    }
    return program.skinLibrary.bitmap(skinName);
}

void loadSkin(Program &p) {
    MainWindowControls &c = p.controls;
    const QPixmap background = looseOrSkin(p, "Piano.bmp", "B0");
    c.background->setPicture(background);

    const char *controllerFiles[] = {"51.bmp", "52.bmp", "53.bmp", "54.bmp"};
    const char *controllerNames[] = {"B16", "B17", "B18", "B29"};
    for (int i = 0; i < 4; ++i)
        c.controllerButtons[i]->setGlyph(looseOrSkin(p, controllerFiles[i], controllerNames[i]));

    c.newBufferButton->setGlyph(looseOrSkin(p, "21.bmp", "B7"));
    c.saveBufferButton->setGlyph(looseOrSkin(p, "22.bmp", "B8"));
    c.playButton->setGlyph(looseOrSkin(p, "23.bmp", "B9"));
    c.pauseButton->setGlyph(looseOrSkin(p, "24.bmp", "B10"));
    const bool record = p.state.recordMode != RecordPlay;
    c.stopRecordButton->setGlyph(record ? looseOrSkin(p, "261.bmp", "B35") : looseOrSkin(p, "25.bmp", "B11"));
    c.modeSwitchButton->setGlyph(record ? looseOrSkin(p, "262.bmp", "B36") : looseOrSkin(p, "26.bmp", "B12"));
    c.openFilesButton->setGlyph(looseOrSkin(p, "27.bmp", "B5"));

    const char *modeFiles[] = {"56.bmp", "57.bmp", "58.bmp"};
    const char *modeNames[] = {"B32", "B33", "B34"};
    for (int i = 0; i < 3; ++i)
        c.modeButtons[i]->setGlyph(looseOrSkin(p, modeFiles[i], modeNames[i]));

    c.aboutPicture->setPicture(p.skinLibrary.bitmap("B37"));
    c.controlPanel->setPicture(p.skinLibrary.bitmap("B27"));
    const QPixmap verticalThumb = p.skinLibrary.bitmap("B30");
    for (ImageControl *thumb : c.verticalThumbs)
        thumb->setPicture(verticalThumb);
    const QPixmap horizontalThumb = p.skinLibrary.bitmap("B31");
    for (ImageControl *thumb : c.horizontalThumbs)
        thumb->setPicture(horizontalThumb);
    const QPixmap marker = p.skinLibrary.bitmap("B28");
    c.overlayImages[overlay::kCellMarker]->setPicture(marker);
    c.overlayImages[overlay::kModeMarker]->setPicture(marker);

    // Through `applyFlatButtons`, this also writes the flat-button setting, overwriting the stored
    // one.
    applyFlatButtons(p, p.skinLibrary.holds("Flig") ? 1 : 0);
}

// Any kind other than 1 or 2 changes nothing.
void loadKeyPictures(Program &p, int kind) {
    MainWindowControls &c = p.controls;
    const ResourceLibrary &defaults = p.defaultLibrary;
    auto name = [](int n) { return QString("BEIFENB%1").arg(n); };
    if (kind == 1) {
        for (int i = 0; i < 4; ++i) {
            if (p.state.enlarged) {
                // Enlarged: overlays 1..4 take BEIFENB5..8 and 5..8 take BEIFENB9..12. Normal,
                // with i = 2: overlay 3 takes the skin's B3 and overlay 7 takes BEIFENB3.
                c.overlayImages[1 + i]->setPicture(defaults.bitmap(name(5 + i)));
                c.overlayImages[5 + i]->setPicture(defaults.bitmap(name(9 + i)));
            } else {
                c.overlayImages[1 + i]->setPicture(p.skinLibrary.bitmap(QString("B%1").arg(1 + i)));
                c.overlayImages[5 + i]->setPicture(defaults.bitmap(name(1 + i)));
            }
        }
    } else if (kind == 2) {
        c.newBufferButton->setGlyph(defaults.bitmap(name(16)));
        c.saveBufferButton->setGlyph(defaults.bitmap(name(17)));
        c.playButton->setGlyph(defaults.bitmap(name(18)));
        c.pauseButton->setGlyph(defaults.bitmap(name(19)));
        const bool record = p.state.recordMode == RecordRecord;
        // Recording uses BEIFENB22 and 23; otherwise BEIFENB20 and 21.
        c.stopRecordButton->setGlyph(defaults.bitmap(name(record ? 22 : 20)));
        c.modeSwitchButton->setGlyph(defaults.bitmap(name(record ? 23 : 21)));
        c.openFilesButton->setGlyph(defaults.bitmap(name(24)));
        for (int i = 0; i < 4; ++i)
            c.controllerButtons[i]->setGlyph(defaults.bitmap(name(25 + i)));
        for (int i = 0; i < 3; ++i)
            c.modeButtons[i]->setGlyph(defaults.bitmap(name(29 + i)));
    }
}

void applyColour(Program &p, int colour) {
    MainWindowControls &c = p.controls;
    auto paint = [](QWidget *w, const QColor &background) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, background);
        w->setPalette(palette);
        // Without auto-fill, a widget does not paint its Window colour.
        w->setAutoFillBackground(true);
    };
    const QColor base = colourFromValue(colour);
    paint(c.window, base);
    for (QFrame *panel : c.numberedPanels())
        paint(panel, base);
    c.songProgress->setBackColour(base);
    // The offset is added to the packed value before it is split, so it can carry between bytes. A
    // red byte of 0xF0 plus 100 gives 0x154: red becomes 0x54 and green grows by one.
    c.songProgress->setBarColour(colourFromValue(colour + 100));
    for (auto &[number, button] : c.captionButtons)
        button->setTextColour(base);
    QPalette hint = QToolTip::palette();
    hint.setColor(QPalette::ToolTipBase, colourFromValue(colour - 1716));
    QToolTip::setPalette(hint);
}

void showEnlargedPictures(Program &p) {
    MainWindowControls &c = p.controls;
    c.keyboardPicture->setPicture(p.defaultLibrary.bitmap("BEIFENB14"));
    c.background->setPicture(p.defaultLibrary.bitmap("BEIFENB15"));
    // Only the transport, controller and mode glyphs change here; the key overlays keep what they
    // had.
    loadKeyPictures(p, 2);
}

void applyFlatButtons(Program &p, int flag) {
    for (SpeedButton *button : p.controls.transportButtons())
        button->setFlat(flag != 0);
    p.settings.writeString(SettingsKeys::kFlatButtons, flag ? "1" : "0");
}

void applyPlainPictures(Program &p, int value) {
    MainWindowControls &c = p.controls;
    // Only 1 and 0 act: 1 clears the two pictures and gives the about picture a hint, 0 restores
    // the skin pictures. Any other value changes and writes nothing.
    if (value == 1) {
        p.settings.writeString(SettingsKeys::kPlainPictures, "1");
        c.aboutPicture->clearPicture();
        c.controlPanel->clearPicture();
        c.aboutPicture->setToolTip(UiText::tr("关于我们"));
    } else if (value == 0) {
        p.settings.writeString(SettingsKeys::kPlainPictures, "0");
        c.aboutPicture->setPicture(p.skinLibrary.bitmap("B37"));
        c.controlPanel->setPicture(p.skinLibrary.bitmap("B27"));
        c.aboutPicture->setToolTip(QString());
    }
}

void showModePictures(Program &p, bool recordMode) {
    MainWindowControls &c = p.controls;
    // The enlarged layout takes its glyphs from the default library whatever the skin is; the
    // normal layout goes through `looseOrSkin`.
    if (p.state.enlarged) {
        c.stopRecordButton->setGlyph(p.defaultLibrary.bitmap(recordMode ? "BEIFENB22" : "BEIFENB20"));
        c.modeSwitchButton->setGlyph(p.defaultLibrary.bitmap(recordMode ? "BEIFENB23" : "BEIFENB21"));
    } else if (recordMode) {
        c.modeSwitchButton->setGlyph(looseOrSkin(p, "262.bmp", "B36"));
        c.stopRecordButton->setGlyph(looseOrSkin(p, "261.bmp", "B35"));
    } else {
        c.stopRecordButton->setGlyph(looseOrSkin(p, "25.bmp", "B11"));
        c.modeSwitchButton->setGlyph(looseOrSkin(p, "26.bmp", "B12"));
    }
}

}  // namespace Skin
