#include "app/startup.h"

#include "sound/clicksound.h"
#include "sound/serverdriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tovrin::app {

namespace {

QString programFolder() {
    return QCoreApplication::applicationDirPath();
}

// Runs a task once, a while after the first paint of a window, when the
// window is up and the user has hardly had time to click.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, int delayMs, std::function<void()> task)
        : QObject(&window), delayMs_(delayMs), task_(std::move(task)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(delayMs_, this, [this] {
                task_();
                deleteLater();
            });
        }
        return false;
    }

private:
    int delayMs_;
    std::function<void()> task_;
};

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void closeOnTerminationSignals() {
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &action, nullptr);
}

void routeTerminationSignalsTo(QWidget& window) {
    if (signalPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char drain[16];
        while (::read(signalPipe[0], drain, sizeof drain) > 0) {
        }
        window.close();
    });
}

int runProgram(int argc, char* argv[], const std::function<void(QWidget&)>& shown) {
    closeOnTerminationSignals();
    QApplication application(argc, argv);
    prepareApplication();
    RealServices services;
    frmTovrin window(services.services());
    services.prepareSoundAfterFirstFrame(window);
    routeTerminationSignalsTo(window);
    window.show();
    if (shown)
        shown(window);
    return QApplication::exec();
}

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Tovrin"));
    // The desktop entry's name: on Wayland it is the window's app id, by
    // which docks find the launcher and the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tovrin.Tovrin"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The layout names fonts that a Linux desktop rarely has; these stand in
    // for them with the same metrics where there is a metric twin.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

RealServices::RealServices()
    : settings_(IniSettingsStore::userConfigFolder()),
      media_(std::make_unique<sound::ServerDriver>(
          sound::ServerDriver::Options{programFolder().toStdString()})) {}

RealServices::~RealServices() = default;

Services RealServices::services() {
    return {settings_, messages_, *media_, &programFolder};
}

void RealServices::prepareSoundAfterFirstFrame(frmTovrin& window) {
    // Loading the sound libraries takes a few tens of milliseconds on a
    // worker thread; it waits until the first frames are out. A click before
    // then starts it at once and is still heard.
    constexpr int kDelayMs = 750;
    new AfterFirstPaint(window, kDelayMs, [this, &window] {
        if (window.chkSound().isChecked())
            media_->prepare(sound::ClickSound::clickPath(programFolder()));
    });
}

} // namespace tovrin::app
