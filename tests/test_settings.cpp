// The two stored settings: read at start-up, saved on every change and at
// close, in the real INI store and through faults of the store.

#include "app/settingsstore.h"
#include "entry/presetentry.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace tovrin;

namespace {

// Starts the real program offscreen, silent, with its configuration in
// `configHome`.
void startProgram(QProcess& p, const QString& configHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TOVRIN_PROGRAM"), {});
}

// The real program, offscreen, with its configuration in `configHome`;
// closed in order by SIGTERM. Returns its exit code and what it printed on
// standard error.
struct Run {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
    double closeMs = -1; // from SIGTERM to the end
    long peakKb = 0;     // the process's peak memory just before SIGTERM
};

// A process's peak resident memory so far, in kB.
long peakKbOf(qint64 pid) {
    return test::statusKb(QString::number(pid), "VmHWM");
}

// Waits until the process catches SIGTERM, so that one sent now closes it
// in order however slowly it starts on a busy machine; at most 20 s.
void waitForTermHandler(qint64 pid) {
    const QString path = QStringLiteral("/proc/%1/status").arg(pid);
    for (int waited = 0; waited < 20000; waited += 10) {
        QFile status(path);
        if (!status.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("SigCgt:") &&
                (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1)
                return;
        QThread::msleep(10);
    }
}

Run runProgram(const QString& configHome, int aliveMs = 300) {
    QProcess p;
    startProgram(p, configHome);
    Run run;
    if (!p.waitForStarted(5000))
        return run;
    waitForTermHandler(p.processId());
    QTest::qWait(aliveMs);
    run.peakKb = peakKbOf(p.processId());
    QElapsedTimer closing;
    closing.start();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(120000)) // a 10 MB store takes a while in a sanitizer build
        p.kill();
    run.closeMs = double(closing.nsecsElapsed()) / 1e6;
    run.exitCode = p.exitCode();
    run.status = p.exitStatus();
    run.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return run;
}

// Starts the real program and returns once it has read its settings file
// (the file is closed after reading), or after 20 s.
bool startAndWaitForRead(QProcess& p, const QString& configHome) {
    const QString folder = configHome + QStringLiteral("/Tovrin");
    const int fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (fd < 0 ||
        inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CLOSE_NOWRITE) < 0)
        return false;
    startProgram(p, configHome);
    bool read = false;
    for (int waited = 0; waited < 20000 && !read; waited += 10) {
        pollfd pfd{fd, POLLIN, 0};
        if (::poll(&pfd, 1, 10) > 0) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len && QByteArray(event->name) == "Tovrin.ini")
                    read = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }
    ::close(fd);
    return read;
}

