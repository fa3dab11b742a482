#pragma once
// Recording stand-ins for the program's side effects, and a window built
// on them, for tests that drive the real window.

#include "app/frmtovrin.h"
#include "app/settingsstore.h"
#include "entry/messagebox.h"
#include "frame/rodrules.h"
#include "sound/clicksound.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace tovrin::test {

// Settings in memory that record every load and save.
class MemorySettings final : public app::SettingsStore {
public:
    app::StoredSettings stored; // what a load gives, and what was saved last
    int loads = 0;
    QList<app::StoredSettings> saves; // in order

    app::StoredSettings load() override {
        ++loads;
        return stored;
    }
    void save(const app::StoredSettings& settings) override {
        saves << settings;
        stored = settings;
    }
};

// A message box that records what it was asked to show and returns at once.
class RecordingMessages final : public entry::MessageBox {
public:
    struct Shown {
        QString text, title;
    };
    QList<Shown> shown;
    void exclaim(QWidget* parent, const QString& text, const QString& title) override;
    // The lines a question is answered with, in order; none left cancels.
    QStringList answers;
    QStringList asked; // each question's title
    std::optional<QString> askLine(QWidget* parent, const QString& title, const QString& label,
                                   const QString& text) override;
};

// A click player that records each play.
class RecordingPlayer final : public sound::ClickPlayer {
public:
    QStringList log;
    void play() override { log << QStringLiteral("click"); }
    int plays() const { return static_cast<int>(log.size()); }
};

// The real window on recording services, shown and active.
struct Harness {
    MemorySettings settings;
    RecordingMessages messages;
    RecordingPlayer media;
    std::unique_ptr<app::frmTovrin> window;

    // The settings stored before the window starts. A real player may stand
    // in for the recording one.
    explicit Harness(const app::StoredSettings& stored = {}, bool show = true,
                     sound::ClickPlayer* realPlayer = nullptr);
    ~Harness();

    frame::CountingFrame& frame() const;
    // The 15 digit boxes as one string, rod 0 first.
    QString digits() const;
    // Where a bead is drawn, in the window's pixels.
    QRect bead(frame::Row row, int rod) const;
    // A rod's five Tops as drawn, in twips, in the order of the rod tables:
    // img5, img1 to img4.
    QList<float> tops(int rod) const;
    // A real mouse click on a bead.
    void click(frame::Row row, int rod) const;
    // Sets every rod from a 15-character string of digits, without sound.
    void setRods(const QString& digits) const;
};

// A memory figure in kB from /proc/<pid>/status ("VmRSS", "VmHWM"); `pid`
// may be "self".
long statusKb(const QString& pid, const QByteArray& field);
// This process's resident memory, in kB.
long rssKb();

// Test programs start like the real one: same style, same font substitutes.
int runTests(int argc, char** argv, QObject& tests);

} // namespace tovrin::test

#define TOVRIN_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        TestClass tests;                                                                           \
        return tovrin::test::runTests(argc, argv, tests);                                          \
    }
