#include "support/fakes.h"

#include "support/rodtables.h"

#include "app/startup.h"
#include "frame/countingframe.h"
#include "frame/frameparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace tovrin::test {

QString MemorySettings::ReadSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& fallback) {
    calls << QStringLiteral("read %1/%2").arg(section, key);
    return values.value(application + QLatin1Char('/') + section + QLatin1Char('/') + key,
                        fallback);
}

void MemorySettings::WriteSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& value) {
    calls << QStringLiteral("write %1/%2=%3").arg(section, key, value);
    values[application + QLatin1Char('/') + section + QLatin1Char('/') + key] = value;
}

void RecordingMessages::exclaim(QWidget*, const QString& text, const QString& title) {
    shown.append({text, title});
}

Harness::Harness(const QMap<QString, QString>& stored, bool show, sound::ClickPlayer* realPlayer) {
    for (auto it = stored.begin(); it != stored.end(); ++it)
        settings.values[QStringLiteral("Tovrin/") + it.key()] = it.value();
    window = app::buildWindow(app::Services{settings, messages, realPlayer ? *realPlayer : media});
    if (show) {
        window->show();
        window->activateWindow();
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

QList<float> Harness::tops(int rod) const {
    QList<float> out;
    for (frame::Row r : kTopsOrder)
        out << frame().bead(r, rod).Top();
    return out;
}

void Harness::click(frame::Row row, int rod) const {
    const frame::FrameView& view = frame().view();
    QTest::mouseClick(const_cast<frame::FrameView*>(&view), Qt::LeftButton, {},
                      view.beadRect(frame().bead(row, rod)).center());
}

void Harness::setRods(const QString& digits) const {
    const bool was = window->chkSound().isChecked();
    window->chkSound().setChecked(false);
    for (int rod = 0; rod < digits.size(); ++rod)
        frame().SetRodDigit(static_cast<std::int16_t>(rod),
                            static_cast<std::int16_t>(digits[rod].digitValue()));
    window->chkSound().setChecked(was);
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
