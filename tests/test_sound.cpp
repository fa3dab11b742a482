// The click: what reaches the player from the window, reading click files,
// the player's rules against a scripted server, the real player heard at a
// private sound server, and how fast the program ends in every case.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "sound/serverplayer.h"
#include "support/fakes.h"
#include "support/fakeserver.h"
#include "support/pulsedaemon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/stat.h>

using namespace tovrin;
using frame::Row;
using namespace std::chrono_literals;

// Starts a private sound server, or skips the test where there can be none;
// a server asked for by name (TOVRIN_TEST_SOUND_SERVER) must start.
#define START_PULSE_OR_SKIP(pulse)                                                                 \
    do {                                                                                           \
        if (const QString why = (pulse).start(); !why.isEmpty()) {                                 \
            const QString message = QStringLiteral("no private sound server here: ") + why;        \
            if (qEnvironmentVariableIsSet("TOVRIN_TEST_SOUND_SERVER"))                             \
                QFAIL(qPrintable(message));                                                        \
            QSKIP(qPrintable(message));                                                            \
        }                                                                                          \
    } while (false)

using Action = std::function<void(test::Harness&)>;
using Script = std::function<void(test::FakeServers&)>;
// One step of a player's run against a scripted server: what the test does,
// and all that the server then sees of it.
struct Step {
    std::function<void(sound::ServerPlayer&, test::FakeServers&)> act;
    std::string seen;
};
using Steps = QList<Step>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Script)
Q_DECLARE_METATYPE(Steps)

