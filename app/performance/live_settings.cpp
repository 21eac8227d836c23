/*
 * Copies button values, panel cells, panel mode and slider thumbs between live playing and the
 * stored settings, shifting indices alike both ways: stored arrays count from 0, buttons and modes
 * from 1.
 */
#include "live_settings.h"

#include "control_panel.h"
#include "controller_buttons.h"
#include "sliders.h"

namespace piano {

void RestoreButtonSettings(Performance &p, const ButtonSettings &stored) {
    for (int i = 0; i < 4; ++i)
        p.buttons.value[i + 1] = stored.controllerValues[i];
    for (int mode = 1; mode <= 3; ++mode)
        p.panel.cell[mode] = stored.panelCells[mode - 1];
    // The effects mode's cell is the harmony effect in force.
    p.harmonyEffect = p.panel.cell[2];
    RestoreControllerSelection(p, stored.controllerButton);
    SetPanelMode(p, stored.panelMode);
}

void RestoreSliderThumbs(Performance &p, const SliderThumbs &stored) {
    p.sliders.thumb = stored;
    p.listener.slidersChanged();
}

void ScaleToLayout(Performance &p, bool enlarged) {
    // Compared before the tables are scaled, so thumbs scale only on a real switch: enlarging
    // twice would take a thumb at 18 to 27, then 40.
    const bool changes = p.layout.enlarged != enlarged;
    ScaleKeyboardTables(p.layout, enlarged);
    if (changes) {
        ScaleSliderThumbs(p.sliders, enlarged);
        p.listener.slidersChanged();
    }
    // Scaling the markers' bounds down would lose the odd pixels of their places: take them anew.
    PlacePanelMarkers(p);
}

LiveSettings CurrentLiveSettings(const Performance &p) {
    LiveSettings s;
    for (int i = 0; i < 4; ++i)
        s.buttons.controllerValues[i] = p.buttons.value[i + 1];
    for (int mode = 1; mode <= 3; ++mode)
        s.buttons.panelCells[mode - 1] = p.panel.cell[mode];
    s.buttons.panelMode = p.panel.mode;
    s.buttons.controllerButton = p.buttons.selected;
    s.sliders = p.sliders.thumb;
    return s;
}

}  // namespace piano
