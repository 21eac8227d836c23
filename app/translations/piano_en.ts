<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>UiText</name>
    <message>
        <source>伴奏面板</source>
        <translation>Accompaniment panel </translation>
    </message>
    <message>
        <source>注释:面板1为停止伴奏</source>
        <translation>Note: panel 1 stops the accompaniment</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tkb 文件 (*.tkb)|*.tkb</source>
        <translation>Tkb files (*.tkb)|*.tkb</translation>
    </message>
    <message>
        <source>点复选框停止和发音的通道,双击选音色.</source>
        <translation>Tick to sound or mute a channel; double-click to choose its voice.</translation>
    </message>
    <message>
        <source>
这个通道被使用或没必要使用,通常是没有使用或被占用!
</source>
        <translation>
This channel is in use or need not be used: usually it is unused or taken!
</translation>
    </message>
    <message>
        <source>已经关闭</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>01 变调</source>
        <translation>01 Modulation</translation>
    </message>
    <message>
        <source>变调</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>02 吹管控制器</source>
        <translation>02 Breath controller</translation>
    </message>
    <message>
        <source>吹管控制器</source>
        <translation>Breath controller</translation>
    </message>
    <message>
        <source>04 踏板控制器</source>
        <translation>04 Foot controller</translation>
    </message>
    <message>
        <source>踏板控制器</source>
        <translation>Foot controller</translation>
    </message>
    <message>
        <source>05 滑音时间</source>
        <translation>05 Portamento time</translation>
    </message>
    <message>
        <source>滑音时间</source>
        <translation>Portamento time</translation>
    </message>
    <message>
        <source>07 主音量</source>
        <translation>07 Main volume</translation>
    </message>
    <message>
        <source>主音量</source>
        <translation>Master volume</translation>
    </message>
    <message>
        <source>08 平衡控制</source>
        <translation>08 Balance</translation>
    </message>
    <message>
        <source>平衡控制</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>10 左右控制</source>
        <translation>10 Pan</translation>
    </message>
    <message>
        <source>左右控制</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>11 音调控制</source>
        <translation>11 Expression</translation>
    </message>
    <message>
        <source>音调控制</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>16 一般控制器1</source>
        <translation>16 General purpose 1</translation>
    </message>
    <message>
        <source>一般控制器1</source>
        <translation>General purpose 1</translation>
    </message>
    <message>
        <source>17 一般控制器2</source>
        <translation>17 General purpose 2</translation>
    </message>
    <message>
        <source>一般控制器2</source>
        <translation>General purpose 2</translation>
    </message>
    <message>
        <source>18 一般控制器3</source>
        <translation>18 General purpose 3</translation>
    </message>
    <message>
        <source>一般控制器3</source>
        <translation>General purpose 3</translation>
    </message>
    <message>
        <source>19 一般控制器4</source>
        <translation>19 General purpose 4</translation>
    </message>
    <message>
        <source>一般控制器4</source>
        <translation>General purpose 4</translation>
    </message>
    <message>
        <source>64 延音踏板</source>
        <translation>64 Sustain pedal</translation>
    </message>
    <message>
        <source>延音踏板</source>
        <translation>Sustain pedal</translation>
    </message>
    <message>
        <source>65 滑音</source>
        <translation>65 Portamento</translation>
    </message>
    <message>
        <source>滑音</source>
        <translation>Portamento</translation>
    </message>
    <message>
        <source>66 延续</source>
        <translation>66 Sostenuto</translation>
    </message>
    <message>
        <source>延续</source>
        <translation>Sostenuto</translation>
    </message>
    <message>
        <source>67 缓慢踏板</source>
        <translation>67 Soft pedal</translation>
    </message>
    <message>
        <source>缓慢踏板</source>
        <translation>Soft pedal</translation>
    </message>
    <message>
        <source>69 第二个持续</source>
        <translation>69 Hold 2</translation>
    </message>
    <message>
        <source>第二个持续</source>
        <translation>Hold 2</translation>
    </message>
    <message>
        <source>80 一般控制器5</source>
        <translation>80 General purpose 5</translation>
    </message>
    <message>
        <source>一般控制器5</source>
        <translation>General purpose 5</translation>
    </message>
    <message>
        <source>81 一般控制器6</source>
        <translation>81 General purpose 6</translation>
    </message>
    <message>
        <source>一般控制器6</source>
        <translation>General purpose 6</translation>
    </message>
    <message>
        <source>82 一般控制器7</source>
        <translation>82 General purpose 7</translation>
    </message>
    <message>
        <source>一般控制器7</source>
        <translation>General purpose 7</translation>
    </message>
    <message>
        <source>83 一般控制器8</source>
        <translation>83 General purpose 8</translation>
    </message>
    <message>
        <source>一般控制器8</source>
        <translation>General purpose 8</translation>
    </message>
    <message>
        <source>91 多加效果强度</source>
        <translation>91 Reverb depth</translation>
    </message>
    <message>
        <source>多加效果强度</source>
        <translation>Reverb depth</translation>
    </message>
    <message>
        <source>92 颤音</source>
        <translation>92 Tremolo</translation>
    </message>
    <message>
        <source>颤音</source>
        <translation>Tremolo</translation>
    </message>
    <message>
        <source>93 合声强度</source>
        <translation>93 Chorus depth</translation>
    </message>
    <message>
        <source>合声强度</source>
        <translation>Chorus depth</translation>
    </message>
    <message>
        <source>95 相位强度</source>
        <translation>95 Phaser depth</translation>
    </message>
    <message>
        <source>相位强度</source>
        <translation>Phaser depth</translation>
    </message>
    <message>
        <source>没有使用</source>
        <translation>Unused</translation>
    </message>
    <message>
        <source>按钮1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>按钮2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>按钮3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>按钮4</source>
        <translation>Button 4</translation>
    </message>
    <message>
        <source>伴奏效果</source>
        <translation>Accompaniment effect</translation>
    </message>
    <message>
        <source>通道控制码</source>
        <translation>Channel controller</translation>
    </message>
    <message>
        <source>伴奏选择</source>
        <translation>Accompaniment</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>键盘</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>音阶选择</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>音色选择</source>
        <translation>Voices</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>控制器</source>
        <translation>Controllers</translation>
    </message>
    <message>
        <source>键盘映射</source>
        <translation>Key map</translation>
    </message>
    <message>
        <source>键盘的按键</source>
        <translation>Computer keys</translation>
    </message>
    <message>
        <source>所属的音色</source>
        <translation>Voice</translation>
    </message>
    <message>
        <source>所属的音阶</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不能把键盘映射保存到程序自己的键盘状态文件 Key 上,请另选一个文件名!</source>
        <translation>A key map cannot be saved over the program&apos;s own keyboard state file Key. Choose another file name!</translation>
    </message>
    <message>
        <source>键盘映射没有保存:不能写入文件
