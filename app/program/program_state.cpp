/*
 * Builds every path from two folders: written files and pictures under dataDir, help and
 * accompaniment folder under shippedDir.
 */
#include "program_state.h"

ProgramPaths ProgramPaths::under(const QString &shippedDir, const QString &dataDir) {
    ProgramPaths p;
    p.shippedDir = shippedDir;
    p.dataDir = dataDir;
    const QString d = dataDir + "/";
    p.settingsFile = d + "Piano";
    p.keyFile = d + "Key";
    p.songListFile = d + "Files";
    p.accompListFile = d + "TkbFile";
    p.functionBackground = d + "Back.bmp";
    p.settingsBackground = d + "Back1.bmp";
    p.helpPage = shippedDir + "/Help/PianoHlp.htm";
    p.accompFolder = shippedDir + QStringLiteral("/伴奏/");
    return p;
}
