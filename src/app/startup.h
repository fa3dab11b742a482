#pragma once
// What the program sets up around its window: style, fonts, the real
// settings store, message box and sound.

#include "app/frmtovrin.h"
#include "app/settingsstore.h"
#include "entry/messagebox.h"

#include <functional>
#include <memory>

namespace tovrin::sound {
class ServerPlayer;
}

namespace tovrin::app {

// The whole program: builds the window, shows it and runs until it closes.
// `shown`, when given, is called with the window right after it is shown.
int runProgram(int argc, char* argv[], const std::function<void(QWidget&)>& shown = {});

// The fixed style, the font substitutes that the layout's fonts need, and
// the user's language.
void prepareApplication();

// The window, built as the program builds it.
std::unique_ptr<frmTovrin> buildWindow(Services services);

// Makes SIGTERM, SIGHUP and SIGINT close the window in order, as its close
// box does, so that a desktop logging out still saves the settings. Call
// early; the window given later receives the close.
void closeOnTerminationSignals();
void routeTerminationSignalsTo(QWidget& window);

// The services of a real run.
class RealServices {
public:
    RealServices();
    ~RealServices();
    Services services();
    sound::ServerPlayer& player() { return *player_; }

private:
    IniSettingsStore settings_;
    entry::QtMessageBox messages_;
    std::unique_ptr<sound::ServerPlayer> player_;
};

// Right after the window's first frame is out, and only while Sound is on,
// has the player connect to the sound server and store the click there, so
// that the first click is as prompt as any later one.
void prepareSoundAfterFirstFrame(frmTovrin& window, sound::ServerPlayer& player);

} // namespace tovrin::app
