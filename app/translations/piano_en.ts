<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Piano</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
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
        <source>没有发现一个事件，还没有录音不能存储</source>
        <translation>No event found: nothing has been recorded, so nothing can be saved</translation>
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
        <source>没有发现一个事件请检查是否录音,或录音为零!</source>
        <translation>No event found. Check that you recorded, or the recording is empty!</translation>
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
        <source>伴奏音色</source>
        <translation>Accompaniment voices</translation>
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
        <source>主音量</source>
        <translation>Master volume</translation>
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
</context>
<context>
    <name>UiText</name>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>下次启动时生效</source>
        <translation>Takes effect at the next start</translation>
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
        <source>进度轴LRD </source>
        <translation>Position LRD </translation>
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
        <source>没有使用</source>
        <translation>Unused</translation>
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
        <source>已经关闭</source>
        <translation>Closed</translation>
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
        <source>上一曲:</source>
        <translation>Previous:</translation>
    </message>
    <message>
        <source>下一曲:</source>
        <translation>Next:</translation>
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
        <source>开始录音...LD</source>
        <translation>Record...LD</translation>
    </message>
    <message>
        <source>终止演奏...LD</source>
        <translation>Stop...LD</translation>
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
        <source>控制面板LRM </source>
        <translation>Panel LRM </translation>
    </message>
    <message>
        <source>伴奏音色 LRDMU</source>
        <translation>Acc. voices LRDMU</translation>
    </message>
    <message>
        <source>关于我们...LRD</source>
        <translation>About us...LRD</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>显示屏</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>附属设置</source>
        <translation>Settings</translation>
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
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <source>控制控制器数值</source>
        <translation>The controller&apos;s value</translation>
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
<context>
    <name>UiText::UiText</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>没有录音</source>
        <translation>No recording</translation>
    </message>
</context>
</TS>
