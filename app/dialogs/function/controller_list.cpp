/*
 * Holds the table of MIDI controller numbers offered by the controller choices, each with a list
 * text and a shorter label for the channel page, and two lookups over it. The texts are only
 * marked for translation here and are translated where they are shown, through UiText::tr. Both
 * lookups go by controller number, not by row.
 */
#include "controller_list.h"
#include "ui_text.h"

namespace piano {

// Rows run in ascending controller number, and a row's index is the controller page's list row, so
// the order here is the order shown. One entry is not marked for translation and is shown as
// written.
const std::array<ControllerRow, kControllerRowCount> kControllerList{{
    {1, QT_TRANSLATE_NOOP("UiText", "01 变调"), QT_TRANSLATE_NOOP("UiText", "变调")},
    {2, QT_TRANSLATE_NOOP("UiText", "02 吹管控制器"), QT_TRANSLATE_NOOP("UiText", "吹管控制器")},
    {4, QT_TRANSLATE_NOOP("UiText", "04 踏板控制器"), QT_TRANSLATE_NOOP("UiText", "踏板控制器")},
    {5, QT_TRANSLATE_NOOP("UiText", "05 滑音时间"), QT_TRANSLATE_NOOP("UiText", "滑音时间")},
    {7, QT_TRANSLATE_NOOP("UiText", "07 主音量"), QT_TRANSLATE_NOOP("UiText", "主音量")},
    {8, QT_TRANSLATE_NOOP("UiText", "08 平衡控制"), QT_TRANSLATE_NOOP("UiText", "平衡控制")},
    {10, QT_TRANSLATE_NOOP("UiText", "10 左右控制"), QT_TRANSLATE_NOOP("UiText", "左右控制")},
    {11, QT_TRANSLATE_NOOP("UiText", "11 音调控制"), QT_TRANSLATE_NOOP("UiText", "音调控制")},
    {16, QT_TRANSLATE_NOOP("UiText", "16 一般控制器1"), QT_TRANSLATE_NOOP("UiText", "一般控制器1")},
    {17, QT_TRANSLATE_NOOP("UiText", "17 一般控制器2"), QT_TRANSLATE_NOOP("UiText", "一般控制器2")},
    {18, QT_TRANSLATE_NOOP("UiText", "18 一般控制器3"), QT_TRANSLATE_NOOP("UiText", "一般控制器3")},
    {19, QT_TRANSLATE_NOOP("UiText", "19 一般控制器4"), QT_TRANSLATE_NOOP("UiText", "一般控制器4")},
    {64, QT_TRANSLATE_NOOP("UiText", "64 延音踏板"), QT_TRANSLATE_NOOP("UiText", "延音踏板")},
    {65, QT_TRANSLATE_NOOP("UiText", "65 滑音"), QT_TRANSLATE_NOOP("UiText", "滑音")},
    {66, QT_TRANSLATE_NOOP("UiText", "66 延续"), QT_TRANSLATE_NOOP("UiText", "延续")},
    {67, QT_TRANSLATE_NOOP("UiText", "67 缓慢踏板"), QT_TRANSLATE_NOOP("UiText", "缓慢踏板")},
    {69, QT_TRANSLATE_NOOP("UiText", "69 第二个持续"), QT_TRANSLATE_NOOP("UiText", "第二个持续")},
    {80, QT_TRANSLATE_NOOP("UiText", "80 一般控制器5"), QT_TRANSLATE_NOOP("UiText", "一般控制器5")},
    {81, QT_TRANSLATE_NOOP("UiText", "81 一般控制器6"), QT_TRANSLATE_NOOP("UiText", "一般控制器6")},
    {82, QT_TRANSLATE_NOOP("UiText", "82 一般控制器7"), QT_TRANSLATE_NOOP("UiText", "一般控制器7")},
    {83, QT_TRANSLATE_NOOP("UiText", "83 一般控制器8"), QT_TRANSLATE_NOOP("UiText", "一般控制器8")},
    {91, QT_TRANSLATE_NOOP("UiText", "91 多加效果强度"), QT_TRANSLATE_NOOP("UiText", "多加效果强度")},
    {92, QT_TRANSLATE_NOOP("UiText", "92 颤音"), QT_TRANSLATE_NOOP("UiText", "颤音")},
    {93, QT_TRANSLATE_NOOP("UiText", "93 合声强度"), QT_TRANSLATE_NOOP("UiText", "合声强度")},
    {94, "94 Celeste(Deturn)Dcpth", "Celeste(deturn)Dcpth"},
    {95, QT_TRANSLATE_NOOP("UiText", "95 相位强度"), QT_TRANSLATE_NOOP("UiText", "相位强度")},
}};

// A linear search that returns the first row with that number, or -1 for a number not in the
// table: 7 gives row 4 and 3 gives -1.
int ControllerRowOf(int number) {
    for (int row = 0; row < kControllerRowCount; ++row)
        if (kControllerList[row].number == number) return row;
    return -1;
}

const char *ControllerChannelLabel(int number) {
    const int row = ControllerRowOf(number);
    // A number missing from the table, -1 included, gets the "not used" label instead of a null
    // pointer.
    return row < 0 ? QT_TRANSLATE_NOOP("UiText", "没有使用") : kControllerList[row].channelLabel;
}

}  // namespace piano
