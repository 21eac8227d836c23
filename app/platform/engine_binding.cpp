/*
 * Loads the engine library with dlopen and fills an EngineBinding from its exported symbols. load
 * releases any earlier handle first, so an EngineLibrary holds at most one library at a time. bind
 * needs a loaded handle and all three required entry points before it writes anything. The five
 * optional device and input functions are then stored as found, null when absent. release closes
 * the handle, and the destructor calls it.
 */
#include "engine_binding.h"

#include <dlfcn.h>

EngineLibrary::~EngineLibrary() {
    release();
}

bool EngineLibrary::load(const QString &path) {
    release();
    // RTLD_NOW resolves every symbol here, so a library with unresolved dependencies fails to load
    // rather than failing at its first call; RTLD_LOCAL keeps its symbols out of the global
    // namespace.
    handle_ = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    return handle_ != nullptr;
}

bool EngineLibrary::bind(EngineBinding &binding) const {
    if (handle_ == nullptr) return false;
    auto control = reinterpret_cast<EngineBinding::ControlFn>(dlsym(handle_, "ControlMidiDrv"));
    auto send1 = reinterpret_cast<EngineBinding::SendFn>(dlsym(handle_, "sME1"));
    auto send5 = reinterpret_cast<EngineBinding::SendFn>(dlsym(handle_, "sME5"));
    // Checked before any field is written, so a failed bind leaves the binding as it was.
    if (!control || !send1 || !send5) return false;
    binding.controlMidiDrv = control;
    binding.sME1 = send1;
    binding.sME5 = send5;
    // Optional entries overwrite whatever the binding held, with null when the library lacks them.
    binding.outputDeviceCount =
        reinterpret_cast<EngineBinding::DeviceCountFn>(dlsym(handle_, "nwOutputDeviceCount"));
    binding.outputDeviceCaps =
        reinterpret_cast<EngineBinding::DeviceCapsFn>(dlsym(handle_, "nwOutputDeviceCaps"));
    binding.selectMidiInput =
        reinterpret_cast<EngineBinding::SelectInputFn>(dlsym(handle_, "nwSelectMidiInput"));
    binding.midiInputSourceCount =
        reinterpret_cast<EngineBinding::InputCountFn>(dlsym(handle_, "nwMidiInputSourceCount"));
    binding.midiInputSourceName =
        reinterpret_cast<EngineBinding::InputNameFn>(dlsym(handle_, "nwMidiInputSourceName"));
    return true;
}

void EngineLibrary::release() {
    if (handle_ != nullptr) dlclose(handle_);
    handle_ = nullptr;
}
