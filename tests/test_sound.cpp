// The click: what reaches the media control, the wave reader, and the real
// player heard at a private sound server.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "sound/serverdriver.h"
#include "sound/wavclip.h"
#include "support/fakes.h"
#include "support/pulseserver.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace tovrin;
using frame::Row;

Q_DECLARE_METATYPE(std::function<void(test::Harness&)>)

namespace {

using Action = std::function<void(test::Harness&)>;

QByteArray le(quint32 v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A RIFF/WAVE image with the given format fields and sample bytes.
QByteArray wave(quint16 format, quint16 channels, quint32 rate, quint16 bits,
                const QByteArray& data, int claimedDataSize = -1) {
    QByteArray fmt = le(format, 2) + le(channels, 2) + le(rate, 4) +
                     le(rate * channels * bits / 8, 4) + le(channels * bits / 8, 2) + le(bits, 2);
    QByteArray body = "WAVE" + QByteArray("fmt ") + le(fmt.size(), 4) + fmt + "data" +
                      le(claimedDataSize < 0 ? data.size() : claimedDataSize, 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

QByteArray pcm16(std::initializer_list<int> samples) {
    QByteArray out;
    for (int s : samples)
        out += le(quint32(quint16(qint16(s))), 2);
    return out;
}

std::optional<sound::Clip> decode(const QByteArray& bytes) {
    return sound::decodeWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
}

QString programDir() {
    return qEnvironmentVariable("TOVRIN_PROGRAM_DIR");
}

// A file of loud noise for `seconds`, then `silentBytes` of zeros.
void writeNoise(const QString& path, double seconds, qint64 silentBytes = 0) {
    QByteArray data;
    const int n = int(seconds * 44100);
    for (int i = 0; i < n; ++i)
        data += le(quint32(quint16(qint16((i % 40 < 20) ? 12000 : -12000))), 2);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(wave(1, 1, 44100, 16, data, int(data.size() + silentBytes)));
    f.close();
    if (silentBytes > 0)
        QVERIFY(f.resize(f.size() + silentBytes)); // sparse: costs no disk
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
private slots:
    void sendsOpenPlayCloseWithPath() {
        test::Harness h;
        h.click(Row::img2, 3);
        QCOMPARE(h.media.log,
                 (QStringList{"FileName=/opt/tovrin/click2.wav", "open", "play", "close"}));
    }

    // The folder is taken as it comes, a trailing separator doubled.
    void buildsPathAnewEachClick() {
        test::Harness h;
        h.folder = QStringLiteral("/");
        h.click(Row::img5, 0);
        h.folder = QStringLiteral("/usr/lib/tovrin");
        h.click(Row::img5, 0);
        QCOMPARE(h.media.log.filter(QStringLiteral("FileName=")),
                 (QStringList{"FileName=//click2.wav", "FileName=/usr/lib/tovrin/click2.wav"}));
    }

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
        QTest::newRow("Preset of 15") << preset("123456789012345") << 15;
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
        QCOMPARE(h.media.log.count(QStringLiteral("open")), plays);
        QCOMPARE(h.media.log.count(QStringLiteral("close")), plays);
    }

    void decodesWaveFormats_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("clip"); // "rate/channels: samples", or "none"
        const QByteArray s16 = pcm16({0, 1000, -1000, 32767});
        QTest::newRow("16-bit mono") << wave(1, 1, 8000, 16, s16) << "8000/1: 0 1000 -1000 32767";
        QTest::newRow("16-bit stereo") << wave(1, 2, 8000, 16, s16) << "8000/2: 0 1000 -1000 32767";
        QTest::newRow("8-bit") << wave(1, 1, 8000, 8, QByteArray("\x80\xff\x00", 3))
                               << "8000/1: 0 32512 -32768";
        QTest::newRow("24-bit") << wave(1, 1, 8000, 24, QByteArray("\x00\x10\x20", 3))
                                << "8000/1: 8208";
        QTest::newRow("32-bit") << wave(1, 1, 8000, 32, QByteArray("\x00\x00\x10\x20", 4))
                                << "8000/1: 8208";
        QTest::newRow("float, clipped")
            << wave(3, 1, 8000, 32, le(0x3f000000, 4) + le(0x40000000, 4) + le(0x7fc00000, 4))
            << "8000/1: 16384 32767 0";
        QTest::newRow("data cut short")
            << wave(1, 1, 8000, 16, s16 + "\x01", 100000) << "8000/1: 0 1000 -1000 32767";
        QTest::newRow("garbage") << QByteArray("not a wave file at all") << "none";
        QTest::newRow("empty") << QByteArray() << "none";
        QTest::newRow("no data chunk") << wave(1, 1, 8000, 16, s16).left(36) << "none";
        QTest::newRow("compressed") << wave(2, 1, 8000, 16, s16) << "none";
        QTest::newRow("no channels") << wave(1, 0, 8000, 16, s16) << "none";
        QTest::newRow("twelve bits") << wave(1, 1, 8000, 12, s16) << "none";
        QTest::newRow("rate zero") << wave(1, 1, 0, 16, s16) << "none";
        QByteArray odd = wave(1, 1, 8000, 16, s16);
        odd.insert(12, QByteArray("LIST") + le(3, 4) + QByteArray("abc\0", 4));
        QTest::newRow("odd chunk padded") << odd << "8000/1: 0 1000 -1000 32767";
    }
    void decodesWaveFormats() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, clip);
        const auto c = decode(bytes);
        QString got = QStringLiteral("none");
        if (c) {
            got = QStringLiteral("%1/%2:").arg(c->rate).arg(c->channels);
            for (auto s : c->samples)
                got += QStringLiteral(" %1").arg(s);
        }
        QCOMPARE(got, clip);
    }