%1
请检查文件夹的写入权限或磁盘空间!</source>
        <translation>The key map was not saved: cannot write the file
%1
Check the folder&apos;s write permission and the free disk space!</translation>
    </message>
    <message>
        <source>不能读取键盘映射文件
%1
请检查文件是否存在、是否有读取权限!</source>
        <translation>Cannot read the key map file
%1
Check that the file exists and may be read!</translation>
    </message>
    <message>
        <source>%1
是程序自己的键盘状态文件,不是键盘映射文件,不能打开!</source>
        <translation>%1
is the program&apos;s own keyboard state file, not a key map file: it cannot be opened!</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>配音文件 *.TKB</source>
        <translation>Take file *.TKB</translation>
    </message>
    <message>
        <source>标准MIDI文件</source>
        <translation>Standard MIDI file</translation>
    </message>
    <message>
        <source>文件 名：</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>注意!只有当你按下录音按钮时才生效!</source>
        <translation>Note: takes effect only when you press the record button!</translation>
    </message>
    <message>
        <source>保存伴奏事件</source>
        <translation>Save accompaniment events</translation>
    </message>
    <message>
        <source>保存播放事件</source>
        <translation>Save song events</translation>
    </message>
    <message>
        <source>伴奏文件 (*.tkb)|*.TKB</source>
        <translation>Take files (*.tkb)|*.TKB</translation>
    </message>
    <message>
        <source>标准MIDI文件 (*.mid)|*.MID</source>
        <translation>Standard MIDI files (*.mid)|*.MID</translation>
    </message>
    <message>
        <source>没有发现一个事件，还没有录音不能存储</source>
        <translation>No event found: nothing has been recorded, so nothing can be saved</translation>
    </message>
    <message>
        <source>不能创建文件,没有找到文件夹!请再选一个
请给予正确文件夹名</source>
        <translation>Cannot create the file: the folder was not found! Choose another
Give a right folder name</translation>
    </message>
    <message>
        <source>不能创建文件,文件名为空!请再选一个</source>
        <translation>Cannot create the file: the file name is empty! Choose another</translation>
    </message>
    <message>
        <source>文件名错误</source>
        <translation>Wrong file name</translation>
    </message>
    <message>
        <source>文件没有保存:文件名为空或文件夹不存在!</source>
        <translation>The file was not saved: the file name is empty or the folder does not exist!</translation>
    </message>
    <message>
        <source>%1
你指定的文件已经存在是否覆盖</source>
        <translation>%1
