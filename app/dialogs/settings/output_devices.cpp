/*
 * Lists the engine's output devices as combo rows and describes a single device. Row 0 is the
 * mapper row and device id n sits at row n + 1. Each device name passes through the engine's text
 * translation.
 */
#include "output_devices.h"

#include "engine_binding.h"
#include "engine_texts.h"
#include "ui_text.h"

namespace OutputDevices {

QStringList rows(const EngineBinding &engine) {
    QStringList list{kMapperRow};
    // Without both engine entry points the list holds only the mapper row.
    if (!engine.outputDeviceCount || !engine.outputDeviceCaps) return list;
    const int count = engine.outputDeviceCount();
    for (int id = 0; id < count; ++id) {
        Info device;
        // A device that vanished between the count and the query keeps its row, so rows stay ids + 1.
        list << (info(engine, id, device) ? device.name : QString());
    }
    return list;
}

bool info(const EngineBinding &engine, int deviceId, Info &out) {
    if (!engine.outputDeviceCaps) return false;
    NwDeviceCaps caps{};
    // Any result other than 1 counts as failure and leaves `out` untouched.
    if (engine.outputDeviceCaps(deviceId, &caps) != 1) return false;
    // Terminates the name even when the engine filled the whole buffer.
    caps.name[sizeof caps.name - 1] = '\0';
    out.name = EngineTexts::translate(caps.name);
    out.technology = caps.technology;
    out.voices = caps.voices;
    out.notes = caps.notes;
    return true;
}

QString technologyText(int technology) {
    switch (technology) {
        case 1:
            return UiText::tr("MIDI硬件端口");
        case 2:
            return UiText::tr("音序器");
        case 3:
            return UiText::tr("波表子合成器");
        case 4:
            return UiText::tr("FM合成器");
        case 5:
            return QStringLiteral("Microsoft Midi Mapper");
        default:
            return UiText::tr("这是一个错误的设备");
    }
}

}  // namespace OutputDevices
