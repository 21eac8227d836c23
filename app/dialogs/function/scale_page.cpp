/*
 * Gives one of five octave regions twelve consecutive pitches, starting from a note picked in a
 * list. Region r owns key slots r*12+1 to r*12+12 in the keyboard state, and the list shows the
 * pitch held in the region's first slot.
 */
#include "scale_page.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "choice_list.h"
#include "function_pages.h"
#include "ui_text.h"
#include "voice_list.h"

namespace piano {
namespace {

constexpr int kRegions = 5;
constexpr int kSlotsPerRegion = 12;
constexpr int kHighestNote = 127;

}  // namespace

ScalePage::ScalePage(FunctionPages &dialog) : dialog_(dialog) {
    regionBox = new QComboBox(this);
    for (int r = 1; r <= kRegions; ++r)
        regionBox->addItem(UiText::tr("第%1个八度区").arg(r));
    PlaceOnSheet(regionBox, 6, 6, 170, 22);
    noteList = new QListWidget(this);
    for (int n = 0; n < kNoteNameCount; ++n)
        noteList->addItem(QString::fromStdString(NoteNameRow(n)));
    PlaceOnSheet(noteList, 6, 32, 170, 234);
    ShowNotesInFourColumns(noteList);
    okButton = new QPushButton(UiText::tr("确定"), this);
    PlaceOnSheet(okButton, 100, 272, 75, 25);

    connect(regionBox, &QComboBox::activated, this, &ScalePage::changeRegion);
    connect(noteList, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *i) { doubleClickNote(noteList->row(i)); });
    connect(okButton, &QPushButton::clicked, this, &ScalePage::confirm);
}

void ScalePage::prepare(int region) {
    regionBox->setCurrentIndex(region);
    // With -1, the box and the list selection are both cleared; changeRegion would ignore the
    // value.
    if (region >= 0)
        changeRegion(region);
    else
        noteList->setCurrentRow(-1);
}

void ScalePage::changeRegion(int region) {
    if (region < 0 || region >= kRegions) return;
    regionBox->setCurrentIndex(region);
    // Region 2 reads slot 25. A pitch of 121 or more has no row, so the list is left with no
    // selection.
    const int pitch = dialog_.context().keys().slotPitch(region * kSlotsPerRegion + 1);
    noteList->setCurrentRow(pitch < kNoteNameCount ? pitch : -1);
}

void ScalePage::assign(int note) {
    const int region = regionBox->currentIndex();
    if (region < 0 || region >= kRegions || note < 0 || note >= kNoteNameCount) return;
    KeyboardState &keys = dialog_.context().keys();
    for (int j = 0; j < kSlotsPerRegion; ++j) {
        int pitch = note + j;
        // Notes past the top of the MIDI range fall an octave, so the key still sounds its note name.
        if (pitch > kHighestNote) pitch -= 12;
        // Note 120, the empty last row, in region 0 gives slots 1..8 the pitches 120..127 and
        // slots 9..12 the pitches 116..119.
        keys.slotPitch(region * kSlotsPerRegion + 1 + j) = static_cast<uint8_t>(pitch);
    }
}

void ScalePage::doubleClickNote(int note) {
    noteList->setCurrentRow(note);
    assign(note);
    dialog_.closeDialog();
}

void ScalePage::confirm() {
    // With no row selected, assign ignores the -1 and the dialog closes unchanged.
    assign(noteList->currentRow());
    dialog_.closeDialog();
}

}  // namespace piano