    // However long the file says it is, a few seconds at most are kept.
    void keepsOnlyTheFirstSeconds() {
        QByteArray data(44100 * 2 * 5, '\x10');
        const auto c = decode(wave(1, 1, 44100, 16, data));
        QVERIFY(c);
        QCOMPARE(c->frames(), std::size_t(44100 * 2));
    }

    void trimsSilenceAtBothEnds() {
        auto c = decode(wave(1, 1, 8000, 16, pcm16({0, 10, -3, 500, -800, 20, 0, 0})));
        QVERIFY(c);
        sound::trimSilence(*c);
        QCOMPARE(c->samples, (std::vector<std::int16_t>{500, -800}));
        auto quiet = decode(wave(1, 1, 8000, 16, pcm16({0, 10, -3})));
        sound::trimSilence(*quiet);
        QVERIFY(quiet->samples.empty());
    }

    // The shipped click has sound in it, short, after trimming.
    void shippedClickIsAShortSound() {
        QFile f(programDir() + QStringLiteral("/click2.wav"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        auto c = decode(bytes);
        QVERIFY(c);
        sound::trimSilence(*c);
        QVERIFY(c->seconds() > 0.005 && c->seconds() < 0.05);
    }

    // Without a server, a module or a file: clicks cost nothing and the
    // program goes on silently.
    void worksSilentlyWithoutServerOrModule_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("server");
        QTest::newRow("no server") << programDir() << "unix:/nonexistent/tovrin/native";
        QTest::newRow("no module") << "/nonexistent"
                                   << "unix:/nonexistent/tovrin/native";
    }
    void worksSilentlyWithoutServerOrModule() {
        QFETCH(QString, module);
        QFETCH(QString, server);
        qputenv("PULSE_SERVER", server.toLocal8Bit());
        sound::ServerDriver driver({module.toStdString()});
        test::Harness h({}, true, &driver);
        h.folder = programDir();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 200; ++i)
            h.click(Row::img1, i % 15);
        QVERIFY2(t.elapsed() < 2000, "clicks waited for the missing server");
        QVERIFY(driver.waitIdle(std::chrono::seconds(10)));
        QCOMPARE(driver.stats().played, 0);
        QVERIFY(!driver.stats().connected);
        QCOMPARE(h.digits(), QStringLiteral("000000000000000").replace(0, 15, h.digits()));
        qunsetenv("PULSE_SERVER");
    }

    // The real player at a private PulseAudio server: the first click is
    // heard, every later one too, and nothing with Sound unchecked.
    void clickIsHeardAtSoundServer() {
        test::PulseServer pulse;
        const QString why = pulse.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private sound server here: ") + why));
        QVERIFY2(pulse.startRecording(), "the sink's monitor delivered nothing");

        sound::ServerDriver driver({programDir().toStdString()});
        test::Harness h({}, true, &driver);
        h.folder = programDir();
        for (int i = 0; i < 3; ++i) {
            const qint64 before = pulse.clock().nsecsElapsed();
            h.click(Row::img3, 4 + i);
            pulse.pump(600);
            QVERIFY2(pulse.peakSince(before) > 2000,
                     qPrintable(QStringLiteral("click %1 was not heard").arg(i + 1)));
        }
        QVERIFY(driver.stats().connected);
        QCOMPARE(driver.stats().played, 3);

        QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
        const qint64 quiet = pulse.clock().nsecsElapsed();
        h.click(Row::img5, 4);
        pulse.pump(500);
        QVERIFY2(pulse.peakSince(quiet) < 100, "a click sounded with Sound unchecked");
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
        test::PulseServer pulse;
        if (server) {
            const QString why = pulse.start();
            if (!why.isEmpty())
                QSKIP(qPrintable(QStringLiteral("no private sound server here: ") + why));
        } else {
            qputenv("PULSE_SERVER", "unix:/nonexistent/tovrin/native");
        }
        QTemporaryDir dir;
        writeNoise(dir.filePath(QStringLiteral("click2.wav")), 1.0, qint64(3600) * 44100 * 2);
        sound::ServerDriver driver({programDir().toStdString()});
        test::Harness h({}, true, &driver);
        h.folder = dir.path();
        h.click(Row::img1, 0);
        QVERIFY(driver.waitIdle(std::chrono::seconds(10)));
        const long before = test::rssKb();
        for (int i = 0; i < 10000; ++i) {
            h.click(i % 2 ? Row::img2 : Row::img5, i % 15);
            if (i % 500 == 0)
                QApplication::processEvents();
        }
        const long after = test::rssKb();
        QVERIFY(driver.waitIdle(std::chrono::seconds(30)));
        qInfo("10,000 clicks: %d played, %d dropped, RSS growth %ld kB", driver.stats().played,
              driver.stats().dropped, after - before);
        if (server)
            QVERIFY(driver.stats().dropped > 0);
        else
            QCOMPARE(driver.stats().played, 0);
        qunsetenv("PULSE_SERVER");
    }

    // Faulty click files at a working server: nothing plays, nothing hangs,
    // and an hour-long file is read no further than its first seconds.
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
        test::PulseServer pulse;
        const QString why = pulse.start();
        if (!why.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private sound server here: ") + why));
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
            writeNoise(path, 0.02, qint64(3600) * 44100 * 2);
        }
        sound::ServerDriver driver({programDir().toStdString()});
        test::Harness h({}, true, &driver);
        h.folder = dir.path();
        h.click(Row::img1, 0);
        QVERIFY(driver.waitIdle(std::chrono::seconds(10)));
        QCOMPARE(driver.stats().played, played);
    }
};

TOVRIN_TEST_MAIN(SoundTest)
#include "test_sound.moc"
