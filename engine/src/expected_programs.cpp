// The programs a loaded song or pattern will select, so that the device has their presets ready before
// the first note that plays them.
#include "engine.h"

namespace nw {

output::ProgramSet songPrograms(const EngineEvent *records, uint32_t count) {
    output::ProgramSet programs;
    for (uint32_t i = 0; i < count; ++i)
        if ((records[i].status & 0xF0) == 0xC0)
            programs.addChange(records[i].status & 0x0F, records[i].data1);
    return programs;
}

output::ProgramSet patternPrograms(const EngineEvent *records, uint32_t count, uint8_t channel) {
    output::ProgramSet programs;
    for (uint32_t i = 0; i < count; ++i)
        if ((records[i].status & 0xF0) == 0xC0) programs.addChange(channel, records[i].data1);
    return programs;
}

}  // namespace nw