The file you named already exists. Replace it?</translation>
    </message>
    <message>
        <source>第%1个八度区</source>
        <translation>Octave region %1</translation>
    </message>
    <message>
        <source>三角钢琴</source>
        <translation>Acoustic Grand Piano</translation>
    </message>
    <message>
        <source>明亮钢琴</source>
        <translation>Bright Acoustic Piano</translation>
    </message>
    <message>
        <source>电声钢琴</source>
        <translation>Electric Grand Piano</translation>
    </message>
    <message>
        <source>下等酒馆钢琴</source>
        <translation>Honky-tonk Piano</translation>
    </message>
    <message>
        <source>罗兹电钢琴</source>
        <translation>Electric Piano 1</translation>
    </message>
    <message>
        <source>合唱效果电钢琴</source>
        <translation>Electric Piano 2</translation>
    </message>
    <message>
        <source>古钢琴</source>
        <translation>Harpsichord</translation>
    </message>
    <message>
        <source>击弦古钢琴</source>
        <translation>Clavinet</translation>
    </message>
    <message>
        <source>小乐钟</source>
        <translation>Celesta</translation>
    </message>
    <message>
        <source>钟琴</source>
        <translation>Glockenspiel</translation>
    </message>
    <message>
        <source>音乐盒,八音盒</source>
        <translation>Music Box</translation>
    </message>
    <message>
        <source>电颤琴</source>
        <translation>Vibraphone</translation>
    </message>
    <message>
        <source>木琴(1)</source>
        <translation>Marimba</translation>
    </message>
    <message>
        <source>木琴(2)</source>
        <translation>Xylophone</translation>
    </message>
    <message>
        <source>管状的钟</source>
        <translation>Tubular Bells</translation>
    </message>
    <message>
        <source>洋琴</source>
        <translation>Dulcimer</translation>
    </message>
    <message>
        <source>管风琴</source>
        <translation>Drawbar Organ</translation>
    </message>
    <message>
        <source>敲击的管风琴</source>
        <translation>Percussive Organ</translation>
    </message>
    <message>
        <source>摇摆管风琴</source>
        <translation>Rock Organ</translation>
    </message>
    <message>
        <source>教堂管风琴</source>
        <translation>Church Organ</translation>
    </message>
    <message>
        <source>簧片管风琴</source>
        <translation>Reed Organ</translation>
    </message>
    <message>
        <source>手风琴</source>
        <translation>Accordion</translation>
    </message>
    <message>
        <source>口琴</source>
        <translation>Harmonica</translation>
    </message>
    <message>
        <source>跳探戈舞用手风琴</source>
        <translation>Tango Accordion</translation>
    </message>
    <message>
        <source>吉他(尼龙弦)</source>
        <translation>Acoustic Guitar (nylon)</translation>
    </message>
    <message>
        <source>吉他(钢丝弦)</source>
        <translation>Acoustic Guitar (steel)</translation>
    </message>
    <message>
        <source>电吉他 (爵士乐, 喧闹)</source>
        <translation>Electric Guitar (jazz)</translation>
    </message>
    <message>
        <source>电吉他 (清洁)</source>
        <translation>Electric Guitar (clean)</translation>
    </message>
    <message>
        <source>电吉他 (沙哑)</source>
        <translation>Electric Guitar (muted)</translation>
    </message>
    <message>
        <source>过载吉他</source>
        <translation>Overdriven Guitar</translation>
    </message>
    <message>
        <source>声音扭曲,失真的吉他</source>
        <translation>Distortion Guitar</translation>
    </message>
    <message>
        <source>和声吉他</source>
        <translation>Guitar Harmonics</translation>
    </message>
    <message>
        <source>声学低音乐器</source>
        <translation>Acoustic Bass</translation>
    </message>
    <message>
        <source>电声学低音乐器</source>
        <translation>Electric Bass (finger)</translation>
    </message>
    <message>
        <source>电声学低音乐器 (拨片)</source>
        <translation>Electric Bass (pick)</translation>
    </message>
    <message>
        <source>无品低音乐器</source>
        <translation>Fretless Bass</translation>
    </message>
    <message>
        <source>拍击低音乐器 1</source>
        <translation>Slap Bass 1</translation>
    </message>
    <message>
        <source>拍击低音乐器 2</source>
        <translation>Slap Bass 2</translation>
    </message>
    <message>
        <source>合成低音乐器 1</source>
        <translation>Synth Bass 1</translation>
    </message>
    <message>
        <source>合成低音乐器 2</source>
        <translation>Synth Bass 2</translation>
    </message>
    <message>
        <source>小提琴</source>
        <translation>Violin</translation>
    </message>
    <message>
        <source>中提琴</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>大提琴</source>
        <translation>Cello</translation>
    </message>
    <message>
        <source>低音大提琴</source>
        <translation>Contrabass</translation>
    </message>
    <message>
        <source>颤音弦声</source>
        <translation>Tremolo Strings</translation>
    </message>
    <message>
        <source>拨奏弦声</source>
        <translation>Pizzicato Strings</translation>
    </message>
    <message>
        <source>管弦乐队的竖琴</source>
        <translation>Orchestral Harp</translation>
    </message>
    <message>
        <source>定音鼓</source>
        <translation>Timpani</translation>
    </message>
    <message>
        <source>弦乐合奏 1</source>
        <translation>String Ensemble 1</translation>
    </message>
    <message>
        <source>弦乐合奏 2</source>
        <translation>String Ensemble 2</translation>
    </message>
    <message>
        <source>合成弦乐 1</source>
        <translation>Synth Strings 1</translation>
    </message>
    <message>
        <source>合成弦乐 2</source>
        <translation>Synth Strings 2</translation>
    </message>
    <message>
        <source>歌唱团</source>
        <translation>Choir Aahs</translation>
    </message>
    <message>
        <source>高声团</source>
        <translation>Voice Oohs</translation>
    </message>
    <message>
        <source>合成高声团</source>
        <translation>Synth Voice</translation>
    </message>
    <message>
        <source>管弦乐队的打击声</source>
        <translation>Orchestra Hit</translation>
    </message>
    <message>
        <source>喇叭,小号</source>
        <translation>Trumpet</translation>
    </message>
    <message>
        <source>长号,拉管</source>
        <translation>Trombone</translation>
    </message>
    <message>
        <source>大号</source>
        <translation>Tuba</translation>
    </message>
    <message>
        <source>弱音喇叭</source>
        <translation>Muted Trumpet</translation>
    </message>
    <message>
        <source>法国号，圆号</source>
        <translation>French Horn</translation>
    </message>
    <message>
        <source>铜管乐器</source>
        <translation>Brass Section</translation>
    </message>
    <message>
        <source>合成. 铜管乐器 1</source>
        <translation>Synth Brass 1</translation>
    </message>
    <message>
        <source>合成. 铜管乐器 2</source>
        <translation>Synth Brass 2</translation>
    </message>
    <message>
        <source>最高音萨克斯管</source>
        <translation>Soprano Sax</translation>
    </message>
    <message>
        <source>中音萨克斯管</source>
        <translation>Alto Sax</translation>
    </message>
    <message>
        <source>次中音萨克斯管</source>
        <translation>Tenor Sax</translation>
    </message>
    <message>
        <source>上低音萨克斯管</source>
        <translation>Baritone Sax</translation>
    </message>
    <message>
        <source>双簧管</source>
        <translation>Oboe</translation>
    </message>
    <message>
        <source>英国喇叭</source>
        <translation>English Horn</translation>
    </message>
    <message>
        <source>低音管, 巴颂管</source>
        <translation>Bassoon</translation>
    </message>
    <message>
        <source>竖笛, 单簧管, 黑管</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>短笛</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>长笛</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>八孔长笛</source>
        <translation>Recorder</translation>
    </message>
    <message>
        <source>排箫</source>
        <translation>Pan Flute</translation>
    </message>
    <message>
        <source>吹瓶</source>
        <translation>Blown Bottle</translation>
    </message>
    <message>
        <source>尺八</source>
        <translation>Shakuhachi</translation>
    </message>
    <message>
        <source>口哨</source>
        <translation>Whistle</translation>
    </message>
    <message>
        <source>陶制的卵形笛</source>
        <translation>Ocarina</translation>
    </message>
    <message>
        <source>Lead1 (方波)</source>
        <translation>Lead 1 (square)</translation>
    </message>
    <message>
        <source>Lead2 (锯齿形的)</source>
        <translation>Lead 2 (sawtooth)</translation>
    </message>
    <message>
        <source>Lead3 (气笛风琴引导)</source>
        <translation>Lead 3 (calliope)</translation>
    </message>
    <message>
        <source>Lead4 (吹管)</source>
        <translation>Lead 4 (chiff)</translation>
    </message>
    <message>
        <source>Lead5 (沙朗)</source>
        <translation>Lead 5 (charang)</translation>
    </message>
    <message>
        <source>Lead6 (高声)</source>
        <translation>Lead 6 (voice)</translation>
    </message>
    <message>
        <source>Lead7 (五度)</source>
        <translation>Lead 7 (fifths)</translation>
    </message>
    <message>
        <source>Lead8 (低音加主音)</source>
        <translation>Lead 8 (bass + lead)</translation>
    </message>
    <message>
        <source>Pad1 (新时代)</source>
        <translation>Pad 1 (new age)</translation>
    </message>
    <message>
        <source>Pad2 (温暖)</source>
        <translation>Pad 2 (warm)</translation>
    </message>
    <message>
        <source>Pad3 (复音合成)</source>
        <translation>Pad 3 (polysynth)</translation>
    </message>
    <message>
        <source>Pad4 (歌唱团)</source>
        <translation>Pad 4 (choir)</translation>
    </message>
    <message>
        <source>Pad5 (弓弦)</source>
        <translation>Pad 5 (bowed)</translation>
    </message>
    <message>
        <source>Pad6 (金属的)</source>
        <translation>Pad 6 (metallic)</translation>
    </message>
    <message>
        <source>Pad7 (光环)</source>
        <translation>Pad 7 (halo)</translation>
    </message>
    <message>
        <source>Pad8 (扫掠)</source>
        <translation>Pad 8 (sweep)</translation>
    </message>
    <message>
        <source>FX1 (雨天)</source>
        <translation>FX 1 (rain)</translation>
    </message>
    <message>
        <source>FX2 (声音轨道)</source>
        <translation>FX 2 (soundtrack)</translation>
    </message>
    <message>
        <source>FX3 (结晶状的)</source>
        <translation>FX 3 (crystal)</translation>
    </message>
    <message>
        <source>FX4 (空气)</source>
        <translation>FX 4 (atmosphere)</translation>
    </message>
    <message>
        <source>FX5 (明亮的)</source>
        <translation>FX 5 (brightness)</translation>
    </message>
    <message>
        <source>FX6 (鬼怪)</source>
        <translation>FX 6 (goblins)</translation>
    </message>
    <message>
        <source>FX7 (有回声性质的)</source>
        <translation>FX 7 (echoes)</translation>
    </message>
    <message>
        <source>FX8 (科幻)</source>
        <translation>FX 8 (sci-fi)</translation>
    </message>
    <message>
        <source>锡塔尔琴</source>
        <translation>Sitar</translation>
    </message>
    <message>
        <source>班卓琴, 五弦琴</source>
        <translation>Banjo</translation>
    </message>
    <message>
        <source>三味线</source>
        <translation>Shamisen</translation>
    </message>
    <message>
        <source>&lt;日&gt;十三弦古筝</source>
        <translation>Koto</translation>
    </message>
    <message>
        <source>卡林巴琴</source>
        <translation>Kalimba</translation>
    </message>
    <message>
        <source>风笛</source>
        <translation>Bagpipe</translation>
    </message>
    <message>
        <source>民间提琴</source>
        <translation>Fiddle</translation>
    </message>
    <message>
        <source>唢呐</source>
        <translation>Shanai</translation>
    </message>
    <message>
        <source>丁当作响钟声</source>
        <translation>Tinkle Bell</translation>
    </message>
    <message>
        <source>阿哥哥铃</source>
        <translation>Agogo</translation>
    </message>
    <message>
        <source>铁鼓</source>
        <translation>Steel Drums</translation>
    </message>
    <message>
        <source>敲击木板</source>
        <translation>Woodblock</translation>
    </message>
    <message>
        <source>大鼓</source>
        <translation>Taiko Drum</translation>
    </message>
    <message>
        <source>通通鼓</source>
        <translation>Melodic Tom</translation>
    </message>
    <message>
        <source>合成鼓色</source>
        <translation>Synth Drum</translation>
    </message>
    <message>
        <source>反向铙钹</source>
        <translation>Reverse Cymbal</translation>
    </message>
    <message>
        <source>吉它噪音</source>
        <translation>Guitar Fret Noise</translation>
    </message>
    <message>
        <source>呼吸</source>
        <translation>Breath Noise</translation>
    </message>
    <message>
        <source>海岸</source>
        <translation>Seashore</translation>
    </message>
    <message>
        <source>鸟叫</source>
        <translation>Bird Tweet</translation>
    </message>
    <message>
        <source>电话</source>
        <translation>Telephone Ring</translation>
    </message>
    <message>
        <source>直升机</source>
        <translation>Helicopter</translation>
    </message>
    <message>
        <source>鼓掌</source>
        <translation>Applause</translation>
    </message>
    <message>
        <source>枪炮的射击</source>
        <translation>Gunshot</translation>
    </message>
    <message>
        <source>第1个八度区</source>
        <translation>Octave region 1</translation>
    </message>
    <message>
        <source>第2个八度区</source>
        <translation>Octave region 2</translation>
    </message>
    <message>
        <source>第3个八度区</source>
        <translation>Octave region 3</translation>
    </message>
    <message>
        <source>第4个八度区</source>
        <translation>Octave region 4</translation>
    </message>
    <message>
        <source>第5个八度区</source>
        <translation>Octave region 5</translation>
    </message>
    <message>
        <source>乐队音色</source>
        <translation>Band voice</translation>
    </message>
    <message>
        <source>单个通道音色</source>
        <translation>One channel&apos;s voice</translation>
    </message>
    <message>
        <source>合音第一</source>
        <translation>Harmony voice 1</translation>
    </message>
    <message>
        <source>合音第二</source>
        <translation>Harmony voice 2</translation>
    </message>
    <message>
        <source>伴奏音色</source>
        <translation>Accompaniment voices</translation>
    </message>
    <message>
        <source>SonviraV2.20(TM)版</source>
        <translation>SonviraV2.20(TM) edition</translation>
    </message>
    <message>
        <source>电子琴 Piano：用电脑键盘和鼠标演奏，
