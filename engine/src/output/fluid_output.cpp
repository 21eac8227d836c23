// The built-in synthesizer: FluidSynth with a General MIDI SoundFont, played by the device of
// synth_device.h. The synthesizer is made once per process and kept across closing and reopening;
// closing the device silences and resets it. Its audio output and
// its SoundFont (which takes the better part of a second to load) start beside the program, so a
// missing or slow sound server never holds the window; what fails is kept to be told to the user once,
// and tried again the next time the device is opened.
//
// The sound server's driver calls the program's own audio path (synth_audio.h) rather than the
// synthesizer directly, so silence costs nothing and nothing clips. A keeper thread watches that the
// stream is served; when it stops (the server went away, the stream was killed) the synthesizer goes on
// without it (every sound cut, later messages played into nothing, so its programs, controllers and
// volume stay as they are) and a new stream is tried about once a second.
#include <fluidsynth.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "output.h"
#include "preset_keeper.h"
#include "pulse_stream.h"
#include "synth_audio.h"
#include "synth_device.h"

namespace nw::output {
namespace {

constexpr int kPolyphony = 256;
// How long opening waits for the audio output to start; a slower one comes up behind the open device.
constexpr auto kAudioStartWait = std::chrono::milliseconds(200);
constexpr double kSampleRate = 48000.0;
constexpr int kPeriodFrames = 128;
constexpr int kPeriods = 2;
// A stream not served for this long is gone: a working one is called every few milliseconds, and one
// that misses even 100 ms is heard to break up.
constexpr auto kStreamStall = std::chrono::milliseconds(300);
// A new stream's first writes may wait on the server while it settles the stream's latency: it is
// given longer, until it has played its first quarter of a second.
constexpr auto kNewStreamStall = std::chrono::seconds(3);
constexpr uint64_t kSettledFrames = uint64_t(kSampleRate / 4);
constexpr auto kRetryEvery = std::chrono::seconds(1);
// A stream asking for more than twice real time (beyond a start's first fill) is not being played.
constexpr double kRacing = 2.0;
constexpr double kRacingSlack = 8192.0;
// How often the keeper looks at the stream, and (while it is gone) plays into nothing.
constexpr auto kWatchEvery = std::chrono::milliseconds(100);
constexpr auto kStandInEvery = std::chrono::milliseconds(20);
constexpr int kStandInBlock = 128;

constexpr const char *kNoAudio = "不能启动声音输出，请检查声音服务是否正在运行!";
constexpr const char *kBadSoundFont = "不能加载音色库文件，请检查文件是否正确: ";

bool fileExists(const std::string &path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A SoundFont is a RIFF form of type "sfbk"; anything else is refused before the long load starts.
bool looksLikeSoundFont(const std::string &path) {
    if (!fileExists(path)) return false;
    char head[12] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(head, sizeof head) && std::memcmp(head, "RIFF", 4) == 0 &&
           std::memcmp(head + 8, "sfbk", 4) == 0;
}

void quietLog(int, const char *, void *) {}

// Until the program sets the volume, the synthesizer plays at the program's default.
constexpr uint32_t kInitialVolume = 45000;

// One sound output: the program's own PulseAudio stream, or one of FluidSynth's drivers.
struct Output {
    std::unique_ptr<PulseStream> pulse;
    std::unique_ptr<fluid_audio_driver_t, void (*)(fluid_audio_driver_t *)> fluid{nullptr,
                                                                                  delete_fluid_audio_driver};
    bool running() const { return pulse || fluid; }
};

class Synth final : public SharedSynth {
  public:
    ~Synth() {
        if (audioStarter_.joinable()) audioStarter_.join();
        if (fontLoader_.joinable()) fontLoader_.join();
        {
            std::lock_guard<std::mutex> guard(mutex_);
            stopping_ = true;
            keeperWake_.notify_all();
        }
        if (keeper_.joinable()) keeper_.join();
        output_ = {};
        presets_.reset();
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    // Makes the synthesizer and (again, when they failed before) starts its audio output and its
    // SoundFont, waiting a moment at most. Call it without the engine lock.
    void prepare() {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!create()) return;
        startAudio(lock);
        loadSoundFont();
    }

    // The synthesizer takes messages: there is a SoundFont to play and the audio has not failed.
    bool canPlay() {
        std::lock_guard<std::mutex> guard(mutex_);
        return synth_ && audio_ != Stage::Failed && !soundFontPath().empty();
    }

    bool prepared() {
        std::lock_guard<std::mutex> guard(mutex_);
        return synth_ != nullptr;
    }

    std::string takeFailure() {
        std::lock_guard<std::mutex> guard(mutex_);
        std::string failure;
        failure.swap(untold_);
        if (!failure.empty()) told_ = failure;
        return failure;
    }

    void settle() {
        std::unique_lock<std::mutex> lock(mutex_);
        settled_.wait(lock, [this] { return audio_ != Stage::Busy && font_ != Stage::Busy; });
    }

    fluid_synth_t *synth() const override { return synth_; }
    SynthAudio &audioPath() override { return *path_; }
    PresetKeeper &presets() override { return *presets_; }
    uint32_t takeChange() override { return change_.exchange(0); }

  private:
    enum class Stage { Idle, Busy, Done, Failed };

    bool create() {
        if (synth_) return true;
        if (soundFontPath().empty()) {
            std::fprintf(stderr, "notewire: no General MIDI SoundFont found (set NOTEWIRE_SOUNDFONT)\n");
            return false;
        }
        // Drivers that are not there complain loudly, and so does a failed load; only the outcome
        // matters, and that is told by the engine.
        for (int level = 0; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, quietLog, nullptr);
        settings_ = new_fluid_settings();
        fluid_settings_setint(settings_, "synth.polyphony", kPolyphony);
        fluid_settings_setnum(settings_, "synth.gain", gainForVolume(kInitialVolume));
        fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
        // Small periods so a key sounds within a few milliseconds.
        fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
        fluid_settings_setint(settings_, "audio.periods", kPeriods);
        fluid_settings_setint(settings_, "audio.pulseaudio.adjust-latency", 0);
        // Only the samples of the presets in use are held in memory (preset_keeper.h).
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_, "synth.midi-channels", SynthPlayer::kSynthChannels);
        synth_ = new_fluid_synth(settings_);
        if (!synth_) return false;
        path_ = std::make_unique<SynthAudio>(synth_, float(kSampleRate));
        presets_ = std::make_unique<PresetKeeper>(synth_);
        return true;
    }

    // A failure not told yet, unless it is the one told last (the same failure is told once).
    void keepFailure(const std::string &failure) {
        std::fprintf(stderr, "notewire: %s\n", failure.c_str());
        if (failure != told_) untold_ = failure;
    }

    void startAudio(std::unique_lock<std::mutex> &lock) {
        if (audio_ == Stage::Busy || audio_ == Stage::Done) return;
        if (audioStarter_.joinable()) audioStarter_.join();  // it has finished: the stage is not Busy
        audio_ = Stage::Busy;
        tellLateAudioFailure_ = false;
        std::string driverName = "";
        if (const char *chosen = std::getenv("NOTEWIRE_AUDIO_DRIVER")) driverName = chosen;
        audioDriverName_ = driverName;
        std::string fileName = "";
        if (const char *file = std::getenv("NOTEWIRE_AUDIO_FILE")) fileName = file;
        audioStarter_ = std::thread([this, driverName, fileName] {
            Output output = openOutput(driverName, fileName);
            std::lock_guard<std::mutex> guard(mutex_);
            const bool started = output.running();
            output_ = std::move(output);
            audio_ = started ? Stage::Done : Stage::Failed;
            if (started) told_.clear();
            if (started && usesAudioPath(driverName) && !keeper_.joinable())
                keeper_ = std::thread([this] { keep(); });
            // A failure within the wait fails the open, which the engine tells as a device failure.
            if (!started && tellLateAudioFailure_) keepFailure(kNoAudio);
            settled_.notify_all();
        });
        if (!settled_.wait_for(lock, kAudioStartWait, [this] { return audio_ != Stage::Busy; }))
            tellLateAudioFailure_ = true;
    }

    // The file driver renders the synthesizer itself (it takes no audio path); every sound server's
    // driver plays through the program's audio path.
    static bool usesAudioPath(const std::string &driver) { return driver != "file"; }

    // Runs on the starter thread, later on the keeper; the settings are touched by no one else meanwhile.
    // PulseAudio (and PipeWire through its PulseAudio service) is the program's own stream, which can
    // rest; the others are FluidSynth's drivers calling the audio path.
    Output openOutput(const std::string &chosen, const std::string &file) {
        if (!file.empty()) fluid_settings_setstr(settings_, "audio.file.name", file.c_str());
        auto tryDriver = [this](const std::string &name) {
            Output output;
            if (name == "pulseaudio") {
                output.pulse = PulseStream::open(*path_, kPeriodFrames);
                return output;
            }
            fluid_settings_setstr(settings_, "audio.driver", name.c_str());
            output.fluid.reset(usesAudioPath(name)
                                   ? new_fluid_audio_driver2(settings_, SynthAudio::callback, path_.get())
                                   : new_fluid_audio_driver(settings_, synth_));
            return output;
        };
        if (!chosen.empty()) return tryDriver(chosen);
        for (const char *name : {"pipewire", "pulseaudio", "alsa"})
            if (Output output = tryDriver(name); output.running()) return output;
        return {};
    }

    // Watches the stream while the synthesizer lives. The engine never waits for any of this: the
    // engine's messages go to the synthesizer, which takes them with or without a stream.
    void keep() {
        using Clock = std::chrono::steady_clock;
        std::unique_lock<std::mutex> lock(mutex_);
        const std::string chosen = audioDriverName_;
        uint64_t framesSeen = path_->frames(), streamFrom = framesSeen;
        Clock::time_point lastServed = Clock::now(), lastLook = lastServed, standInFrom{}, nextTry{};
        bool lost = false;
        while (!stopping_) {
            keeperWake_.wait_for(lock, lost ? kStandInEvery : kWatchEvery, [this] { return stopping_; });
            if (stopping_) break;
            const Clock::time_point now = Clock::now();
            if (!lost) {
                // The program's own stream tells when it fails; FluidSynth's drivers are watched.
                const bool failed = output_.pulse && output_.pulse->failed();
                const uint64_t frames = path_->frames();
                const double looked = std::chrono::duration<double>(now - lastLook).count();
                const bool races = !output_.pulse && double(frames - framesSeen) >
                                                         kRacing * looked * kSampleRate + kRacingSlack;
                lastLook = now;
                // A SoundFont load holds the synthesizer, and with it the stream, for a moment.
                if (!failed && !races && (output_.pulse || frames != framesSeen || font_ == Stage::Busy)) {
                    framesSeen = frames;
                    lastServed = now;
                    continue;
                }
                const bool settled = frames - streamFrom >= kSettledFrames;
                if (!failed && !races && now - lastServed < (settled ? kStreamStall : kNewStreamStall))
                    continue;
                // A stream that failed or that the server stopped serving is replaced at once. That is
                // all it takes when only the stream went (killed by the user or the server), and the
                // user, who heard a moment's gap, is not troubled with it.
                Output dead = std::move(output_);
                lock.unlock();
                dead = {};
                Output replaced = openOutput(chosen, "");
                lock.lock();
                if (replaced.running()) {
                    output_ = std::move(replaced);
                    framesSeen = streamFrom = path_->frames();
                    lastServed = lastLook = Clock::now();
                    continue;
                }
                lost = true;
                lock.unlock();
                // What sounded when the output went is cut: notes held across the gap do not come back.
                fluid_synth_all_sounds_off(synth_, -1);
                path_->wake();
                lock.lock();
                std::fprintf(stderr, "notewire: the sound output was lost; trying again every second\n");
                change_ = NW_OUTPUT_LOST;
                standInFrom = now;
                nextTry = now + kRetryEvery;
                continue;
            }
            standIn(std::chrono::duration<double>(now - standInFrom).count());
            standInFrom = now;
            if (now < nextTry) continue;
            nextTry = now + kRetryEvery;
            lock.unlock();
            Output output = openOutput(chosen, "");
            lock.lock();
            if (!output.running()) continue;
            output_ = std::move(output);
            lost = false;
            framesSeen = streamFrom = path_->frames();
            lastServed = lastLook = Clock::now();
            std::fprintf(stderr, "notewire: the sound output is back\n");
            change_ = NW_OUTPUT_BACK;
        }
    }

    // While there is no stream the synthesizer still runs in time, into nothing: what the engine sends
    // meanwhile is played and ends as it would, and FluidSynth's queue of voice events never fills.
    void standIn(double seconds) {
        long frames = long(seconds * kSampleRate);
        float *out[2] = {standInLeft_, standInRight_};
        for (; frames > 0; frames -= kStandInBlock)
            path_->render(kStandInBlock, 2, out);
    }

    // Loads the SoundFont when it failed before or another one has been chosen since.
    void loadSoundFont() {
        const std::string font = soundFontPath();
        if (font_ == Stage::Busy || (font_ == Stage::Done && font == fontPath_)) return;
        if (!looksLikeSoundFont(font)) {
            font_ = Stage::Failed;
            keepFailure(kBadSoundFont + font);
            return;
        }
        if (fontLoader_.joinable()) fontLoader_.join();
        font_ = Stage::Busy;
        // Notes played before the SoundFont is in are silent.
        fontLoader_ = std::thread([this, font, previous = fontId_] {
            const int id = fluid_synth_sfload(synth_, font.c_str(), 1);
            if (id != FLUID_FAILED && previous != FLUID_FAILED) {
                std::lock_guard<std::mutex> gate(presets_->gate());
                fluid_synth_sfunload(synth_, previous, 1);
            }
            if (id != FLUID_FAILED) presets_->fontLoaded(id);
            path_->wake();  // the load resets every channel's program
            std::lock_guard<std::mutex> guard(mutex_);
            font_ = id != FLUID_FAILED ? Stage::Done : Stage::Failed;
            if (id != FLUID_FAILED) {
                fontId_ = id;
                fontPath_ = font;
                told_.clear();
            } else {
                keepFailure(kBadSoundFont + font);
            }
            settled_.notify_all();
        });
    }

  public:
    bool soundFontLoaded() {
        std::lock_guard<std::mutex> guard(mutex_);
        return font_ == Stage::Done;
    }

  private:
    std::mutex mutex_;
    std::condition_variable settled_;
    std::thread audioStarter_;
    std::thread fontLoader_;
    Stage audio_ = Stage::Idle;
    Stage font_ = Stage::Idle;
    std::string fontPath_;  // the SoundFont in the synthesizer
    int fontId_ = FLUID_FAILED;
    bool tellLateAudioFailure_ = false;
    std::string untold_;  // a failure the user has not been told of yet
    std::string told_;    // the failure told last, not told again until something succeeds
    fluid_settings_t *settings_ = nullptr;
    fluid_synth_t *synth_ = nullptr;
    Output output_;
    std::unique_ptr<SynthAudio> path_;  // what the driver calls each period
    std::unique_ptr<PresetKeeper> presets_;
    std::string audioDriverName_;  // as NOTEWIRE_AUDIO_DRIVER chose it, or "" for the first that works
    std::thread keeper_;
    std::condition_variable keeperWake_;
    bool stopping_ = false;
    std::atomic<uint32_t> change_{0};
    float standInLeft_[kStandInBlock] = {};
    float standInRight_[kStandInBlock] = {};
};

// Shared so that a device still open at process exit keeps the synthesizer alive until it closes.
std::shared_ptr<Synth> theSynth() {
    static std::shared_ptr<Synth> synth = std::make_shared<Synth>();
    return synth;
}

}  // namespace

std::string soundFontPath() {
    if (const char *env = std::getenv("NOTEWIRE_SOUNDFONT"); env && fileExists(env)) return env;
    for (const char *path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (fileExists(path)) return path;
    return {};
}

bool synthAvailable() {
    return !soundFontPath().empty();
}

int32_t synthPolyphony() {
    return kPolyphony;
}

void prepareSynth() {
    theSynth()->prepare();
}

std::string takeSynthFailure() {
    return theSynth()->takeFailure();
}

void settleSynth() {
    theSynth()->settle();
}

bool synthSoundFontLoaded() {
    return theSynth()->soundFontLoaded();
}

void settleSynthPresets() {
    if (theSynth()->prepared()) theSynth()->presets().settle();
}

ProgramSet synthPresetsInMemory() {
    return theSynth()->prepared() ? theSynth()->presets().pinned() : ProgramSet{};
}

std::unique_ptr<Device> openSynth() {
    auto synth = theSynth();
    if (!synth->prepared()) synth->prepare();  // opened without being prepared first
    if (!synth->canPlay()) return nullptr;
    return std::make_unique<SynthDevice>(std::move(synth));
}

}  // namespace nw::output
