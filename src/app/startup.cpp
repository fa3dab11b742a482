#include "app/startup.h"

#include "app/language.h"
#include "frame/countingframe.h"
#include "sound/serverplayer.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tovrin::app {

namespace {

// One of the program's files: beside the program in its build folder, else
// where it is installed, `installed` being that folder relative to the
// program's (share/tovrin, or the library folder's tovrin, beside bin/).
std::string programFile(const QString& name, const char* installed) {
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(name);
    const QString there = QDir::cleanPath(folder.filePath(QLatin1String(installed) + '/' + name));
    return QFile::encodeName(QFileInfo::exists(beside) || !QFileInfo::exists(there) ? beside
                                                                                    : there)
        .toStdString();
}

// Runs a task once, as soon as the first frame of a window is out: after
// its first paint, once the event loop has flushed it.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> task)
        : QObject(&window), task_(std::move(task)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                task_();
                deleteLater();
            });
        }
        return false;
    }

private:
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
    const std::unique_ptr<frmTovrin> window = buildWindow(services.services());
    prepareSoundAfterFirstFrame(*window, services.player());
    routeTerminationSignalsTo(*window);
    window->show();
    if (shown)
        shown(*window);
    return QApplication::exec();
}

std::unique_ptr<frmTovrin> buildWindow(Services services) {
    return std::make_unique<frmTovrin>(std::move(services));
}

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("Tovrin"));
    // The desktop entry's name: on Wayland it is the window's app id, by
    // which docks find the launcher and the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tovrin.Tovrin"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    useLocale(QLocale());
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
      player_(std::make_unique<sound::ServerPlayer>(
          sound::pulseModule(
              programFile(QStringLiteral("libtovrin-pulse.so"), TOVRIN_MODULE_FROM_PROGRAM)),
          programFile(QStringLiteral("click2.wav"), TOVRIN_DATA_FROM_PROGRAM))) {}

RealServices::~RealServices() = default;

Services RealServices::services() {
    return {settings_, messages_, *player_};
}

void prepareSoundAfterFirstFrame(frmTovrin& window, sound::ServerPlayer& player) {
    // With Sound on, the player's worker loads the sound libraries, connects
    // and stores the click once the first frame is out, so the window never
    // waits for them. With Sound off nothing is loaded then: the first click
    // after Sound is turned on does it all on the worker and sounds when it
    // is done, as does a click that comes before the worker is ready.
    new AfterFirstPaint(window, [&player, &window] {
        if (window.frame().model().sounds())
            player.prepare();
    });
}

} // namespace tovrin::app