播放 MIDI 歌曲，录音并保存。</source>
        <translation>Piano: play with the computer keyboard and the mouse,
play MIDI songs, record and save.</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>输出设备</source>
        <translation>Output devices</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>技术参数: 支持音量控制.左右声道控制.</source>
        <translation>Features: volume control, left and right channel control.</translation>
    </message>
    <message>
        <source>设备名称:</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>MIDI 输入</source>
        <translation>MIDI input</translation>
    </message>
    <message>
        <source>自动连接所有键盘</source>
        <translation>Connect every keyboard</translation>
    </message>
    <message>
        <source>不使用</source>
        <translation>None</translation>
    </message>
    <message>
        <source>名称: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>类型: </source>
        <translation>Type: </translation>
    </message>
    <message>
        <source>通道数: </source>
        <translation>Channels: </translation>
    </message>
    <message>
        <source>复音数: </source>
        <translation>Polyphony: </translation>
    </message>
    <message>
        <source>没有找到文件Pianohlp.htm,请检查文件是否在Help目录下</source>
        <translation>The file Pianohlp.htm was not found. Check that it is in the Help folder</translation>
    </message>
    <message>
        <source>外观文件(*.skn)</source>
        <translation>Skin files (*.skn)</translation>
    </message>
    <message>
        <source>外观文件(*.skn)|*.SKN;*.skn</source>
        <translation>Skin files (*.skn)|*.SKN;*.skn</translation>
    </message>
    <message>
        <source>界面文件|*.bmp</source>
        <translation>Interface pictures|*.bmp</translation>
    </message>
    <message>
        <source>在这里你获取更改的图片</source>
        <translation>Choose the pictures to change here</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>在这里指定一个图片文件做背景</source>
        <translation>Choose a picture file as the background here</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>图层</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>下次启动时生效</source>
        <translation>Takes effect at the next start</translation>
    </message>
    <message>
        <source>默认图片</source>
        <translation>Default picture</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>MIDI硬件端口</source>
        <translation>MIDI hardware port</translation>
    </message>
    <message>
        <source>音序器</source>
        <translation>Sequencer</translation>
    </message>
    <message>
        <source>波表子合成器</source>
        <translation>Wavetable synthesizer</translation>
    </message>
    <message>
        <source>FM合成器</source>
        <translation>FM synthesizer</translation>
    </message>
    <message>
        <source>这是一个错误的设备</source>
        <translation>This is a faulty device</translation>
    </message>
    <message>
        <source>界面</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>
