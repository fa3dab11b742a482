// Start-up probes: the program as it starts for a user, and an empty Qt
// Widgets window as the floor, each closing itself in order right after its
// first frame is painted. bench_startup times them; first_frame_instructions
// counts the instructions up to firstFrameDone(), the moment the first
// frame is out.

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifndef TOVRIN_EMPTY_WINDOW
#include "app/startup.h"
#endif

// The first frame has been painted and handed to the window system. Not
// inlined, so that callgrind can dump its counts when it is entered.
extern "C" __attribute__((noinline)) void firstFrameDone() {
    asm volatile("" ::: "memory");
}

namespace {

// Tells the bench, through the descriptor it names in TOVRIN_PROBE_FD, when
// the first frame was out (monotonic clock, ns) and the peak memory then.
void reportFirstFrame() {
    const char* fd = std::getenv("TOVRIN_PROBE_FD");
    if (!fd)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long peakKb = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1)
                break;
        std::fclose(status);
    }
    if (FILE* out = fdopen(std::atoi(fd), "w")) {
        std::fprintf(out, "%lld %ld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, peakKb);
        std::fclose(out);
    }
}

} // namespace

namespace {

// Closes a window, as its close box would, once it has painted.
class CloseAfterFirstPaint final : public QObject {
public:
    explicit CloseAfterFirstPaint(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            // Runs once the paint and the flush that follows it are done.
            QTimer::singleShot(0, &window_, [this] {
                firstFrameDone();
                reportFirstFrame();
                // For profiling the start-up alone (perf, strace).
                if (std::getenv("TOVRIN_PROBE_EXIT_AT_FIRST_FRAME"))
                    std::_Exit(0);
                clickThenClose();
            });
        }
        return false;
    }

private:
    // With TOVRIN_PROBE_CLICKS=n, a run with sound: n bead presses by key,
    // 150 ms apart, as a user counts, then the close 500 ms after the last.
    void clickThenClose() {
        const int clicks = std::atoi(qgetenv("TOVRIN_PROBE_CLICKS").constData());
        if (clicks <= 0) {
            window_.close();
            return;
        }
        auto* frame = window_.findChild<QWidget*>(QStringLiteral("fraBeads"));
        for (int i = 0; frame && i < clicks; ++i)
            QTimer::singleShot(150 * (i + 1), frame, [frame] {
                for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    QCoreApplication::sendEvent(frame, &key);
                }
            });
        QTimer::singleShot(150 * clicks + 500, &window_, &QWidget::close);
    }

    QWidget& window_;
    bool armed_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
#ifdef TOVRIN_EMPTY_WINDOW
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(806, 355);
    window.setWindowTitle(QStringLiteral("empty"));
#ifdef TOVRIN_ONE_LABEL
    // The same window showing one line of text, which starts the fonts.
    auto* label = new QLabel(QStringLiteral("0"), &window);
    label->move(20, 20);
#endif
    new CloseAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
#else
    return tovrin::app::runProgram(argc, argv,
                                   [](QWidget& window) { new CloseAfterFirstPaint(window); });
#endif
}
