#pragma once
// Live playing and the program's dialogs as tests that build a bare program need them: the keyboard
// state is a test's own model, and what the program asks of the rest is recorded.
#include <QFile>
#include <QString>
#include <vector>

#include "key_file.h"
#include "live_playing.h"
#include "performance.h"
#include "program_dialogs.h"
#include "sliders.h"

namespace piano::test {

class ModelLivePlaying : public LivePlaying {
  public:
    explicit ModelLivePlaying(Performance &model) : model_(model) {}

    void loadKeyboardState(const QString &path) override { LoadKeyboardState(model_.state, local(path)); }
    bool saveKeyboardState(const QString &path) const override {
        keyStatesSaved.push_back(path);
        return SaveKeyboardState(model_.state, local(path));
    }
    void restoreButtons(const ButtonSettings &stored) override { RestoreButtonSettings(model_, stored); }
    void restoreSliders(const SliderThumbs &stored) override { model_.sliders.thumb = stored; }
    LiveSettings liveSettings() const override { return CurrentLiveSettings(model_); }
    int songVelocityScale() const override {
        return SliderValuesFor(model_.layout, model_.sliders.thumb).songVelocity;
    }
    KeyboardState &keyboardState() override { return model_.state; }
    void showBeat(int) override {}
    void scaleKeyboardTables(bool) override {}
    void timerTick(bool) override {}
    bool keyEvent(QKeyEvent *) override { return false; }
    void silence() override {}
    void resendControllers() override {}

    mutable std::vector<QString> keyStatesSaved;  // the paths, in order

  private:
    static std::string local(const QString &path) { return QFile::encodeName(path).toStdString(); }
    Performance &model_;
};

// For a bare program whose tests open their dialogs themselves: it opens none.
class NoProgramDialogs : public ProgramDialogs {
  public:
    void openSettings(int) override {}
    void openFunction(int, bool) override {}
    void timerTick() override {}
    bool moveChannelKnob(int, int) override { return false; }
};

}  // namespace piano::test