不是正常的文件格式，请选择附带的外观文件
</source>
        <translation>
Not a skin file. Choose one of the skin files that came with the program
</translation>
    </message>
    <message>
        <source>恢复默认外观将删除安装文件夹中你自己的图片:
%1
是否删除?</source>
        <translation>Restoring the default look deletes your own pictures in the installation folder:
%1
Delete them?</translation>
    </message>
    <message>
        <source>Brenvik 出品</source>
        <translation>Made by Brenvik</translation>
    </message>
    <message>
        <source>2002-6-23 12：24</source>
        <translation>2002-6-23 12:24</translation>
    </message>
    <message>
        <source>双击面板选择 </source>
        <translation>Panel choice </translation>
    </message>
    <message>
        <source>效果:</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <source>  伴奏:</source>
        <translation>  Acc.:</translation>
    </message>
    <message>
        <source>[请拖动]</source>
        <translation>[drag]</translation>
    </message>
    <message>
        <source>警告!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>录音缓冲已满!</source>
        <translation>Buffer full!</translation>
    </message>
    <message>
        <source>   请新建缓冲.</source>
        <translation>   Start a new one.</translation>
    </message>
    <message>
        <source>声音输出已断开,正在重连 </source>
        <translation>Sound output lost, reconnecting </translation>
    </message>
    <message>
        <source>声音输出已恢复 </source>
        <translation>Sound output is back </translation>
    </message>
    <message>
        <source>进度轴LRD </source>
        <translation>Position LRD </translation>
    </message>
    <message>
        <source>不能打开文件,请检查文件是否在存在或正在使用!</source>
        <translation>Cannot open the file. Check that it exists and is not in use!</translation>
    </message>
    <message>
        <source>不能分配内存,请检查系统内存是否正常!</source>
        <translation>Cannot allocate memory. Check the system memory!</translation>
    </message>
    <message>
        <source>读文件时出错,请检查文件是否正常!</source>
        <translation>Error reading the file. Check that the file is sound!</translation>
    </message>
    <message>
        <source>读文件时出错,文件大小!</source>
        <translation>Error reading the file: file size!</translation>
    </message>
    <message>
        <source>读取文件时出错，不是MIDI文件!</source>
        <translation>Error reading the file: not a MIDI file!</translation>
    </message>
    <message>
        <source>读取文件时出错，格式错误，文件太小!</source>
        <translation>Error reading the file: bad format, the file is too small!</translation>
    </message>
    <message>
        <source>音轨太多，本软件最多支持255个音轨!</source>
        <translation>Too many tracks: this program supports at most 255 tracks!</translation>
    </message>
    <message>
        <source>读取文件时出错，格式错误，音轨大小不一致!</source>
        <translation>Error reading the file: bad format, the track sizes do not agree!</translation>
    </message>
    <message>
        <source>文件格式错误，错误的音轨!</source>
        <translation>Bad file format: a bad track!</translation>
    </message>
    <message>
        <source>文件预读错误，错误的音轨长度!</source>
        <translation>Error scanning the file: a bad track length!</translation>
    </message>
    <message>
        <source>文件预读错误1，音轨长度错误!</source>
        <translation>Error 1 scanning the file: a wrong track length!</translation>
    </message>
    <message>
        <source>文件格式错误，错误的音轨长度!</source>
        <translation>Bad file format: a bad track length!</translation>
    </message>
    <message>
        <source>文件格式错误，上次激活的参数错误!</source>
        <translation>Bad file format: a bad running status!</translation>
    </message>
    <message>
        <source>文件格式错误，系统码长度错误!</source>
        <translation>Bad file format: a bad system exclusive length!</translation>
    </message>
    <message>
        <source>文件格式错误，FF长度错误!</source>
        <translation>Bad file format: a bad FF (meta event) length!</translation>
    </message>
    <message>
        <source>文件太大,不支持!</source>
        <translation>The file is too large: not supported!</translation>
    </message>
    <message>
        <source>文件大小不一,请检查文件头部!</source>
        <translation>The file sizes do not agree. Check the file header!</translation>
    </message>
    <message>
        <source>设备错误</source>
        <translation>Device error</translation>
    </message>
    <message>
        <source>不能打开设备，请检查设备是否健康!或换一个设备试试</source>
        <translation>Cannot open the device. Check that it works, or try another device!</translation>
    </message>
    <message>
        <source>不能启动声音输出，请检查声音服务是否正在运行!</source>
        <translation>Cannot start the sound output. Check that the sound server is running!</translation>
    </message>
    <message>
        <source>太多的事件，存储为伴奏文件格式事件不能大于4095个!
