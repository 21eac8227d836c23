/*
 * Records the test sound server's sink into a file and measures it: the constructor forks a parec
 * or pw-record child whose standard output is that file, started() reports once bytes arrive,
 * samples() rereads the whole file on each call, and stop(), also run by the destructor,
 * interrupts and reaps the child.
 */
#include "monitor_recording.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace nwtest {

Level measure(const std::vector<int16_t> &samples) {
    Level level;
    int peak = 0;
    for (int16_t s : samples) {
        const int magnitude = std::abs(int(s));
        if (magnitude > peak) peak = magnitude;
        // Both 32767 and -32768 count, since the magnitude of -32768 is 32768.
        if (magnitude >= 32767) ++level.clippedSamples;
    }
    // A peak of 16384 gives about -6.0 dBFS; all-zero or empty input keeps -200.
    if (peak > 0) level.peakDbfs = 20.0 * std::log10(double(peak) / 32768.0);
    return level;
}

MonitorRecording::MonitorRecording(const std::string &file) : file_(file) {
    // Emptied before the recorder starts: what an earlier take left there is not this one's start.
    close(open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    pid_ = fork();
    if (pid_ == 0) {
        const int out = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        // Small fragments, so what is played reaches the file while the test still records.
        if (pipeWire)
            execlp("pw-record", "pw-record", "-P", "{ stream.capture.sink=true }", "--target", "out",
                   "--latency", "20ms", "--format", "s16", "--rate", "48000", "--channels", "2", "-",
                   nullptr);
        else
            execlp("parec", "parec", "-d", "out.monitor", "--raw", "--format=s16le", "--rate=48000",
                   "--channels=2", "--latency-msec=20", nullptr);
        // Reached only when exec fails.
        _exit(127);
    }
}

MonitorRecording::~MonitorRecording() {
    stop();
}

std::vector<int16_t> MonitorRecording::samples() const {
    std::ifstream in(file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Two bytes per sample; an odd trailing byte is dropped.
    std::vector<int16_t> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return out;
}

bool MonitorRecording::started() const {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    return in && in.tellg() > 0;
}

void MonitorRecording::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGINT);
    // Reaping the recorder means its last writes are in the file before samples() reads it.
    waitpid(pid_, nullptr, 0);
    // A second stop(), or the destructor after it, then returns at once.
    pid_ = -1;
}

}  // namespace nwtest
