/*
 * Maps a channel's role to its row: a translated caption for each known role, or the given voice
 * for CH_SONG and unknown roles, with a second value of 0, 1 or -1.
 */
#include "channel_rows.h"

#include "notewire/notewire.h"
#include "ui_text.h"

ChannelRow channelRowFor(int role, const QString &voice) {
    switch (role) {
        case CH_KEYBOARD:
            return {UiText::tr("键盘使用"), 0};
        case CH_ACCOMP:
            return {UiText::tr("伴奏使用"), 0};
        case CH_FREE:
            return {UiText::tr("没有使用"), -1};
        case CH_REPLAY:
            return {UiText::tr("回放使用"), -1};
        case CH_SONG_USE:
            return {UiText::tr("歌曲使用"), -1};
        case CH_SONG:
            return {voice, 1};
        case CH_MUTED:
            return {UiText::tr("已经关闭"), 0};
        default:
            return {voice, -1};
    }
}