namespace {

// Whether a click reaches the sink's monitor after `since`, within `ms`:
// a machine busy with other tests can take a while to deliver it. Once
// heard, the click is let end, so that the next one is heard by itself.
bool heardWithin(test::PulseDaemon& pulse, qint64 since, int ms = 3000) {
    for (int waited = 0; waited < ms; waited += 50) {
        pulse.pump(50);
        if (pulse.peakSince(since) > 2000) {
            pulse.pump(300);
            return true;
        }
    }
    return false;
}

QByteArray le(quint32 v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A RIFF/WAVE image with the given format fields and sample bytes.
QByteArray wave(quint16 format, quint16 channels, quint32 rate, quint16 bits,
                const QByteArray& data) {
    QByteArray fmt = le(format, 2) + le(channels, 2) + le(rate, 4) +
                     le(rate * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    if (format != 1)
        fmt += le(0, 2); // the size of no extension
    QByteArray body =
        "WAVE" + QByteArray("fmt ") + le(fmt.size(), 4) + fmt + "data" + le(data.size(), 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

QByteArray pcm16(std::initializer_list<int> samples) {
    QByteArray out;
    for (int s : samples)
        out += le(quint32(quint16(qint16(s))), 2);
    return out;
}

QString programDir() {
    return qEnvironmentVariable("TOVRIN_PROGRAM_DIR");
}

std::string shippedClick() {
    return QFile::encodeName(programDir() + QStringLiteral("/click2.wav")).toStdString();
}

// The real player with the module of the build folder, counted.
struct RealPlayer {
    explicit RealPlayer(const std::string& click = shippedClick(),
                        const QString& module = programDir() +
                                                QStringLiteral("/libtovrin-pulse.so"))
        : server(sound::pulseModule(QFile::encodeName(module).toStdString())),
          player(server.factory(), click) {}
    test::CountingServer server;
    sound::ServerPlayer player;
};

// A file of loud noise for `seconds`, its header claiming `claimSeconds`
// (sparse on disk: costs nothing).
void writeNoise(const QString& path, double seconds, double claimSeconds = 0) {
    QByteArray data;
    const int n = int(seconds * 44100);
    for (int i = 0; i < n; ++i)
        data += le(quint32(quint16(qint16((i % 40 < 20) ? 12000 : -12000))), 2);
    QByteArray file = wave(1, 1, 44100, 16, data);
    const qint64 claimed = std::max<qint64>(data.size(), qint64(claimSeconds * 44100) * 2);
    file.replace(4, 4, le(quint32(claimed + 36), 4));
    file.replace(40, 4, le(quint32(claimed), 4));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    QVERIFY(f.resize(44 + claimed));
}

double seconds(const sound::Clip& c) {
    return double(c.samples.size()) / c.channels / c.rate;
}

QString clipText(const std::optional<sound::Clip>& c) {
    if (!c)
        return QStringLiteral("none");
    QString out = QStringLiteral("%1/%2:").arg(c->rate).arg(c->channels);
    for (auto s : c->samples)
        out += QStringLiteral(" %1").arg(s);
    return out;
}

// The lines of `pactl list short <what>` that hold `needle`, each cut to
// its tab-separated column `column`.
QStringList pactlColumn(const QString& what, int column, const QString& needle = {}) {
    const QString listed =
        test::pactl({QStringLiteral("list"), QStringLiteral("short"), what}).value_or(QString());
    QStringList out;
    for (const QString& line : listed.split('\n'))
        if (!line.isEmpty() && line.contains(needle))
            out << line.section('\t', column, column);
    return out;
}

// The clients connected to the sound server, by the name of their program.
QStringList soundClients() {
    return pactlColumn(QStringLiteral("clients"), 2);
}

QStringList cachedClicks() {
    return pactlColumn(QStringLiteral("samples"), 1, QStringLiteral("tovrin-click"));
}

// The cached click's sample format and length, as the server lists them.
QString cachedClickSound() {
    const QString listed =
        test::pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("samples")})
            .value_or(QString());
    for (const QString& line : listed.split('\n'))
        if (line.section('\t', 1, 1) == QLatin1String("tovrin-click"))
            return line.section('\t', 2, 3);
    return {};
}

bool underAddressSanitizer() {
#ifdef __SANITIZE_ADDRESS__
    return true; // freed memory is held back on purpose there
#else
    return false;
#endif
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    // --- From the window to the player ----------------------------------

    void clicksPerAction_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("plays");
        auto preset = [](const QString& text) {
            return Action([text](test::Harness& h) {
                h.window->entry().txtPre().setText(text);
                QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
            });
        };
        QTest::newRow("start-up") << Action([](test::Harness&) {}) << 0;
        QTest::newRow("bead click") << Action([](test::Harness& h) { h.click(Row::img1, 9); }) << 1;
        QTest::newRow("Preset 123") << preset("123") << 3;
        QTest::newRow("Preset 000 on rods at 0") << preset("000") << 3;
        QTest::newRow("Preset of 15") << preset("123456789012345") << frame::kRodCount;
        QTest::newRow("invalid Preset") << preset("1x") << 0;
        QTest::newRow("too large Preset") << preset("1234567890123456") << 0;
        QTest::newRow("Clear") << Action([](test::Harness& h) {
            h.click(Row::img1, 9);
            h.media.log.clear();
            QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
        }) << 0;
        QTest::newRow("toggling Sound") << Action([](test::Harness& h) {
            QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
            QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
        }) << 0;
        QTest::newRow("Sound unchecked") << Action([](test::Harness& h) {
            QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
            h.click(Row::img1, 9);
            h.window->entry().txtPre().setText(QStringLiteral("42"));
            QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
        }) << 0;
    }
    void clicksPerAction() {
        QFETCH(Action, action);
        QFETCH(int, plays);
        test::Harness h;
        action(h);
        QCOMPARE(h.media.plays(), plays);
    }

    // --- Reading the click file -----------------------------------------

    void readsSoundFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("clip"); // "rate/channels: samples", or "none"
        const QByteArray s16 = pcm16({1000, -1000, 32767, 500});
        QTest::newRow("16-bit mono") << wave(1, 1, 8000, 16, s16) << "8000/1: 1000 -1000 32767 500";
        QTest::newRow("8-bit widened")
            << wave(1, 1, 8000, 8, QByteArray("\xff\x00", 2)) << "8000/1: 32512 -32768";
        QTest::newRow("float clipped, never wrapped")
            << wave(3, 1, 8000, 32, le(0x3f000000, 4) + le(0x40000000, 4) + le(0xc0000000, 4))
            << "8000/1: 16384 32767 -32768";
        QTest::newRow("near-silent ends trimmed")
            << wave(1, 1, 8000, 16, pcm16({0, 10, -3, 500, 0, -800, 20, 0}))
            << "8000/1: 500 0 -800";
        QTest::newRow("stereo trimmed by whole frames")
            << wave(1, 2, 8000, 16, pcm16({0, 0, 0, 900, 5, 5, 700, 0, 0, 0}))
            << "8000/2: 0 900 5 5 700 0";
        QTest::newRow("silent throughout") << wave(1, 1, 8000, 16, pcm16({0, 10, -3})) << "none";
        QTest::newRow("garbage") << QByteArray("not a sound file at all") << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        QTest::newRow("header only") << wave(1, 1, 8000, 16, s16).left(36) << "none";
    }
    void readsSoundFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, clip);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("click2.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QCOMPARE(clipText(sound::readClip(path.toStdString())), clip);
    }