多余的事件将不存储</source>
        <translation>Too many events: a take file holds at most 4095 events!
The events beyond them are not saved</translation>
    </message>
    <message>
        <source>该文件的格式不是TKB文件格式，不能读取，请检查文件是否正确!</source>
        <translation>This file is not a TKB take file and cannot be read. Check the file!</translation>
    </message>
    <message>
        <source>不能写入文件,请检查文件夹是否存在、是否有写入权限或磁盘是否已满!</source>
        <translation>Cannot write the file. Check that the folder exists, that you may write to it and that the disk is not full!</translation>
    </message>
    <message>
        <source>文件错误</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>录音缓冲已经有事件，是否新建录音缓冲？
选择是将新建缓冲.
选择否将事件添加到当前缓冲的尾部.</source>
        <translation>The recording buffer already holds events. Start a new buffer?
Yes starts a new buffer.
No adds the events to the end of the current buffer.</translation>
    </message>
    <message>
        <source>新建缓冲</source>
        <translation>New buffer</translation>
    </message>
    <message>
        <source>内置合成器 (FluidSynth)</source>
        <translation>Built-in synthesizer (FluidSynth)</translation>
    </message>
    <message>
        <source>不能加载音色库文件，请检查文件是否正确: </source>
        <translation>Cannot load the SoundFont. Check the file: </translation>
    </message>
    <message>
        <source>  文件没有找到。</source>
        <translation>  file not found.</translation>
    </message>
    <message>
        <source>找不到位图资源 %1</source>
        <translation>Bitmap resource %1 not found</translation>
    </message>
    <message>
        <source>键盘使用</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>伴奏使用</source>
        <translation>Accompaniment</translation>
    </message>
    <message>
        <source>回放使用</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>歌曲使用</source>
        <translation>Song</translation>
    </message>
    <message>
        <source>不能写入下列文件,所做的更改没有保存:
%1
请检查文件夹的写入权限或磁盘空间!</source>
        <translation>These files could not be written; the changes were not saved:
