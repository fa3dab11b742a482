// Start-up probes: the program as it starts for a user, and an empty Qt
// Widgets window as the floor, each closing itself in order right after its
// first frame is painted. bench_startup times them.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#ifndef TOVRIN_EMPTY_WINDOW
#include "app/startup.h"
#endif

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
            QTimer::singleShot(0, &window_, &QWidget::close);
        }
        return false;
    }

private:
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
