#pragma once
// What the program sets up around its window: style, fonts, the real
// settings store, message box and sound.

#include "app/frmtovrin.h"
#include "app/settingsstore.h"
#include "entry/messagebox.h"
#include "sound/mmcontrol.h"

#include <memory>

namespace tovrin::app {

// The fixed style and the font substitutes that the layout's fonts need.
void prepareApplication();

// The services of a real run.
class RealServices {
public:
    RealServices();
    ~RealServices();
    Services services();

private:
    IniSettingsStore settings_;
    entry::QtMessageBox messages_;
    std::unique_ptr<sound::MediaDriver> media_;
};

} // namespace tovrin::app