%1
Check the folder&apos;s write permission and the free disk space!</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>可能是没有权限，请以管理员身份运行本程序！</source>
        <translation>Perhaps a permission is missing: run this program as administrator!</translation>
    </message>
    <message>
        <source>本软件没有正确安装，请运行安装程序!</source>
        <translation>This program is not installed correctly: run the installer!</translation>
    </message>
    <message>
        <source>录音缓冲包含MIDI事件，是否保存!</source>
        <translation>The recording buffer holds MIDI events. Save them?</translation>
    </message>
    <message>
        <source>没有找到 %1 或不能读取它,请重新安装本程序!</source>
        <translation>%1 is missing or cannot be read. Install this program again!</translation>
    </message>
    <message>
        <source>安装文件夹 %1 不存在,请重新安装本程序!</source>
        <translation>The installation folder %1 does not exist. Install this program again!</translation>
    </message>
    <message>
        <source>不能创建文件夹 %1,请检查写入权限!</source>
        <translation>Cannot create the folder %1. Check the write permission!</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>恢复的录音-%1%2</source>
        <translation>recovered-take-%1%2</translation>
    </message>
    <message>
        <source>上次程序结束时录音还没有保存,它已经保存在:
%1</source>
        <translation>When the program last ended, the recording was not saved. It has been kept in:
%1</translation>
    </message>
    <message>
        <source>录音已保存</source>
        <translation>Recording kept</translation>
    </message>
    <message>
        <source>不能打开系统音量控制:没有找到 pavucontrol、桌面的声音设置或终端里的 alsamixer。
请安装 pavucontrol。</source>
        <translation>Cannot open the system volume control: found neither pavucontrol, the desktop&apos;s sound settings nor alsamixer in a terminal.