bool closeInOrder(QProcess& p) {
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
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

// Makes a folder refuse new files while its files stay writable, for root
// too: an immutable folder where the file system has them, else one
// without write permission.
class FolderTakingNoNewFiles {
public:
    explicit FolderTakingNoNewFiles(QString folder) : folder_(std::move(folder)) {
        if (::geteuid() == 0)
            immutable_ = QProcess::execute(QStringLiteral("chattr"), {"+i", folder_}) == 0;
        if (!immutable_)
            QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~FolderTakingNoNewFiles() {
        if (immutable_)
            QProcess::execute(QStringLiteral("chattr"), {"-i", folder_});
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    }
    // Whether it worked: no file can be made in the folder.
    bool holds() const {
        QFile probe(folder_ + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    QString folder_;
    bool immutable_ = false;
};

// Both settings as the file's texts, "Index/Snd".
QString asText(const app::StoredSettings& s) {
    return QString::number(s.decimalPlaces) +
           (s.sound ? QStringLiteral("/Y") : QStringLiteral("/N"));
}

// What a new run finds stored under `configHome`.
QString storedIn(const QString& configHome) {
    return asText(app::IniSettingsStore(configHome).load());
}

// While it lives, a process running as root has the file permissions of an
// unprivileged user, so that a folder's permissions hold for it too.
class Unprivileged {
public:
    Unprivileged() : active_(::geteuid() == 0 && ::seteuid(65534) == 0) {}
    ~Unprivileged() {
        if (active_ && ::seteuid(0) != 0)
            qFatal("cannot return to root");
    }

private:
    bool active_;
};

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunUsesDefaultsAndSavesThem() {
        test::Harness h;
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), 2);
        QVERIFY(h.window->chkSound().isChecked());
        QCOMPARE(h.settings.loads, 1);
        h.window->close();
        QCOMPARE(h.settings.saves, (QList<app::StoredSettings>{{2, true}}));
    }

    // The stored settings select and check, and are saved back unchanged at
    // close.
    void restoresSettings_data() {
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("sound");
        QTest::newRow("15, sound") << 15 << true;
        QTest::newRow("0, no sound") << 0 << false;
        QTest::newRow("-1, sound") << -1 << true;
        QTest::newRow("2, no sound") << 2 << false;
    }
    void restoresSettings() {
        QFETCH(int, places);
        QFETCH(bool, sound);
        const app::StoredSettings stored{static_cast<std::int16_t>(places), sound};
        test::Harness h(stored);
        QCOMPARE(h.window->markers().cmbDP().currentIndex(), places);
        QCOMPARE(h.window->chkSound().isChecked(), sound);
        h.window->close();
        QCOMPARE(h.settings.saves, QList<app::StoredSettings>{stored});
    }

    // No selection stands for no decimal places: the markers are placed, by
    // the direct call at start-up, as for 0.
    void storedMinusOnePlacesMarkersAsNone() {
        test::Harness h({.decimalPlaces = -1});
        const auto& m = h.window->markers();
        QVERIFY(m.lblDec().isHidden());
        QCOMPARE(m.separator(0).left(), 9038.0f);
        QCOMPARE(m.separator(3).left(), 2828.0f);
    }

    // A change of either setting is saved at once, both values together, so
    // that no way of ending loses it; start-up saves nothing, a selection
    // set again to what it holds saves nothing, and the close saves both
    // again.
    void changesAreSavedAsTheyHappen() {
        test::Harness h;
        const auto saved = [&h] {
            QStringList out;
            for (const app::StoredSettings& s : h.settings.saves)
                out << asText(s);
            return out;
        };
        QCOMPARE(saved(), QStringList{});
        h.window->markers().cmbDP().setCurrentIndex(7);
        QCOMPARE(saved(), QStringList{"7/Y"});
        QTest::mouseClick(&h.window->chkSound(), Qt::LeftButton);
        QCOMPARE(saved(), (QStringList{"7/Y", "7/N"}));
        h.window->markers().cmbDP().setCurrentIndex(7);
        QCOMPARE(saved().size(), 2);
        // A Preset selects the places it was typed with: a change as well.
        QTest::keyClicks(&h.window->entry().txtPre(), QStringLiteral("1.25"));
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Return);
        QCOMPARE(saved(), (QStringList{"7/Y", "7/N", "2/N"}));
        h.window->close();
        QCOMPARE(saved(), (QStringList{"7/Y", "7/N", "2/N", "2/N"}));
    }

    // The INI store: where it lives, what it writes, what it reads back.
    void iniStoreRoundTrips() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tovrin/Tovrin.ini"));
        app::IniSettingsStore store(dir.path());
        QCOMPARE(asText(store.load()), QStringLiteral("2/Y"));
        QCOMPARE(readFile(file), "<none>"); // reading makes nothing
        store.save({.decimalPlaces = -1, .sound = false});
        QCOMPARE(readFile(file), QStringLiteral("[DP]\nIndex=-1\n[Sound]\nSnd=N\n"));
        for (std::int16_t places = -1; places <= 15; ++places) {
            for (const bool sound : {true, false}) {
                store.save({places, sound});
                QCOMPARE(app::IniSettingsStore(dir.path()).load(),
                         (app::StoredSettings{places, sound}));
            }
        }
        // Nothing is left beside the file, not even the lock.
        QCOMPARE(QDir(dir.filePath("Tovrin")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Tovrin.ini"});
    }

    // What the file's text reads as. A damaged file gives the defaults,
    // whatever whole lines it holds.
    void iniStoreReadsText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("read"); // Index/Snd
        QTest::newRow("both") << QByteArray("[DP]\nIndex=15\n[Sound]\nSnd=N\n") << "15/N";
        QTest::newRow("empty file") << QByteArray() << "2/Y";
        QTest::newRow("no selection") << QByteArray("[DP]\nIndex=-1\n") << "-1/Y";
        QTest::newRow("half, rounded") << QByteArray("[DP]\nIndex=3.5\n") << "4/Y";
        QTest::newRow("not a number") << QByteArray("[DP]\nIndex=abc\n") << "0/Y";
        QTest::newRow("empty values") << QByteArray("[DP]\nIndex=\n[Sound]\nSnd=\n") << "0/N";
        QTest::newRow("out of range") << QByteArray("[DP]\nIndex=16\n") << "2/Y";
        QTest::newRow("far out of range") << QByteArray("[DP]\nIndex=99999999999\n") << "2/Y";
        QTest::newRow("commas") << QByteArray("[DP]\nIndex=3,5\n[Sound]\nSnd=Y,N\n") << "3/N";
        QTest::newRow("quoted") << QByteArray("[DP]\nIndex=\"7\"\n[Sound]\nSnd=\"Y\"\n") << "7/Y";
        QTest::newRow("quoted blanks")
            << QByteArray("[DP]\nIndex=\" 7\"\n[Sound]\nSnd=\" Y\"\n") << "7/N";
        QTest::newRow("small y") << QByteArray("[Sound]\nSnd=y\n") << "2/N";
        QTest::newRow("Yes") << QByteArray("[Sound]\nSnd=Yes\n") << "2/N";
        QTest::newRow("blanks, comments, CRLF")
            << QByteArray("; mine\r\n\r\n [DP] \r\n  Index = 6 \r\n[Sound]\r\nSnd=N\r\n") << "6/N";
        QTest::newRow("keys twice") << QByteArray("[DP]\nIndex=4\n[DP]\nIndex=9\n") << "9/Y";
        QTest::newRow("other names")
            << QByteArray("Index=5\n[dp]\nIndex=6\n[Sound]\nsnd=N\n[DP]\nIndex2=7\n") << "2/Y";
        QTest::newRow("broken section header")
            << QByteArray("[DP\nIndex=5\n[Sound]\nSnd=N\n") << "2/Y";
        QTest::newRow("line without a key")
            << QByteArray("Sound off below\n[Sound]\nSnd=N\n") << "2/Y";
        const QByteArray start = "[Sound]\nSnd=N\n[DP]\nIndex=5\n;";
        const qsizetype mib = 1024 * 1024;
        QTest::newRow("1 MiB") << (start + QByteArray(mib - start.size(), 'x')) << "5/N";
        QTest::newRow("a byte over 1 MiB")
            << (start + QByteArray(mib + 1 - start.size(), 'x')) << "2/Y";
    }
    void iniStoreReadsText() {
        QFETCH(QByteArray, text);
        QFETCH(QString, read);
        QTemporaryDir dir;
        writeFile(dir.filePath("Tovrin/Tovrin.ini"), text);
        QCOMPARE(storedIn(dir.path()), read);
    }

    // The real program against broken stores: it starts, closes in order
    // and leaves clean values for the next run, or one warning where the
    // file cannot be written.
    void programSurvivesBrokenStores_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("index"); // saved at close; "" where nothing can be
        QTest::addColumn<QString>("snd");
        QTest::addColumn<bool>("setAside"); // the file is damaged and kept as .broken
        QTest::newRow("garbage bytes") << "garbage"
                                       << "2"
                                       << "Y" << true;
        QTest::newRow("broken section header") << "header"
                                               << "2"
                                               << "Y" << true;
        QTest::newRow("line without a key") << "stray"
                                            << "2"
                                            << "Y" << true;
        QTest::newRow("10 MB file") << "big"
                                    << "2"
                                    << "Y" << true;
        QTest::newRow("invalid UTF-8") << "utf8"
                                       << "0"
                                       << "N" << false;
        QTest::newRow("NUL bytes") << "nul"
                                   << "0"
                                   << "Y" << false;
        QTest::newRow("empty file") << "empty"
                                    << "2"
                                    << "Y" << false;
        QTest::newRow("commas") << "commas"
                                << "3"
                                << "N" << false;
        QTest::newRow("quotes") << "quotes"
                                << "7"
                                << "Y" << false;
        QTest::newRow("huge number") << "huge"
                                     << "2"
                                     << "N" << false;
        QTest::newRow("negative number") << "negative"
                                         << "2"
                                         << "Y" << false;
        QTest::newRow("keys twice") << "twice"
                                    << "9"
                                    << "Y" << false;
        QTest::newRow("1 MB line") << "longline"
                                   << "2"
                                   << "Y" << true;
        QTest::newRow("unreadable file") << "unreadable"
                                         << "5"
                                         << "N" << false;
        QTest::newRow("directory for the file") << "directory"
                                                << ""
                                                << "" << false;
        QTest::newRow("file for the folder") << "notafolder"
                                             << ""
                                             << "" << false;
    }
    void programSurvivesBrokenStores() {
        QFETCH(QString, kind);
        QFETCH(QString, index);
        QFETCH(QString, snd);
        QFETCH(bool, setAside);
        QTemporaryDir home;
        QString config = home.path();
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        QByteArray bytes;
        if (kind == "garbage") {
            for (int i = 0; i < 4096; ++i)
                bytes.append(char((i * 7919) % 256));
        } else if (kind == "header") {
            // A damaged file is not read at all, though its Sound line is
            // whole: the defaults, not "N".
            bytes = "[DP\nIndex=5\n[Sound]\nSnd=N\n";
        } else if (kind == "stray") {
            bytes = "Sound off below\n[Sound]\nSnd=N\n";
        } else if (kind == "big") {
            for (int i = 0; bytes.size() < 10 * 1024 * 1024; ++i)
                bytes += "[S" + QByteArray::number(i) + "]\nk=v" + QByteArray::number(i) + "\n";
        } else if (kind == "utf8") {
            bytes = "[DP]\nIndex=\xff\xfe\x80\n[Sound]\nSnd=\xc3\x28\n";
        } else if (kind == "nul") {
            bytes = QByteArray("[DP]\nIndex=\0\0 4\n[Sound]\0\nSnd=Y\n", 31);
        } else if (kind == "commas") {
            bytes = "[DP]\nIndex=3,5\n[Sound]\nSnd=Y,N\n";
        } else if (kind == "quotes") {
            bytes = "[DP]\nIndex=\"7\"\n[Sound]\nSnd=\"Y\"\n";
        } else if (kind == "huge") {
            bytes = "[DP]\nIndex=99999999999999999999999999\n[Sound]\nSnd=YYYY\n";
        } else if (kind == "negative") {
            bytes = "[DP]\nIndex=-7\n";
        } else if (kind == "twice") {
            bytes = "[DP]\nIndex=4\n[DP]\nIndex=9\n";
        } else if (kind == "longline") {
            bytes = "[DP]\nIndex=" + QByteArray(1024 * 1024, '8') + "\n";
        } else if (kind == "unreadable") {
            // Writable but not readable: root reads it all the same;
            // elsewhere it reads as absent.
            bytes = "[DP]\nIndex=5\n[Sound]\nSnd=N\n";
        }
        if (kind == "directory") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "notafolder") {
            config = home.filePath("plain-file");
            writeFile(config, "x");
        } else {
            writeFile(file, bytes);
        }
        if (kind == "unreadable")
            QFile::setPermissions(file, QFileDevice::WriteOwner);

        const Run run = runProgram(config);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        if (index.isEmpty()) {
            QCOMPARE(run.errors.count(QStringLiteral("could not save the settings")), 1);
            return;
        }
        QVERIFY2(!run.errors.contains(QStringLiteral("could not save")), qPrintable(run.errors));
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (kind == "unreadable" && ::geteuid() != 0) {
            QCOMPARE(storedIn(home.path()), QStringLiteral("2/Y")); // read as absent
            return;
        }
        QCOMPARE(storedIn(home.path()), index + QLatin1Char('/') + snd);
        // A damaged file is kept beside, as it was, not lost.
        QCOMPARE(readFile(file + QStringLiteral(".broken")) == QString::fromUtf8(bytes), setAside);
    }

    // A folder that takes no new file cannot have the file replaced through
    // a temporary one: a writable file in it is written over instead.
    void savesInPlaceWhereTheFolderTakesNoNewFile() {
        QTemporaryDir home;
        const QString folder = home.filePath("Tovrin");
        const QString file = folder + QStringLiteral("/Tovrin.ini");
        writeFile(file, "[DP]\nIndex=3\n\n[Sound]\nSnd=Y\n\n; longer than what replaces it\n");
        using P = QFileDevice;
        const P::Permissions read = P::ReadOwner | P::ReadGroup | P::ReadOther;
        const P::Permissions write = P::WriteOwner | P::WriteGroup | P::WriteOther;
        const P::Permissions enter = P::ExeOwner | P::ExeGroup | P::ExeOther;
        QFile::setPermissions(home.path(), read | write | enter);
        QFile::setPermissions(file, read | write);
        QFile::setPermissions(folder, read | enter);
        bool refused = false;
        {
            const Unprivileged unprivileged;
            QFile probe(folder + QStringLiteral("/probe"));
            refused = !probe.open(QIODevice::WriteOnly);
            app::IniSettingsStore store(home.path());
            QCOMPARE(asText(store.load()), QStringLiteral("3/Y"));
            store.save({.decimalPlaces = 15, .sound = false});
        }
        QFile::setPermissions(folder, read | write | enter);
        if (!refused)
            QSKIP("no way here to make a folder refuse new files");
        QCOMPARE(readFile(file), QStringLiteral("[DP]\nIndex=15\n[Sound]\nSnd=N\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Tovrin.ini"});
    }

    // A damaged file in such a folder cannot be set aside: the program
    // leaves it as it was, with one warning, and ends as usual.
    void damagedFileStaysWhereItCannotBeSetAside() {
        QTemporaryDir home;
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        const QByteArray before = "[DP\nIndex=5\n";
        writeFile(file, before);
        FolderTakingNoNewFiles locked(home.filePath("Tovrin"));
        if (!locked.holds())
            QSKIP("no way here to make a folder refuse new files");

        const Run run = runProgram(home.path());

        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.errors.count(QStringLiteral("could not save the settings")), 1);
        QCOMPARE(readFile(file), QString::fromUtf8(before));
        QCOMPARE(QDir(home.filePath("Tovrin")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Tovrin.ini"});
    }

    // Killed outright while saving, the program leaves either the file as
    // it was or the whole new one, never a part.
    void killDuringSaveLeavesOldOrNewFile() {
        const QByteArray ran = "[DP]\nIndex=5\n\n[Sound]\nSnd=N\n"; // what the program saves
        const QByteArray other = "[DP]\nIndex=11\n\n[Sound]\nSnd=Y\n";
        int sawOld = 0, sawNew = 0;
        for (int round = 0; round < 25; ++round) {
            QTemporaryDir home;
            const QString file = home.filePath("Tovrin/Tovrin.ini");
            writeFile(file, ran);
            QProcess p;
            QVERIFY(startAndWaitForRead(p, home.path()));
            writeFile(file, other); // changed behind the program's back
            ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
            QThread::usleep(static_cast<unsigned long>((round % 10) * 400));
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished(10000);
            const QString both = storedIn(home.path());
            QVERIFY2(both == "5/N" || both == "11/Y", qPrintable(both));
            (both == "11/Y" ? sawOld : sawNew) += 1;
        }
        qInfo("kill during save: %d rounds left the old file, %d the new one", sawOld, sawNew);
    }

    // Two copies at once: each saves what it has, and the one that closes
    // last leaves its values in a valid file.
    void lastCopyToCloseWins() {
        QTemporaryDir home;
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        writeFile(file, "[DP]\nIndex=4\n[Sound]\nSnd=N\n");
        QProcess first;
        QVERIFY(startAndWaitForRead(first, home.path()));
        writeFile(file, "[DP]\nIndex=11\n[Sound]\nSnd=Y\n");
        QProcess second;
        QVERIFY(startAndWaitForRead(second, home.path()));
        QVERIFY(closeInOrder(second));
        QVERIFY(closeInOrder(first));
        QCOMPARE(storedIn(home.path()), QStringLiteral("4/N"));
    }

    // A lock file left behind never holds the window: one that names no
    // program (empty or garbage, as a crash can leave) or a program that
    // has ended is taken over at once, and the values are saved; one that a
    // running program holds is waited for a moment only, and then the file
    // keeps what it held, with a line on standard error. An empty lock used
    // to keep the closing window frozen for 32 s, a garbage one for 19 s.
    void staleLockDoesNotHoldTheClose_data() {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("saved");
        QTest::newRow("empty lock") << "empty" << true;
        QTest::newRow("garbage lock") << "garbage" << true;
        QTest::newRow("lock of an ended program") << "ended" << true;
        QTest::newRow("lock held by a running program") << "running" << false;
    }
    void staleLockDoesNotHoldTheClose() {
        QFETCH(QString, lock);
        QFETCH(bool, saved);
        QTemporaryDir home;
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        const QByteArray before = "[DP]\nIndex=3.5\n[Sound]\nSnd=y\n";
        writeFile(file, before);
        QProcess holder; // a running program other than Tovrin
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QByteArray bytes;
        if (lock == "garbage") {
            for (int i = 0; i < 300; ++i)
                bytes.append(char((i * 7919) % 256));
        } else if (lock == "ended") {
            QProcess ended;
            ended.start(QStringLiteral("sleep"), {QStringLiteral("0")});
            QVERIFY(ended.waitForStarted(5000));
            const qint64 pid = ended.processId(); // 0 once it has ended
            QVERIFY(ended.waitForFinished(5000));
            bytes = QByteArray::number(pid) + "\ntovrin\n" + host + "\n";
        } else if (lock == "running") {
            holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(holder.waitForStarted(5000));
            bytes = QByteArray::number(holder.processId()) + "\nsleep\n" + host + "\n";
        }
        writeFile(file + QStringLiteral(".lock"), bytes);

        const Run run = runProgram(home.path());
        holder.kill();
        holder.waitForFinished(5000);

        qInfo("%s: closed in %.0f ms", qPrintable(lock), run.closeMs);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.closeMs < 5000,
                 qPrintable(QStringLiteral("closing took %1 ms").arg(run.closeMs)));
        if (saved) {
            QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
            const QString text = readFile(file);
            QVERIFY2(text.contains("Index=4") && text.contains("Snd=N"), qPrintable(text));
            QVERIFY(!QFile::exists(file + QStringLiteral(".lock")));
        } else {
            QCOMPARE(run.errors.count(QStringLiteral("could not save the settings")), 1);
            QVERIFY2(run.errors.contains(QStringLiteral("lock is held")), qPrintable(run.errors));
            QCOMPARE(readFile(file), QString::fromUtf8(before));
        }
    }

    // A settings file beyond any real size is damaged, and is set aside
    // without being read: the program's peak memory stays as without it. A
    // 50 MB file used to keep 141 MB for the whole run.
    void oversizedFileIsSetAsideUnread() {
        QTemporaryDir plain, home;
        const Run baseline = runProgram(plain.path());
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        QByteArray bytes = "[DP]\nIndex=7\n[Sound]\nSnd=N\n[Big]\n";
        for (int i = 0; bytes.size() < 50 * 1024 * 1024; ++i)
            bytes += "k" + QByteArray::number(i) + "=" + QByteArray(100, 'v') + "\n";
        writeFile(file, bytes);
        const Run run = runProgram(home.path());
        qInfo("peak memory: %ld kB without a file, %ld kB with a 50 MB one", baseline.peakKb,
              run.peakKb);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.peakKb - baseline.peakKb < 16 * 1024,
                 qPrintable(QStringLiteral("%1 kB more").arg(run.peakKb - baseline.peakKb)));
        QCOMPARE(QFileInfo(file + QStringLiteral(".broken")).size(), bytes.size());
        QCOMPARE(storedIn(home.path()), QStringLiteral("2/Y"));
    }

    // Saved on every change, a damaged file is set aside as .broken once,
    // at the first save: later saves keep that copy, and a copy of the
    // program that read the same damaged file does not set aside, over it,
    // the good file another one has written meanwhile.
    void damagedFileIsSetAsideOnce() {
        QTemporaryDir home;
        const QString file = home.filePath("Tovrin/Tovrin.ini");
        const QString broken = file + QStringLiteral(".broken");
        const QByteArray damaged = "[DP\nIndex=5\n";
        writeFile(file, damaged);
        app::IniSettingsStore first(home.path()), second(home.path());
        QCOMPARE(asText(first.load()), QStringLiteral("2/Y"));
        QCOMPARE(asText(second.load()), QStringLiteral("2/Y"));
        for (const std::int16_t places : {3, 4}) {
            first.save({places, true});
            QCOMPARE(readFile(broken), QString::fromUtf8(damaged));
            QCOMPARE(storedIn(home.path()), QStringLiteral("%1/Y").arg(places));
        }
        second.save({.decimalPlaces = 2, .sound = false});
        QCOMPARE(readFile(broken), QString::fromUtf8(damaged));
        QCOMPARE(storedIn(home.path()), QStringLiteral("2/N"));
        // Damaged again: the new damage is what the next save sets aside.
        writeFile(file, "[Sound\n");
        app::IniSettingsStore(home.path()).save({.decimalPlaces = 6, .sound = true});
        QCOMPARE(readFile(broken), QStringLiteral("[Sound\n"));
        QCOMPARE(storedIn(home.path()), QStringLiteral("6/Y"));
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