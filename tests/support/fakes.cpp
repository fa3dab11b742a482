/*
 * Builds the program's window on test services, then reads and works it as a test needs: label
 * texts, bead positions, real mouse clicks, or digits set directly in the model. Messages and
 * questions are recorded and answered from a prepared list, so no dialog waits for a user.
 * runTests creates the application object that a Harness needs before it can build widgets. The
 * memory readings come from /proc and stand apart from the window.
 */
#include "support/fakes.h"

#include "support/rodtables.h"

#include "app/startup.h"
#include "common/twips.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace tovrin::test {

void RecordingMessages::exclaim(QWidget*, const QString& text, const QString& title) {
    shown.append({text, title});
}

std::optional<QString> RecordingMessages::askLine(QWidget*, const QString& title, const QString&,
                                                  const QString&) {
    // The title is recorded even when no answer is left. Answers are used up from the front, one
    // for each question.
    asked << title;
    if (answers.isEmpty())
        return std::nullopt;
    return answers.takeFirst();
}

Harness::Harness(const app::StoredSettings& stored, bool show, sound::ClickPlayer* realPlayer) {
    // Set before the window is built, so that building it already finds the stored values.
    settings.stored = stored;
    window = app::buildWindow(app::Services{settings, messages, realPlayer ? *realPlayer : media});
    if (show) {
        window->show();
        window->activateWindow();
        // A window that stays inactive only gives a warning, and the test goes on.
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the test window did not become active");
    }
}

Harness::~Harness() = default;

frame::CountingFrame& Harness::frame() const {
    return window->frame();
}

QString Harness::digits() const {
    QString out;
    for (int rod = 0; rod < frame::kRodCount; ++rod)
        out += frame().lblO(rod).text();
    return out;
}

QRect Harness::bead(frame::Row row, int rod) const {
    const frame::FrameView& view = frame().view();
    // Moved by the view's position into its parent's coordinates; click() leaves this out because
    // its event goes to the view itself.
    return view.beadRect({row, rod}).translated(view.pos());
}

QList<float> Harness::tops(int rod) const {
    QList<float> out;
    for (frame::Row r : kTopsOrder)
        out << static_cast<float>(bead(r, rod).top() * kTwipsPerPixel);
    return out;
}

void Harness::click(frame::Row row, int rod) const {
    const frame::FrameView& view = frame().view();
    QTest::mouseClick(const_cast<frame::FrameView*>(&view), Qt::LeftButton, {},
                      view.beadRect({row, rod}).center());
}

void Harness::setRods(const QString& digits) const {
    frame::FrameModel& model = frame().model();
    // Sound is off while the rods are set, then returns to what it was, so the setup adds no
    // clicks of its own. Rods beyond the end of `digits` are left alone.
    const bool was = model.sounds();
    model.setSound(false);
    for (int rod = 0; rod < digits.size(); ++rod)
        model.SetRodDigit(rod, digits[rod].digitValue());
    model.setSound(was);
}

long statusKb(const QString& pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    return 0;
}

long rssKb() {
    return statusKb(QStringLiteral("self"), "VmRSS");
}

int runTests(int argc, char** argv, QObject& tests) {
    QApplication application(argc, argv);
    app::prepareApplication();
    return QTest::qExec(&tests, argc, argv);
}

} // namespace tovrin::test