Please install pavucontrol.</translation>
    </message>
    <message>
        <source>系统音量</source>
        <translation>System volume</translation>
    </message>
    <message>
        <source>标准MIDI文件|*.mid;*.rmi</source>
        <translation>Standard MIDI files|*.mid;*.rmi</translation>
    </message>
    <message>
        <source>你选择了大于100个文件，多余的文件将被忽略</source>
        <translation>You chose more than 100 files; the files beyond them are ignored</translation>
    </message>
    <message>
        <source>没有这个文件</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>上一曲:</source>
        <translation>Previous:</translation>
    </message>
    <message>
        <source>下一曲:</source>
        <translation>Next:</translation>
    </message>
    <message>
        <source>没有发现一个事件请检查是否录音,或录音为零!</source>
        <translation>No event found. Check that you recorded, or the recording is empty!</translation>
    </message>
    <message>
        <source>没有录音</source>
        <translation>No recording</translation>
    </message>
    <message>
        <source> 录音播放...LD</source>
        <translation> Play take...LD</translation>
    </message>
    <message>
        <source>  恢复...LD</source>
        <translation>  Resume...LD</translation>
    </message>
    <message>
        <source> 重新播放...LD</source>
        <translation> Restart...LD</translation>
    </message>
    <message>
        <source> 开始播放...LD</source>
        <translation> Play...LD</translation>
    </message>
    <message>
        <source>  录音暂停...LD</source>
        <translation>  Pause take...LD</translation>
    </message>
    <message>
        <source>  暂停...LD</source>
        <translation>  Pause...LD</translation>
    </message>
    <message>
        <source>新建文件LD</source>
        <translation>New file LD</translation>
    </message>
    <message>
        <source> 保存文件...LD</source>
        <translation> Save file...LD</translation>
    </message>
    <message>
        <source>开始录音...LD</source>
        <translation>Record...LD</translation>
    </message>
    <message>
        <source>终止演奏...LD</source>
        <translation>Stop...LD</translation>
    </message>
    <message>
        <source>打开文件...LD</source>
        <translation>Open files...LD</translation>
    </message>
    <message>
        <source>进度+...LD</source>
        <translation>Forward...LD</translation>
    </message>
    <message>
        <source>进度-...LD</source>
        <translation>Back...LD</translation>
    </message>
    <message>
        <source>速度+...LD</source>
        <translation>Faster...LD</translation>
    </message>
    <message>
        <source>速度-...LD</source>
        <translation>Slower...LD</translation>
    </message>
    <message>
        <source>查看通道-..LRD </source>
        <translation>Channels -..LRD </translation>
    </message>
    <message>
        <source>原始音调 +LD</source>
        <translation>Own pitch +LD</translation>
    </message>
    <message>
        <source> 原始速度...LD</source>
        <translation> Own tempo...LD</translation>
    </message>
    <message>
        <source>演奏音色下一个LD</source>
        <translation>Next voice LD</translation>
    </message>
    <message>
        <source>演奏音色上一个LD</source>
        <translation>Prev. voice LD</translation>
    </message>
    <message>
        <source>演奏音色选一个LD</source>
        <translation>Choose voice LD</translation>
    </message>
    <message>
        <source>原始演奏音色LD</source>
        <translation>Own voices LD</translation>
    </message>
    <message>
        <source>原始音调..LD</source>
        <translation>Own pitch..LD</translation>
    </message>
    <message>
        <source>显示按键..LD</source>
        <translation>Show keys..LD</translation>
    </message>
    <message>
        <source>循环演奏...LD</source>
        <translation>Loop...LD</translation>
    </message>
    <message>
        <source>查看通道 LRD </source>
        <translation>Channels LRD </translation>
    </message>
    <message>
        <source> 播放模式...LD</source>
        <translation> Play mode...LD</translation>
    </message>
    <message>
        <source> 录制模式...LD</source>
        <translation> Record mode...LD</translation>
    </message>
    <message>
        <source>控制按钮%1.LD </source>
        <translation>Control %1.LD </translation>
    </message>
    <message>
        <source>数值控制.LRU </source>
        <translation>Value.LRU </translation>
    </message>
    <message>
        <source>查看控制器 LRU </source>
        <translation>Controllers LRU </translation>
    </message>
    <message>
        <source>音色,音域LD </source>
        <translation>Voice,range LD </translation>
    </message>
    <message>
        <source>效果选择LD </source>
        <translation>Effects LD </translation>
    </message>
    <message>
        <source>伴奏选择LD </source>
        <translation>Accomp. LD </translation>
    </message>
    <message>
        <source>控制面板LRM </source>
        <translation>Panel LRM </translation>
    </message>
    <message>
        <source>伴奏音色 LRDMU</source>
        <translation>Acc. voices LRDMU</translation>
    </message>
    <message>
        <source> 主音量..</source>
        <translation> Master..</translation>
    </message>
    <message>
        <source>演奏音量..</source>
        <translation>Song vol..</translation>
    </message>
    <message>
        <source>伴奏音量..</source>
        <translation>Accomp. vol..</translation>
    </message>
    <message>
        <source>键盘音量..</source>
        <translation>Keys vol..</translation>
    </message>
    <message>
        <source>伴奏速度..</source>
        <translation>Acc. tempo..</translation>
    </message>
    <message>
        <source>伴奏音调..</source>
        <translation>Acc. pitch..</translation>
    </message>
    <message>
        <source>伴奏控制..</source>
        <translation>Acc. ctrl..</translation>
    </message>
    <message>
        <source>关于我们...LRD</source>
        <translation>About us...LRD</translation>
    </message>
    <message>
        <source>速度加</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>原始速度</source>
        <translation>Original tempo</translation>
    </message>
    <message>
        <source>速度减</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>按通道音色减</source>
        <translation>Previous voice of the channel</translation>
    </message>
    <message>
        <source>选择音色播放</source>
        <translation>Choose a voice to play</translation>
    </message>
    <message>
        <source>原始音色</source>
        <translation>Original voices</translation>
    </message>
    <message>
        <source>查看通道音色</source>
        <translation>Channel voices</translation>
    </message>
    <message>
        <source>为控制器选择控制码</source>
        <translation>Choose the controller numbers</translation>
    </message>
    <message>
        <source>按通道音色加</source>
        <translation>Next voice of the channel</translation>
    </message>
    <message>
        <source>音调减</source>
        <translation>Pitch down</translation>
    </message>
    <message>
        <source>原始音调</source>
        <translation>Original pitch</translation>
    </message>
    <message>
        <source>音调加</source>
        <translation>Pitch up</translation>
    </message>
    <message>
        <source>显示琴键</source>
        <translation>Show the keys played</translation>
    </message>
    <message>
        <source>循环播放</source>
        <translation>Loop play</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source>保存...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>打开文件...</source>
        <translation>Open files...</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文件列表框</source>
        <translation>File list</translation>
    </message>
    <message>
        <source>电平显示</source>
        <translation>Level meter</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>音色属性...</source>
        <translation>Voices...</translation>
    </message>
    <message>
        <source>音阶选择...</source>
        <translation>Scales...</translation>
    </message>
    <message>
        <source>伴奏选择...</source>
        <translation>Accompaniment...</translation>
    </message>
    <message>
        <source>查看通道...</source>
        <translation>Channels...</translation>
    </message>
    <message>
        <source>查看控制器...</source>
        <translation>Controllers...</translation>
    </message>
    <message>
        <source>键盘...</source>
        <translation>Keyboard...</translation>
    </message>
    <message>
        <source>附属设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>系统音量...</source>
        <translation>System volume...</translation>
    </message>
    <message>
        <source>伴奏控制器...</source>
        <translation>Accompaniment controller...</translation>
    </message>
    <message>
        <source>音序器...</source>
        <translation>Sequencer...</translation>
    </message>
    <message>
        <source>界面...</source>
        <translation>Interface...</translation>
    </message>
    <message>
        <source>帮助...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>显示这个界面可能是程序没有管理员权限，请以管理员身份运行本程序！</source>
        <translation>If you see this, the program may lack a permission: run it as administrator!</translation>
    </message>
    <message>
        <source>关于我们</source>
        <translation>About us</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>停止/录音</source>
        <translation>Stop/record</translation>
    </message>
    <message>
        <source>播放/录制模式</source>
        <translation>Play/record mode</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open files</translation>
    </message>
    <message>
        <source>进度-</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>Previous song</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>Next song</translation>
    </message>
    <message>
        <source>进度+</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>播放进度</source>
        <translation>Song position</translation>
    </message>
    <message>
        <source>控制器转换按钮%1</source>
        <translation>Controller button %1</translation>
    </message>
    <message>
        <source>将控制面板转换为(控制)音色和音域</source>
        <translation>Turn the control panel to voices and ranges</translation>
    </message>
    <message>
        <source>将控制面板转换为(控制)效果（既合音和和弦）</source>
        <translation>Turn the control panel to effects (harmony and chords)</translation>
    </message>
    <message>
        <source>将控制面板转换为(控制)伴奏选择器</source>
        <translation>Turn the control panel to the accompaniment chooser</translation>
    </message>
    <message>
        <source>控制控制器数值</source>
        <translation>The controller&apos;s value</translation>
    </message>
    <message>
        <source>播放音量</source>
        <translation>Song volume</translation>
    </message>
    <message>
        <source>伴奏音量</source>
        <translation>Accompaniment volume</translation>
    </message>
    <message>
        <source>弹奏音量</source>
        <translation>Keyboard volume</translation>
    </message>
    <message>
        <source>伴奏速度</source>
        <translation>Accompaniment tempo</translation>
    </message>
    <message>
        <source>伴奏音调</source>
        <translation>Accompaniment pitch</translation>
    </message>
    <message>
        <source>伴奏控制器</source>
        <translation>Accompaniment controller</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>虚拟键盘</source>
        <translation>Virtual keyboard</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>放大，缩小</source>
        <translation>Enlarge, shrink</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
