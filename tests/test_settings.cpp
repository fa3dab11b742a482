// The two stored settings: read at start-up, written at close, in the real
// INI store and through faults of the store.

#include "app/settingsstore.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace tovrin;

namespace {

// The real program, offscreen, with its configuration in `configHome`;
// closed in order by SIGTERM. Returns its exit code and what it printed on
// standard error.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

Run runProgram(const QString& configHome, int aliveMs = 300) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TOVRIN_PROGRAM"), {});
    Run run;
    if (!p.waitForStarted(5000))
        return run;
    QTest::qWait(aliveMs);
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(15000))
        p.kill();
    run.exitCode = p.exitCode();
    run.status = p.exitStatus();
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

QString readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<none>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunUsesDefaultsAndSavesThem() {
        test::Harness h;
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), 2);
        QVERIFY(h.window->chkSound().isChecked());
        h.window->close();
        QCOMPARE(h.settings.calls, (QStringList{"read DP/Index", "read Sound/Snd",
                                                "write DP/Index=2", "write Sound/Snd=Y"}));
    }

    // A stored Index selects, and is saved back unchanged at close.
    void restoresDecimalPlaces_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("saved");
        QTest::newRow("15") << "15" << 15 << "15";
        QTest::newRow("0") << "0" << 0 << "0";
        QTest::newRow("-1") << "-1" << -1 << "-1";
        QTest::newRow("3.5") << "3.5" << 4 << "4";
        QTest::newRow(" 7") << " 7" << 7 << "7";
        QTest::newRow("abc") << "abc" << 0 << "0";
        QTest::newRow("16") << "16" << 2 << "2";
        QTest::newRow("99999999999") << "99999999999" << 2 << "2";
    }
    void restoresDecimalPlaces() {
        QFETCH(QString, stored);
        QFETCH(int, selection);
        QFETCH(QString, saved);
        test::Harness h({{QStringLiteral("DP/Index"), stored}});
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), selection);
        h.window->close();
        QCOMPARE(h.settings.values.value(QStringLiteral("Tovrin/DP/Index")), saved);
    }

    // No selection stands for no decimal places: the markers are placed, by
    // the direct call at start-up, as for 0.
    void storedMinusOnePlacesMarkersAsNone() {
        test::Harness h({{QStringLiteral("DP/Index"), QStringLiteral("-1")}});
        const auto& m = h.window->markers();
        QVERIFY(m.lblDec().isHidden());
        QCOMPARE(m.separator(0).Left(), 9038.0f);
        QCOMPARE(m.separator(3).Left(), 2828.0f);
    }

    void restoresSound_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("saved");
        QTest::newRow("Y") << "Y" << true << "Y";
        QTest::newRow("y") << "y" << false << "N";
        QTest::newRow(" Y") << " Y" << false << "N";
        QTest::newRow("N") << "N" << false << "N";
        QTest::newRow("Yes") << "Yes" << false << "N";
        QTest::newRow("empty") << "" << false << "N";
    }
    void restoresSound() {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(QString, saved);
        test::Harness h({{QStringLiteral("Sound/Snd"), stored}});
        QCOMPARE(h.window->chkSound().isChecked(), checked);
        h.window->close();
        QCOMPARE(h.settings.values.value(QStringLiteral("Tovrin/Sound/Snd")), saved);
    }

    // Changes during a run reach the store only at close.
    void changesAreSavedOnlyAtClose() {
        test::Harness h;
        h.window->markers().cmbDP().setCurrentIndex(7);
        QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
        QCOMPARE(h.settings.calls.size(), 2);
        h.window->close();
        QCOMPARE(h.settings.calls.mid(2), (QStringList{"write DP/Index=7", "write Sound/Snd=N"}));
    }

    // The INI store: where it lives, what it writes, what it reads back.
    void iniStoreRoundTrips() {
        QTemporaryDir dir;
        app::IniSettingsStore store(dir.path());
        const QString app = QStringLiteral("Tovrin");
        QCOMPARE(store.ReadSetting(app, "DP", "Index", "2"), QStringLiteral("2"));
        store.WriteSetting(app, "DP", "Index", "-1");
        store.WriteSetting(app, "Sound", "Snd", "N");
        const QString file = dir.filePath(QStringLiteral("Tovrin/Tovrin.ini"));
        QCOMPARE(store.filePath(app), file);
        const QString text = readFile(file);
        QVERIFY2(text.contains(QStringLiteral("[DP]\nIndex=-1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("[Sound]\nSnd=N")), qPrintable(text));
        QCOMPARE(store.ReadSetting(app, "DP", "Index", "2"), QStringLiteral("-1"));
        QCOMPARE(store.ReadSetting(app, "Sound", "Snd", "Y"), QStringLiteral("N"));
        QCOMPARE(store.ReadSetting(app, "Sound", "Other", "x"), QStringLiteral("x"));
        // Nothing is left beside the file but the store's lock.
        QStringList left = QDir(dir.filePath("Tovrin")).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("Tovrin.ini.lock"));
        QCOMPARE(left, QStringList{"Tovrin.ini"});
    }

    // Hand-edited values still read back as text.
    void iniStoreReadsOddValuesAsText_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << QByteArray("Index=3,5") << "3,5";
        QTest::newRow("quoted blank") << QByteArray("Index=\" 7\"") << " 7";
        QTest::newRow("empty") << QByteArray("Index=") << "";
    }
    void iniStoreReadsOddValuesAsText() {
        QFETCH(QByteArray, line);
        QFETCH(QString, value);
        QTemporaryDir dir;
        writeFile(dir.filePath("Tovrin/Tovrin.ini"), "[DP]\n" + line + "\n");
        app::IniSettingsStore store(dir.path());
        QCOMPARE(store.ReadSetting("Tovrin", "DP", "Index", "2"), value);
    }

    // The real program against broken stores: it starts, closes in order
    // and the next run reads sane values.
    void programSurvivesBrokenStores_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage bytes") << "garbage";
        QTest::newRow("invalid UTF-8") << "utf8";
        QTest::newRow("directory for the file") << "directory";
        QTest::newRow("huge numbers") << "huge";
    }
    void programSurvivesBrokenStores() {
        QFETCH(QString, kind);
        QTemporaryDir home;
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        if (kind == "garbage") {
            QByteArray bytes;
            for (int i = 0; i < 4096; ++i)
                bytes.append(char((i * 7919) % 256));
            writeFile(file, bytes);
        } else if (kind == "utf8") {
            writeFile(file, "[DP]\nIndex=\xff\xfe\x80\n[Sound]\nSnd=\xc3\x28\n");
        } else if (kind == "directory") {
            QVERIFY(QDir().mkpath(file));
        } else {
            writeFile(file, "[DP]\nIndex=-99999999999999999999\n[Sound]\nSnd=YYYY\n");
        }
        const Run run = runProgram(home.path());
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        if (kind == "directory") {
            QVERIFY2(run.errors.contains(QStringLiteral("could not save the settings")),
                     qPrintable(run.errors));
        } else {
            // What the close saved is a clean selection and a clean Y or N.
            app::IniSettingsStore store(home.path());
            const QString index = store.ReadSetting("Tovrin", "DP", "Index", "missing");
            QCOMPARE(index, kind == "huge" ? QStringLiteral("2") : index);
            QVERIFY2(
                QRegularExpression(QStringLiteral("^(-1|[0-9]|1[0-5])$")).match(index).hasMatch(),
                qPrintable(index));
            const QString snd = store.ReadSetting("Tovrin", "Sound", "Snd", "missing");
            QCOMPARE(snd, kind == "huge" ? QStringLiteral("N") : snd);
            QVERIFY2(snd == "Y" || snd == "N", qPrintable(snd));
        }
    }

    // A store that cannot be written: one clear warning, a normal end.
    void unwritableStoreWarnsOnce() {
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath("plain-file");
        writeFile(notAFolder, "x");
        const Run run = runProgram(notAFolder);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors.count(QStringLiteral("could not save the settings")), 1);
    }

    // A whole run of the real program writes both values at its close.
    void programSavesAtOrderlyClose() {
        QTemporaryDir home;
        writeFile(home.filePath("Tovrin/Tovrin.ini"), "[DP]\nIndex=5\n[Sound]\nSnd=y\n");
        const Run run = runProgram(home.path());
        QCOMPARE(run.exitCode, 0);
        const QString text = readFile(home.filePath("Tovrin/Tovrin.ini"));
        QVERIFY2(text.contains("Index=5") && text.contains("Snd=N"), qPrintable(text));
    }
};

TOVRIN_TEST_MAIN(SettingsTest)
#include "test_settings.moc"