    // However long the file says it is, a few seconds at most are read.
    void readsOnlyTheFirstSeconds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.wav"));
        writeNoise(path, 5.0, 3600);
        const auto c = sound::readClip(path.toStdString());
        QVERIFY(c);
        QCOMPARE(seconds(*c), sound::kMaxClipSeconds);
    }

    // The shipped click has sound in it, short, after trimming.
    void shippedClickIsAShortSound() {
        const auto c =
            sound::readClip((programDir() + QStringLiteral("/click2.wav")).toStdString());
        QVERIFY(c);
        QVERIFY(seconds(*c) > 0.005 && seconds(*c) < 0.05);
    }

    // --- When clicks start ----------------------------------------------

    // Asks at the given milliseconds, on a made-up clock → the milliseconds
    // at which clicks start, and how many are dropped.
    void pacesClicks_data() {
        QTest::addColumn<QList<int>>("asks");
        QTest::addColumn<QString>("starts");
        const QList<int> fifteen(frame::kRodCount, 0);
        QTest::newRow("one click starts at once") << QList<int>{0} << "0 | dropped 0";
        QTest::newRow("slow clicks each at once")
            << QList<int>{0, 100, 230} << "0 100 230 | dropped 0";
        QTest::newRow("clicks closer than the gap are spaced")
            << QList<int>{0, 10, 20} << "0 25 50 | dropped 0";
        QTest::newRow("a 15-digit Preset plays every click")
            << fifteen << "0 25 50 75 100 125 150 175 200 225 250 275 300 325 350 | dropped 0";
        QTest::newRow("at most 16 wait") << QList<int>(20, 0)
                                         << "0 25 50 75 100 125 150 175 200 225 250 275 300 325 "
                                            "350 375 | dropped 4";
        QTest::newRow("a click after a Preset starts at once, the Preset's rest dropped")
            << fifteen + QList<int>{60} << "0 25 50 60 | dropped 12";
        QTest::newRow("a click after a pause keeps no gap to the burst before")
            << QList<int>{0, 0, 0, 70} << "0 25 50 70 | dropped 0";
    }
    void pacesClicks() {
        QFETCH(QList<int>, asks);
        QFETCH(QString, starts);
        sound::ClickPacing pacing;
        const sound::ClickPacing::Time t0{};
        auto ms = [&](sound::ClickPacing::Time t) {
            return int(std::chrono::duration_cast<std::chrono::milliseconds>(t - t0).count());
        };
        QStringList started;
        sound::ClickPacing::Time now = t0;
        for (qsizetype i = 0; i < asks.size() || pacing.waiting > 0;) {
            const auto nextAsk = i < asks.size() ? t0 + std::chrono::milliseconds(asks[i])
                                                 : sound::ClickPacing::Time::max();
            const auto at =
                pacing.waiting > 0 ? pacing.startAt(now) : sound::ClickPacing::Time::max();
            if (nextAsk <= at) {
                now = nextAsk;
                pacing.ask(now);
                ++i;
            } else {
                now = at;
                pacing.start(now);
                started << QString::number(ms(now));
            }
        }
        const qsizetype dropped = asks.size() - started.size(); // every other click started
        QCOMPARE(started.join(' ') + QStringLiteral(" | dropped %1").arg(dropped), starts);
    }

    // --- The player against a scripted server ----------------------------

    void followsTheServer_data() {
        QTest::addColumn<Script>("script");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("atEnd"); // what the server sees when the player ends
        const auto click = [](std::string seen) {
            return Step{[](sound::ServerPlayer& p, test::FakeServers&) { p.play(); }, seen};
        };
        // A change to the world between clicks; the server sees nothing of it.
        const auto change = [](std::function<void(test::FakeServers&)> what) {
            return Step{[what](sound::ServerPlayer&, test::FakeServers& s) {
                            std::lock_guard lock(s.mutex);
                            what(s);
                        },
                        ""};
        };
        auto none = Script([](test::FakeServers&) {});
        QTest::newRow("read and stored once, played each time, left in the cache at the end")
            << none
            << Steps{click("connect, load, upload 1, play 1"), click("play 1"), click("play 1")}
            << "";
        QTest::newRow("stored ahead of the first click")
            << none
            << Steps{{[](sound::ServerPlayer& p, test::FakeServers&) { p.prepare(); },
                      "connect, load, upload 1"},
                     click("play 1")}
            << "";
        QTest::newRow("no server: each click tries anew, and is dropped")
            << Script([](test::FakeServers& s) {
                   s.connects = {false, false, false};
               })
            << Steps{click("connect failed"), click("connect failed"), click("connect failed")}
            << "";
        QTest::newRow("no server at first: a later click connects")
            << Script([](test::FakeServers& s) { s.connects = {false}; })
            << Steps{click("connect failed"), click("connect, load, upload 1, play 1")} << "";
        QTest::newRow("server gone: the next click connects anew, under the same name")
            << Script([](test::FakeServers& s) { s.playsPerConnection = 2; })
            << Steps{click("connect, load, upload 1, play 1"), click("play 1"),
                     click("gone, connect, load, upload 1, play 1")}
            << "";
        // Once read, the file is not looked at again while the connection stands.
        QTest::newRow("file unreadable later: the stored click plays on")
            << none
            << Steps{click("connect, load, upload 1, play 1"),
                     change([](test::FakeServers& s) { s.fileReadable = false; }), click("play 1")}
            << "";
        // Another program took the shared sample out of the cache.
        QTest::newRow("sample taken out by another program: stored again, the click plays")
            << none
            << Steps{click("connect, load, upload 1, play 1"),
                     change([](test::FakeServers& s) { s.cache.clear(); }),
                     click("play failed 1, load, upload 1, play 1")}
            << "";
        QTest::newRow("unreadable file: read once, nothing stored")
            << Script([](test::FakeServers& s) { s.fileReadable = false; })
            << Steps{click("connect, load"), click("")} << "";
        QTest::newRow("a play the server refuses: stored and tried once more")
            << Script([](test::FakeServers& s) { s.playsFail = true; })
            << Steps{click("connect, load, upload 1, play failed 1, load, upload 1, play failed 1")}
            << "";
        QTest::newRow("20 clicks while storing the first: 16 wait and play, 3 dropped")
            << Script([](test::FakeServers& s) { s.holdUpload = true; })
            << Steps{{[](sound::ServerPlayer& p, test::FakeServers& s) {
                          p.play();
                          s.waitUntilIn("upload");
                      },
                      "connect, load"},
                     {[](sound::ServerPlayer& p, test::FakeServers& s) {
                          for (int i = 0; i < 19; ++i)
                              p.play();
                          s.release();
                      },
                      "upload 1" + QString(", play 1").repeated(17).toStdString()}}
            << "";
        QTest::newRow("closed while connecting to a server that never answers")
            << Script([](test::FakeServers& s) { s.hangIn = "connect"; })
            << Steps{{[](sound::ServerPlayer& p, test::FakeServers& s) {
                          p.play();
                          s.waitUntilIn("connect");
                      },
                      ""}}
            << "stopped in connect";
        QTest::newRow("closed while storing the click")
            << Script([](test::FakeServers& s) { s.hangIn = "upload"; })
            << Steps{{[](sound::ServerPlayer& p, test::FakeServers& s) {
                          p.prepare();
                          s.waitUntilIn("upload");
                      },
                      "connect, load"}}
            << "stopped in upload";
    }
    void followsTheServer() {
        QFETCH(Script, script);
        QFETCH(Steps, steps);
        QFETCH(QString, atEnd);
        test::FakeServers servers;
        script(servers);
        std::string seen;
        {
            sound::ServerPlayer player(servers.factory(), "/usr/share/tovrin/click2.wav");
            for (const Step& step : steps) {
                step.act(player, servers);
                if (!step.seen.empty())
                    seen += (seen.empty() ? "" : ", ") + step.seen;
                QVERIFY2(servers.waitForLog(seen, 10s),
                         qPrintable(QString::fromStdString("the server saw: " + servers.joined())));
            }
        }
        if (!atEnd.isEmpty())
            seen += (seen.empty() ? "" : ", ") + atEnd.toStdString();
        QCOMPARE(QString::fromStdString(servers.joined()), QString::fromStdString(seen));
    }

    // The player's end drops the clicks still waiting for their turn (16
    // take 375 ms to start one by one) instead of playing them first.
    void endDropsWaitingClicks() {
        test::FakeServers servers;
        {
            sound::ServerPlayer player(servers.factory(), "click2.wav");
            player.prepare();
            QVERIFY(servers.waitForLog("connect, load, upload 1", 10s));
            for (int i = 0; i < sound::ClickPacing::kMaxWaiting; ++i)
                player.play();
        }
        std::lock_guard lock(servers.mutex);
        const auto plays = std::count(servers.log.begin(), servers.log.end(), "play 1");
        QVERIFY2(plays <= 3, qPrintable(QStringLiteral("%1 clicks played at the end").arg(plays)));
    }

    // --- The real player -------------------------------------------------

    // Without a server or a module: clicks cost nothing and the program
    // goes on silently.
    void worksSilentlyWithoutServerOrModule_data() {
        QTest::addColumn<QString>("module");
        QTest::newRow("no server") << programDir() + QStringLiteral("/libtovrin-pulse.so");
        QTest::newRow("no module") << "/nonexistent/libtovrin-pulse.so";
    }
    void worksSilentlyWithoutServerOrModule() {
        QFETCH(QString, module);
        qputenv("PULSE_SERVER", "unix:/nonexistent/tovrin/native");
        RealPlayer real(shippedClick(), module);
        test::Harness h({}, true, &real.player);
        for (int i = 0; i < 200; ++i)
            h.click(Row::img1, i % frame::kRodCount);
        QVERIFY(real.server.waitUntil([](const auto& c) { return c.tries > 0; }));
        QTest::qWait(100);
        const auto counts = real.server.counts();
        QCOMPARE(counts.loads + counts.uploads + counts.played + counts.refused, 0);
        // Rods 0-4 clicked 14 times, the others 13: the window kept counting.
        QCOMPARE(h.digits(), QStringLiteral("000001111111111"));
        qunsetenv("PULSE_SERVER");
    }

    // The real player at a private PulseAudio server: each click is heard,
    // and nothing with Sound unchecked.
    void clickIsHeardAtSoundServer() {
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QVERIFY2(pulse.startRecording(), "the sink's monitor delivered nothing");

        RealPlayer real;
        test::Harness h({}, true, &real.player);
        for (int i = 0; i < 3; ++i) {
            const qint64 before = pulse.clock().nsecsElapsed();
            h.click(Row::img3, 4 + i);
            QVERIFY2(heardWithin(pulse, before),
                     qPrintable(QStringLiteral("click %1 was not heard").arg(i + 1)));
        }
        QVERIFY(real.server.waitUntil([](const auto& c) { return c.played == 3; }));
        QCOMPARE(real.server.counts().uploads, 1);
        QCOMPARE(cachedClicks(), QStringList{QStringLiteral("tovrin-click")});

        QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
        const qint64 quiet = pulse.clock().nsecsElapsed();
        h.click(Row::img5, 4);
        pulse.pump(500);
        QVERIFY2(pulse.peakSince(quiet) < 100, "a click sounded with Sound unchecked");
        QCOMPARE(real.server.counts().played, 3);
    }

    // The click is read once per connection and cached under one name: a
    // file replaced while a player runs is heard from the player's next
    // start, and the sample stays when a player ends, for other copies.
    void cacheHoldsTheClickForEveryCopy() {
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("click2.wav"));
        QVERIFY(QFile::copy(programDir() + QStringLiteral("/click2.wav"), path));
        QString first;
        {
            RealPlayer real(QFile::encodeName(path).toStdString());
            real.player.play();
            QVERIFY(real.server.waitUntil([](const auto& c) { return c.played == 1; }));
            first = cachedClickSound();
            QVERIFY(!first.isEmpty());
            QVERIFY(QFile::remove(path));
            writeNoise(path, 0.5);
            real.player.play();
            QVERIFY(real.server.waitUntil([](const auto& c) { return c.played == 2; }));
            QCOMPARE(real.server.counts().loads, 1);
            QCOMPARE(cachedClickSound(), first);
        }
        QCOMPARE(cachedClickSound(), first);
        RealPlayer next(QFile::encodeName(path).toStdString());
        next.player.play();
        QVERIFY(next.server.waitUntil([](const auto& c) { return c.played == 1; }));
        QCOMPARE(cachedClicks(), QStringList{QStringLiteral("tovrin-click")});
        QVERIFY2(cachedClickSound() != first, qPrintable(cachedClickSound()));
    }

    // Two copies of the program at one server: the real program, started
    // and closed in order, and this process's player, which clicks before,
    // while and after the other runs. Closing one copy never silences the
    // other, not even when the shared sample is taken out of the cache.
    void closingOneCopyLeavesTheOtherClicking() {
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QVERIFY2(pulse.startRecording(), "the sink's monitor delivered nothing");
        RealPlayer real;
        int clicks = 0;
        const auto heard = [&](const char* when) {
            const qint64 before = pulse.clock().nsecsElapsed();
            real.player.play();
            ++clicks;
            QVERIFY2(heardWithin(pulse, before),
                     qPrintable(QStringLiteral("no click heard %1").arg(when)));
            QVERIFY(real.server.waitUntil([&](const auto& c) { return c.played == clicks; }));
        };
        heard("before the other copy started");
        QTemporaryDir config;
        const double ms =
            test::msToEnd(qEnvironmentVariable("TOVRIN_PROGRAM"),
                          qEnvironmentVariable("PULSE_SERVER"), config.path(), [&] {
                              for (int i = 0; i < 400 && !soundClients().contains("tovrin"); ++i)
                                  QTest::qWait(25);
                              QVERIFY(soundClients().contains("tovrin"));
                              QTest::qWait(300); // the other copy stores the same click
                              heard("while the other copy ran");
                          });
        QVERIFY2(ms >= 0, "the other copy did not end in order");
        for (int i = 0; i < 40 && soundClients().contains("tovrin"); ++i)
            QTest::qWait(25);
        heard("after the other copy ended");
        heard("again after the other copy ended");
        const QStringList stored = cachedClicks();
        QCOMPARE(stored, QStringList{QStringLiteral("tovrin-click")});
        QVERIFY(test::pactl({QStringLiteral("remove-sample"), stored.first()}));
        heard("after the sample was taken out of the cache");
        QCOMPARE(cachedClicks(), stored);
        QCOMPARE(real.server.counts().refused, 1);
    }

    // Ten thousand clicks as fast as they come: no hang, memory flat, and
    // the clicks beyond what can sound in time are dropped, not piled up.
    void clickStormStaysBounded_data() {
        QTest::addColumn<bool>("server");
        QTest::newRow("no server") << false;
        QTest::newRow("hour-long file at a server") << true;
    }
    void clickStormStaysBounded() {
        QFETCH(bool, server);
        test::PulseDaemon pulse;
        if (server) {
            START_PULSE_OR_SKIP(pulse);
        } else {
            qputenv("PULSE_SERVER", "unix:/nonexistent/tovrin/native");
        }
        QTemporaryDir dir;
        writeNoise(dir.filePath(QStringLiteral("click2.wav")), 0.5, 3600);
        RealPlayer real(
            QFile::encodeName(dir.filePath(QStringLiteral("click2.wav"))).toStdString());
        test::Harness h({}, true, &real.player);
        h.click(Row::img1, 0);
        QVERIFY(real.server.waitUntil(
            [server](const auto& c) { return server ? c.played == 1 : c.tries == 1; }));
        const long before = test::rssKb();
        QElapsedTimer storm;
        storm.start();
        for (int i = 0; i < 10000; ++i) {
            h.click(i % 2 ? Row::img2 : Row::img5, i % frame::kRodCount);
            if (i % 500 == 0)
                QApplication::processEvents();
        }
        const qint64 stormMs = storm.elapsed();
        QVERIFY(real.server.waitQuiet(1s));
        const long growth = test::rssKb() - before;
        const auto counts = real.server.counts();
        qInfo("10,000 clicks in %lld ms: %d played, RSS growth %ld kB", stormMs, counts.played,
              growth);
        // The first click, then one start per gap at most, what waits at the
        // end, and a new burst after each pause for events.
        QVERIFY(counts.played <= 1 + stormMs / sound::ClickPacing::kGap.count() +
                                     sound::ClickPacing::kMaxWaiting + 21);
        if (server)
            QVERIFY(counts.played >= 2);
        else
            QCOMPARE(counts.played, 0);
        QCOMPARE(counts.refused, 0);
        if (!underAddressSanitizer())
            QVERIFY2(growth <= 1024, qPrintable(QStringLiteral("RSS grew %1 kB").arg(growth)));
        qunsetenv("PULSE_SERVER");
    }

    // Faulty click files at a working server: nothing plays, nothing hangs,
    // and an hour-long file plays its first seconds.
    void badClickFilesPlaySilently_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("played");
        QTest::newRow("missing") << "missing" << 0;
        QTest::newRow("empty") << "empty" << 0;
        QTest::newRow("corrupt") << "corrupt" << 0;
        QTest::newRow("hour-long") << "hour" << 1;
    }
    void badClickFilesPlaySilently() {
        QFETCH(QString, kind);
        QFETCH(int, played);
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("click2.wav"));
        if (kind == QLatin1String("empty")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("corrupt")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("RIFF\xff\xff\xff\xffWAVEfmt \x02\x00\x00\x00", 20));
        } else if (kind == QLatin1String("hour")) {
            writeNoise(path, 0.02, 3600);
        }
        RealPlayer real(QFile::encodeName(path).toStdString());
        test::Harness h({}, true, &real.player);
        h.click(Row::img1, 0);
        QVERIFY(real.server.waitUntil([](const auto& c) { return c.loads == 1; }));
        QVERIFY(real.server.waitQuiet(300ms));
        QCOMPARE(real.server.counts().uploads, played);
        QCOMPARE(real.server.counts().played, played);
        QCOMPARE(int(cachedClicks().size()), played);
    }

    // --- Where the program finds its files --------------------------------

    // The real program finds its click and its sound module beside it, as in
    // the build folder, else where the package installs them, found from its
    // own folder (share/tovrin and the library folder's tovrin).
    void findsItsClickAndModule_data() {
        QTest::addColumn<QString>("layout");
        QTest::newRow("build folder") << "build";
        QTest::newRow("installed") << "installed";
        QTest::newRow("installed, and a click beside the program first") << "beside first";
    }
    void findsItsClickAndModule() {
        QFETCH(QString, layout);
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QTemporaryDir dir;
        const bool build = layout == QLatin1String("build");
        const QDir bin(dir.filePath(build ? QStringLiteral(".") : QStringLiteral("bin")));
        const QString data = bin.filePath(QStringLiteral(TOVRIN_DATA_FROM_PROGRAM));
        const QString module = bin.filePath(QStringLiteral(TOVRIN_MODULE_FROM_PROGRAM));
        const auto copy = [&](const QString& name, const QString& to) {
            QVERIFY(QDir().mkpath(to));
            QVERIFY(QFile::copy(programDir() + QLatin1Char('/') + name, QDir(to).filePath(name)));
        };
        copy(QStringLiteral("tovrin"), bin.path());
        copy(QStringLiteral("libtovrin-pulse.so"), build ? bin.path() : module);
        copy(QStringLiteral("click2.wav"), build ? bin.path() : data);
        if (layout == QLatin1String("beside first")) {
            copy(QStringLiteral("click2.wav"), bin.path());
            QFile installed(QDir(data).filePath(QStringLiteral("click2.wav")));
            QVERIFY(installed.open(QIODevice::WriteOnly | QIODevice::Truncate));
            installed.write("no sound");
        }
        const double ms =
            test::msToEnd(bin.filePath(QStringLiteral("tovrin")),
                          qEnvironmentVariable("PULSE_SERVER"), dir.path(), [&] {
                              for (int i = 0; i < 400 && cachedClicks().isEmpty(); ++i)
                                  QTest::qWait(25);
                          });
        QVERIFY2(ms >= 0, "the program did not end in order");
        QCOMPARE(cachedClicks(), QStringList{QStringLiteral("tovrin-click")});
    }

    // --- The program's end ------------------------------------------------

    // A copy of the real program beside a click file that is no sound file
    // at all: the program reads only regular files, so whatever the file
    // is, nothing blocks and the program ends promptly after its window
    // closes. A FIFO used to hold it forever: its window closed, its
    // settings saved, its process waiting for the worker stuck in open().
    void programEndsPromptlyWhateverTheClickFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("symlink to a FIFO") << "link-fifo";
        QTest::newRow("directory") << "directory";
        QTest::newRow("symlink to a directory") << "link-directory";
        QTest::newRow("symlink to /dev/zero") << "link-zero";
        QTest::newRow("symlink to /dev/urandom") << "link-urandom";
        QTest::newRow("dangling symlink") << "dangling";
        QTest::newRow("unreadable file") << "unreadable";
        QTest::newRow("8 GB of zeros") << "huge-zeros";
        QTest::newRow("wave claiming an hour") << "huge-wave";
    }
    void programEndsPromptlyWhateverTheClickFile() {
        QFETCH(QString, kind);
        test::PulseDaemon pulse;
        START_PULSE_OR_SKIP(pulse);
        QTemporaryDir dir;
        for (const char* name : {"tovrin", "libtovrin-pulse.so"})
            QVERIFY(QFile::copy(programDir() + QLatin1Char('/') + QLatin1String(name),
                                dir.filePath(QLatin1String(name))));
        const QString click = dir.filePath(QStringLiteral("click2.wav"));
        const QString aside = dir.filePath(QStringLiteral("odd"));
        const QByteArray clickName = QFile::encodeName(click);
        const QByteArray asideName = QFile::encodeName(aside);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(clickName.constData(), 0600), 0);
        } else if (kind == QLatin1String("link-fifo")) {
            QCOMPARE(::mkfifo(asideName.constData(), 0600), 0);
            QVERIFY(QFile::link(aside, click));
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkdir(click));
        } else if (kind == QLatin1String("link-directory")) {
            QVERIFY(QDir().mkdir(aside));
            QVERIFY(QFile::link(aside, click));
        } else if (kind == QLatin1String("link-zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), click));
        } else if (kind == QLatin1String("link-urandom")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), click));
        } else if (kind == QLatin1String("dangling")) {
            QVERIFY(QFile::link(aside, click));
        } else if (kind == QLatin1String("unreadable")) {
            writeNoise(click, 0.05);
            QVERIFY(QFile::setPermissions(click, QFileDevice::Permissions()));
        } else if (kind == QLatin1String("huge-zeros")) {
            QFile f(click);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(8) << 30)); // sparse: costs nothing on disk
        } else if (kind == QLatin1String("huge-wave")) {
            writeNoise(click, 0.05, 3600);
        }
        const double ms =
            test::msToEnd(dir.filePath(QStringLiteral("tovrin")),
                          qEnvironmentVariable("PULSE_SERVER"), dir.path(), [&] {
                              // Connected, the worker reads the click file next.
                              for (int i = 0; i < 400 && !soundClients().contains("tovrin"); ++i)
                                  QTest::qWait(25);
                              QVERIFY(soundClients().contains("tovrin"));
                              QTest::qWait(300);
                          });
        qInfo("%s: ended %.0f ms after SIGTERM", qPrintable(kind), ms);
        QVERIFY2(ms >= 0, "the program did not end in order");
        QVERIFY2(ms < 1400, qPrintable(QStringLiteral("ended after %1 ms").arg(ms)));
        // Only a sound is stored (and left for other copies); root reads even
        // the unreadable file.
        if (kind == QLatin1String("huge-wave") || kind == QLatin1String("unreadable"))
            QVERIFY(cachedClicks().size() <= 1);
        else
            QCOMPARE(cachedClicks(), QStringList());
    }

    // The real program, closed in order right after it has reached for the
    // sound server, ends without waiting for it. A server that accepts and
    // never answers used to hold the program for its whole connect limit
    // (1.5 s); the bound here is below that and far above a prompt end
    // (bench_sound gives the figures).
    void programEndsPromptly_data() {
        QTest::addColumn<QString>("server");
        QTest::newRow("no server") << "none";
        QTest::newRow("a server that never answers") << "hanging";
        QTest::newRow("a working server") << "working";
    }
    void programEndsPromptly() {
        QFETCH(QString, server);
        QTemporaryDir dir;
        test::PulseDaemon pulse;
        test::SilentSocket hanging(dir.filePath(QStringLiteral("native")));
        QString address = QStringLiteral("unix:/nonexistent/tovrin/native");
        if (server == QLatin1String("hanging")) {
            QVERIFY(hanging.listening());
            address = QStringLiteral("unix:") + dir.filePath(QStringLiteral("native"));
        } else if (server == QLatin1String("working")) {
            START_PULSE_OR_SKIP(pulse);
            address = qEnvironmentVariable("PULSE_SERVER");
        }
        const double ms =
            test::msToEnd(qEnvironmentVariable("TOVRIN_PROGRAM"), address, dir.path(), [&] {
                if (server == QLatin1String("hanging")) {
                    QVERIFY(hanging.accept(20000)); // connecting now
                } else if (server == QLatin1String("working")) {
                    for (int i = 0; i < 400 && cachedClicks().isEmpty(); ++i)
                        QTest::qWait(25);
                    QCOMPARE(cachedClicks().size(), 1); // connected, click stored
                } else {
                    QTest::qWait(500);
                }
            });
        qInfo("%s: ended %.0f ms after SIGTERM", qPrintable(server), ms);
        QVERIFY2(ms >= 0, "the program did not end in order");
        QVERIFY2(ms < 1400, qPrintable(QStringLiteral("ended after %1 ms").arg(ms)));
        if (server == QLatin1String("working"))
            QCOMPARE(cachedClicks().size(), 1); // left for other copies
    }
};

TOVRIN_TEST_MAIN(SoundTest)
#include "test_sound.moc"
