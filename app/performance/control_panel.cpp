/*
 * Keeps the control panel's state in p.panel: the mode, the cell last chosen in each mode, the two
 * markers over them and the four beat lamps. Marker places come from p.layout, so
 * PlacePanelMarkers has to run again after a layout change. Each change ends with a call to
 * p.listener so the view redraws.
 */
#include "control_panel.h"

#include <algorithm>

#include "key_map.h"

namespace piano {
namespace {

constexpr int kCellCount = 12;
constexpr int kCellsPerRow = 6;
// A left edge of -20 puts a marker off the panel. PlacePanelMarkers tests for this exact value to
// tell that the markers are hidden.
constexpr int kHiddenMarkerLeft = -20;
constexpr const char *kFileNotFound = "  文件没有找到。";

// Cells 0..5 are the first row and 6..11 the second. Cell 8 takes the third left position and the
// second row's top. A cell out of range leaves the marker where it is.
void moveCellMarker(Performance &p, int cell) {
    if (cell < 0 || cell >= kCellCount) return;
    p.panel.cellMarker.left = p.layout.values[kPanelMarkerLeft0 + cell % kCellsPerRow];
    p.panel.cellMarker.top = p.layout[cell < kCellsPerRow ? kPanelMarkerTopRow1 : kPanelMarkerTopRow2];
}

bool fileExists(const Performance &p, const std::string &path) {
    return p.host.fileExists(path);
}

std::string fileNamePart(const std::string &path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void restartAccomp(Performance &p, const std::string &path) {
    p.engine.stopAccomp();
    p.engine.loadAccomp(path.c_str());
    p.engine.startAccomp();
}

void chooseAccomp(Performance &p, int cell) {
    if (cell == 0) {
        p.engine.stopAccomp();
        ShowBeat(p, kPanelMarkersHidden);
        return;
    }
    std::string &path = p.panel.accompFiles[cell - 1];
    // An empty entry names no file: the folder alone is no pattern. The running pattern plays on.
    const std::string name = fileNamePart(path);
    if (!name.empty() && fileExists(p, path)) {
        restartAccomp(p, path);
        return;
    }
    // A list written on another machine: look for the same pattern among the shipped ones.
    const std::string alt = p.panel.accompFolder + name;
    // Only the entry's file name is kept and tried under accompFolder. If the file is found there,
    // the list entry is rewritten so later clicks load it directly. Otherwise the message names
    // the path that was tried.
    if (!name.empty() && fileExists(p, alt)) {
        path = alt;
        restartAccomp(p, path);
    } else {
        p.host.showMessage(alt + kFileNotFound);
    }
}

void openDialog(Performance &p, int page, bool modal) {
    p.host.openFunctionDialog(page, modal);
}

}  // namespace

void SetPanelMode(Performance &p, int mode) {
    if (mode == kPanelMarkersHidden) {
        p.panel.cellMarker.left = kHiddenMarkerLeft;
        p.panel.modeMarker.left = kHiddenMarkerLeft;
        p.listener.panelChanged();
        return;
    }
    // Modes outside 1..3 change nothing. The effects mode keeps the function page of the mode
    // before it, since DoubleClickPanel does not use that page in effects mode.
    if (mode < kPanelModeVoice || mode > kPanelModeAccomp) return;
    p.panel.mode = mode;
    if (mode == kPanelModeVoice) p.panel.functionPage = kPagePanelCell;
    if (mode == kPanelModeAccomp) p.panel.functionPage = kPageAccomp;
    moveCellMarker(p, p.panel.cell[mode]);
    p.panel.modeMarker.left = p.layout[kModeMarkerLeft];
    p.panel.modeMarker.top = p.layout.values[kModeMarkerTop1 + mode - 1];
    p.listener.panelChanged();
}

bool PlacePanelMarkers(Performance &p) {
    const int mode = p.panel.mode;
    if (mode < kPanelModeVoice || mode > kPanelModeAccomp) return false;
    // This is read before the markers move, because moving them overwrites the left edge that
    // marks them hidden.
    const bool hidden = p.panel.modeMarker.left == kHiddenMarkerLeft;
    moveCellMarker(p, p.panel.cell[mode]);
    p.panel.modeMarker.left = p.layout[kModeMarkerLeft];
    p.panel.modeMarker.top = p.layout.values[kModeMarkerTop1 + mode - 1];
    if (hidden) {
        p.panel.cellMarker.left = kHiddenMarkerLeft;
        p.panel.modeMarker.left = kHiddenMarkerLeft;
    }
    p.listener.panelChanged();
    return true;
}

void ClickPanel(Performance &p, int x, int y) {
    // The column comes from x, and six is added when y falls in the second row. With cell width 40
    // and height 30, x 85 and y 40 give cell 2 + 6 = 8.
    const int c = x / p.layout[kPanelCellWidth] + (y / p.layout[kPanelCellHeight] == 1 ? kCellsPerRow : 0);
    if (c < 0 || c >= kCellCount) return;
    p.panel.cell[p.panel.mode] = c;
    moveCellMarker(p, c);
    p.listener.panelChanged();
    // In effects mode the cell number is the effect itself, 0..11. Presses still sounding are
    // released with the effect they were pressed with, and the lit keys are cleared.
    if (p.panel.mode == kPanelModeEffects) {
        p.harmonyEffect = c;
        UnlightAllKeys(p);
        SilenceKeyboard(p);
    } else if (p.panel.mode == kPanelModeAccomp) {
        chooseAccomp(p, c);
    }
}

void DoubleClickPanel(Performance &p) {
    if (p.panel.mode == kPanelModeEffects) {
        // Only effects 6 and up layer two voices, so only they have voice pages to open. The first
        // page is asked for modal, the second not.
        if (p.harmonyEffect < 6) return;
        openDialog(p, kPageChordVoice1, true);
        openDialog(p, kPageChordVoice2, false);
    } else {
        openDialog(p, p.panel.functionPage, false);
    }
}

void ShowBeat(Performance &p, int k) {
    if (k < 1 || k > 5) return;
    static constexpr const char *kNormalLit[4] = {"B19", "B20", "B21", "B22"};
    static constexpr const char *kEnlargedLit[4] = {"BEIFENB32", "BEIFENB33", "BEIFENB34", "BEIFENB35"};
    const bool enlarged = p.layout.enlarged;
    // Lamp k gets its lit image and the others the dark one, so k 5 matches no lamp and darkens
    // all four. The layout's enlarged flag picks the image set.
    for (int lamp = 1; lamp <= 4; ++lamp) {
        if (lamp == k)
            p.panel.beatLamp[lamp - 1] = enlarged ? kEnlargedLit[lamp - 1] : kNormalLit[lamp - 1];
        else
            p.panel.beatLamp[lamp - 1] = enlarged ? "BEIFENB36" : "B23";
    }
    p.listener.beatLampsChanged();
}

}  // namespace piano
