/*
 * Supplies the row texts of the voice and note lists. The voice names are stored as untranslated
 * source text and marked with QT_TRANSLATE_NOOP so translation tools collect them. VoiceListRow
 * returns that source text, while ShownVoiceRow translates it through UiText when called. Note
 * rows are a letter followed by an octave number. Both kinds return an empty string outside their
 * range, before any table is indexed.
 */
#include "voice_list.h"

#include <array>

#include "ui_text.h"

namespace piano {
namespace {

// The General MIDI programs in program order; each row is shown after its program number.
constexpr std::array<const char *, kVoiceCount> kVoiceNames{
    QT_TRANSLATE_NOOP("UiText", "三角钢琴"),
    QT_TRANSLATE_NOOP("UiText", "明亮钢琴"),
    QT_TRANSLATE_NOOP("UiText", "电声钢琴"),
    QT_TRANSLATE_NOOP("UiText", "下等酒馆钢琴"),
    QT_TRANSLATE_NOOP("UiText", "罗兹电钢琴"),
    QT_TRANSLATE_NOOP("UiText", "合唱效果电钢琴"),
    QT_TRANSLATE_NOOP("UiText", "古钢琴"),
    QT_TRANSLATE_NOOP("UiText", "击弦古钢琴"),
    QT_TRANSLATE_NOOP("UiText", "小乐钟"),
    QT_TRANSLATE_NOOP("UiText", "钟琴"),
    QT_TRANSLATE_NOOP("UiText", "音乐盒,八音盒"),
    QT_TRANSLATE_NOOP("UiText", "电颤琴"),
    QT_TRANSLATE_NOOP("UiText", "木琴(1)"),
    QT_TRANSLATE_NOOP("UiText", "木琴(2)"),
    QT_TRANSLATE_NOOP("UiText", "管状的钟"),
    QT_TRANSLATE_NOOP("UiText", "洋琴"),
    QT_TRANSLATE_NOOP("UiText", "管风琴"),
    QT_TRANSLATE_NOOP("UiText", "敲击的管风琴"),
    QT_TRANSLATE_NOOP("UiText", "摇摆管风琴"),
    QT_TRANSLATE_NOOP("UiText", "教堂管风琴"),
    QT_TRANSLATE_NOOP("UiText", "簧片管风琴"),
    QT_TRANSLATE_NOOP("UiText", "手风琴"),
    QT_TRANSLATE_NOOP("UiText", "口琴"),
    QT_TRANSLATE_NOOP("UiText", "跳探戈舞用手风琴"),
    QT_TRANSLATE_NOOP("UiText", "吉他(尼龙弦)"),
    QT_TRANSLATE_NOOP("UiText", "吉他(钢丝弦)"),
    QT_TRANSLATE_NOOP("UiText", "电吉他 (爵士乐, 喧闹)"),
    QT_TRANSLATE_NOOP("UiText", "电吉他 (清洁)"),
    QT_TRANSLATE_NOOP("UiText", "电吉他 (沙哑)"),
    QT_TRANSLATE_NOOP("UiText", "过载吉他"),
    QT_TRANSLATE_NOOP("UiText", "声音扭曲,失真的吉他"),
    QT_TRANSLATE_NOOP("UiText", "和声吉他"),
    QT_TRANSLATE_NOOP("UiText", "声学低音乐器"),
    QT_TRANSLATE_NOOP("UiText", "电声学低音乐器"),
    QT_TRANSLATE_NOOP("UiText", "电声学低音乐器 (拨片)"),
    QT_TRANSLATE_NOOP("UiText", "无品低音乐器"),
    QT_TRANSLATE_NOOP("UiText", "拍击低音乐器 1"),
    QT_TRANSLATE_NOOP("UiText", "拍击低音乐器 2"),
    QT_TRANSLATE_NOOP("UiText", "合成低音乐器 1"),
    QT_TRANSLATE_NOOP("UiText", "合成低音乐器 2"),
    QT_TRANSLATE_NOOP("UiText", "小提琴"),
    QT_TRANSLATE_NOOP("UiText", "中提琴"),
    QT_TRANSLATE_NOOP("UiText", "大提琴"),
    QT_TRANSLATE_NOOP("UiText", "低音大提琴"),
    QT_TRANSLATE_NOOP("UiText", "颤音弦声"),
    QT_TRANSLATE_NOOP("UiText", "拨奏弦声"),
    QT_TRANSLATE_NOOP("UiText", "管弦乐队的竖琴"),
    QT_TRANSLATE_NOOP("UiText", "定音鼓"),
    QT_TRANSLATE_NOOP("UiText", "弦乐合奏 1"),
    QT_TRANSLATE_NOOP("UiText", "弦乐合奏 2"),
    QT_TRANSLATE_NOOP("UiText", "合成弦乐 1"),
    QT_TRANSLATE_NOOP("UiText", "合成弦乐 2"),
    QT_TRANSLATE_NOOP("UiText", "歌唱团"),
    QT_TRANSLATE_NOOP("UiText", "高声团"),
    QT_TRANSLATE_NOOP("UiText", "合成高声团"),
    QT_TRANSLATE_NOOP("UiText", "管弦乐队的打击声"),
    QT_TRANSLATE_NOOP("UiText", "喇叭,小号"),
    QT_TRANSLATE_NOOP("UiText", "长号,拉管"),
    QT_TRANSLATE_NOOP("UiText", "大号"),
    QT_TRANSLATE_NOOP("UiText", "弱音喇叭"),
    QT_TRANSLATE_NOOP("UiText", "法国号，圆号"),
    QT_TRANSLATE_NOOP("UiText", "铜管乐器"),
    QT_TRANSLATE_NOOP("UiText", "合成. 铜管乐器 1"),
    QT_TRANSLATE_NOOP("UiText", "合成. 铜管乐器 2"),
    QT_TRANSLATE_NOOP("UiText", "最高音萨克斯管"),
    QT_TRANSLATE_NOOP("UiText", "中音萨克斯管"),
    QT_TRANSLATE_NOOP("UiText", "次中音萨克斯管"),
    QT_TRANSLATE_NOOP("UiText", "上低音萨克斯管"),
    QT_TRANSLATE_NOOP("UiText", "双簧管"),
    QT_TRANSLATE_NOOP("UiText", "英国喇叭"),
    QT_TRANSLATE_NOOP("UiText", "低音管, 巴颂管"),
    QT_TRANSLATE_NOOP("UiText", "竖笛, 单簧管, 黑管"),
    QT_TRANSLATE_NOOP("UiText", "短笛"),
    QT_TRANSLATE_NOOP("UiText", "长笛"),
    QT_TRANSLATE_NOOP("UiText", "八孔长笛"),
    QT_TRANSLATE_NOOP("UiText", "排箫"),
    QT_TRANSLATE_NOOP("UiText", "吹瓶"),
    QT_TRANSLATE_NOOP("UiText", "尺八"),
    QT_TRANSLATE_NOOP("UiText", "口哨"),
    QT_TRANSLATE_NOOP("UiText", "陶制的卵形笛"),
    QT_TRANSLATE_NOOP("UiText", "Lead1 (方波)"),
    QT_TRANSLATE_NOOP("UiText", "Lead2 (锯齿形的)"),
    QT_TRANSLATE_NOOP("UiText", "Lead3 (气笛风琴引导)"),
    QT_TRANSLATE_NOOP("UiText", "Lead4 (吹管)"),
    QT_TRANSLATE_NOOP("UiText", "Lead5 (沙朗)"),
    QT_TRANSLATE_NOOP("UiText", "Lead6 (高声)"),
    QT_TRANSLATE_NOOP("UiText", "Lead7 (五度)"),
    QT_TRANSLATE_NOOP("UiText", "Lead8 (低音加主音)"),
    QT_TRANSLATE_NOOP("UiText", "Pad1 (新时代)"),
    QT_TRANSLATE_NOOP("UiText", "Pad2 (温暖)"),
    QT_TRANSLATE_NOOP("UiText", "Pad3 (复音合成)"),
    QT_TRANSLATE_NOOP("UiText", "Pad4 (歌唱团)"),
    QT_TRANSLATE_NOOP("UiText", "Pad5 (弓弦)"),
    QT_TRANSLATE_NOOP("UiText", "Pad6 (金属的)"),
    QT_TRANSLATE_NOOP("UiText", "Pad7 (光环)"),
    QT_TRANSLATE_NOOP("UiText", "Pad8 (扫掠)"),
    QT_TRANSLATE_NOOP("UiText", "FX1 (雨天)"),
    QT_TRANSLATE_NOOP("UiText", "FX2 (声音轨道)"),
    QT_TRANSLATE_NOOP("UiText", "FX3 (结晶状的)"),
    QT_TRANSLATE_NOOP("UiText", "FX4 (空气)"),
    QT_TRANSLATE_NOOP("UiText", "FX5 (明亮的)"),
    QT_TRANSLATE_NOOP("UiText", "FX6 (鬼怪)"),
    QT_TRANSLATE_NOOP("UiText", "FX7 (有回声性质的)"),
    QT_TRANSLATE_NOOP("UiText", "FX8 (科幻)"),
    QT_TRANSLATE_NOOP("UiText", "锡塔尔琴"),
    QT_TRANSLATE_NOOP("UiText", "班卓琴, 五弦琴"),
    QT_TRANSLATE_NOOP("UiText", "三味线"),
    QT_TRANSLATE_NOOP("UiText", "<日>十三弦古筝"),
    QT_TRANSLATE_NOOP("UiText", "卡林巴琴"),
    QT_TRANSLATE_NOOP("UiText", "风笛"),
    QT_TRANSLATE_NOOP("UiText", "民间提琴"),
    QT_TRANSLATE_NOOP("UiText", "唢呐"),
    QT_TRANSLATE_NOOP("UiText", "丁当作响钟声"),
    QT_TRANSLATE_NOOP("UiText", "阿哥哥铃"),
    QT_TRANSLATE_NOOP("UiText", "铁鼓"),
    QT_TRANSLATE_NOOP("UiText", "敲击木板"),
    QT_TRANSLATE_NOOP("UiText", "大鼓"),
    QT_TRANSLATE_NOOP("UiText", "通通鼓"),
    QT_TRANSLATE_NOOP("UiText", "合成鼓色"),
    QT_TRANSLATE_NOOP("UiText", "反向铙钹"),
    QT_TRANSLATE_NOOP("UiText", "吉它噪音"),
    QT_TRANSLATE_NOOP("UiText", "呼吸"),
    QT_TRANSLATE_NOOP("UiText", "海岸"),
    QT_TRANSLATE_NOOP("UiText", "鸟叫"),
    QT_TRANSLATE_NOOP("UiText", "电话"),
    QT_TRANSLATE_NOOP("UiText", "直升机"),
    QT_TRANSLATE_NOOP("UiText", "鼓掌"),
    QT_TRANSLATE_NOOP("UiText", "枪炮的射击"),
};

// Indexed by note % 12, so C is remainder 0 and B is remainder 11.
constexpr std::array<const char *, 12> kNoteLetters{"C",  "C#", "D",  "D#", "E",  "F",
                                                    "F#", "G",  "G#", "A",  "A#", "B"};

}  // namespace

// Program 0 gives "0 " followed by the first name in its untranslated form.
std::string VoiceListRow(int program) {
    // Numbers such as -1 or 128 return "" here, so kVoiceNames is never indexed outside its size.
    if (program < 0 || program >= kVoiceCount) return "";
    // std::to_string gives plain decimal digits; the single space separates them from the name.
    return std::to_string(program) + " " + kVoiceNames[program];
}

// Same layout as VoiceListRow, but the name goes through UiText::tr, and Qt's tr returns the
// source text when no translation is loaded.
QString ShownVoiceRow(int program) {
    // Out of range gives a null QString.
    if (program < 0 || program >= kVoiceCount) return {};
    return QString::number(program) + ' ' + UiText::tr(kVoiceNames[program]);
}

// The octave is note / 12 with no offset: 0 gives "C0", 60 gives "C5", 61 gives "C#5" and 119
// gives "B9".
std::string NoteNameRow(int note) {
    // 120, the last list row, gives an empty string like any value outside 0..119, which is why
    // kNoteNameCount is one more than the named notes.
    if (note < 0 || note >= 120) return "";
    return kNoteLetters[note % 12] + std::to_string(note / 12);
}

}  // namespace piano
