/*
 * Translates the engine's fixed texts through the UiText translation context. The arrays exist so
 * lupdate finds the source texts; kWholeTexts is never read at run time, because whole texts are
 * looked up by their own content. translate first tries the whole text. It then tries texts that
 * begin with a known prefix or end with a known suffix around a file path. In those cases it
 * translates only the fixed part and keeps the path as it came; any other text is returned
 * unchanged.
 */
#include "engine_texts.h"

#include "ui_text.h"

namespace EngineTexts {
namespace {

// The engine's whole texts, as it writes them (lupdate reads them here).
[[maybe_unused]] constexpr const char *kWholeTexts[] = {
    QT_TRANSLATE_NOOP("UiText", "错误"),
    QT_TRANSLATE_NOOP("UiText", "不能打开文件,请检查文件是否在存在或正在使用!"),
    QT_TRANSLATE_NOOP("UiText", "不能分配内存,请检查系统内存是否正常!"),
    QT_TRANSLATE_NOOP("UiText", "读文件时出错,请检查文件是否正常!"),
    QT_TRANSLATE_NOOP("UiText", "读文件时出错,文件大小!"),
    QT_TRANSLATE_NOOP("UiText", "读取文件时出错，不是MIDI文件!"),
    QT_TRANSLATE_NOOP("UiText", "读取文件时出错，格式错误，文件太小!"),
    QT_TRANSLATE_NOOP("UiText", "音轨太多，本软件最多支持255个音轨!"),
    QT_TRANSLATE_NOOP("UiText", "读取文件时出错，格式错误，音轨大小不一致!"),
    QT_TRANSLATE_NOOP("UiText", "文件格式错误，错误的音轨!"),
    QT_TRANSLATE_NOOP("UiText", "文件预读错误，错误的音轨长度!"),
    QT_TRANSLATE_NOOP("UiText", "文件预读错误1，音轨长度错误!"),
    QT_TRANSLATE_NOOP("UiText", "文件格式错误，错误的音轨长度!"),
    QT_TRANSLATE_NOOP("UiText", "文件格式错误，上次激活的参数错误!"),
    QT_TRANSLATE_NOOP("UiText", "文件格式错误，系统码长度错误!"),
    QT_TRANSLATE_NOOP("UiText", "文件格式错误，FF长度错误!"),
    QT_TRANSLATE_NOOP("UiText", "文件太大,不支持!"),
    QT_TRANSLATE_NOOP("UiText", "文件大小不一,请检查文件头部!"),
    QT_TRANSLATE_NOOP("UiText", "设备错误"),
    QT_TRANSLATE_NOOP("UiText", "不能打开设备，请检查设备是否健康!或换一个设备试试"),
    QT_TRANSLATE_NOOP("UiText", "不能启动声音输出，请检查声音服务是否正在运行!"),
    QT_TRANSLATE_NOOP("UiText", "没有发现一个事件，还没有录音不能存储"),
    QT_TRANSLATE_NOOP("UiText", "太多的事件，存储为伴奏文件格式事件不能大于4095个!\n多余的事件将不存储"),
    QT_TRANSLATE_NOOP("UiText", "该文件的格式不是TKB文件格式，不能读取，请检查文件是否正确!"),
    QT_TRANSLATE_NOOP("UiText", "不能写入文件,请检查文件夹是否存在、是否有写入权限或磁盘是否已满!"),
    QT_TRANSLATE_NOOP("UiText", "文件错误"),
    QT_TRANSLATE_NOOP(
        "UiText",
        "录音缓冲已经有事件，是否新建录音缓冲？\n选择是将新建缓冲.\n选择否将事件添加到当前缓冲的尾部."),
    QT_TRANSLATE_NOOP("UiText", "新建缓冲"),
    QT_TRANSLATE_NOOP("UiText", "内置合成器 (FluidSynth)"),
};

// Texts that lead a file's path, and texts that follow one.
constexpr const char *kPrefixes[] = {
    QT_TRANSLATE_NOOP("UiText", "不能加载音色库文件，请检查文件是否正确: "),
};
constexpr const char *kSuffixes[] = {
    QT_TRANSLATE_NOOP("UiText", "  文件没有找到。"),
};

}  // namespace

QString translate(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    const QString whole = UiText::tr(utf8.constData());
    // tr returns its source when it has no translation, so a different result means the whole text
    // was found.
    if (whole != text) return whole;
    for (const char *prefix : kPrefixes) {
        const QString source = QString::fromUtf8(prefix);
        // The path after the prefix is kept verbatim: prefix P followed by "/x/y.sf2" becomes
        // tr(P) followed by "/x/y.sf2".
        if (text.startsWith(source)) return UiText::tr(prefix) + text.mid(source.size());
    }
    for (const char *suffix : kSuffixes) {
        const QString source = QString::fromUtf8(suffix);
        // Everything before the suffix is kept and only the suffix is replaced by its translation.
        if (text.endsWith(source)) return text.left(text.size() - source.size()) + UiText::tr(suffix);
    }
    return text;
}

// The engine's texts are read as UTF-8.
QString translate(const char *text) {
    return translate(QString::fromUtf8(text));
}

}  // namespace EngineTexts
