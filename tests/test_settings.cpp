// The two stored settings: read at start-up, saved on every change and at
// close, in the real INI store and through faults of the store.

#include "app/settingsstore.h"
#include "common/text.h"
#include "entry/presetentry.h"
#include "lesson/lessonname.h"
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
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tovrin;

namespace {

// The unprivileged user some tests run as when the tests run as root.
constexpr uid_t kOtherUser = 65534;

// Starts the real program offscreen, silent, with its configuration in
// `configHome`. As `otherUser`, started by root, it runs as kOtherUser,
// with `configHome` for its home and its runtime folder there too.
void startProgram(QProcess& p, const QString& configHome, bool otherUser = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/native"));
    const QString program = qEnvironmentVariable("TOVRIN_PROGRAM");
    if (otherUser) {
        const QString runtime = configHome + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        if (::chown(QFile::encodeName(runtime).constData(), kOtherUser, kOtherUser) != 0)
            qWarning("cannot give %s to the other user", qPrintable(runtime));
        env.insert(QStringLiteral("HOME"), configHome);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        const QString id = QString::number(kOtherUser);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("setpriv"),
                {"--reuid=" + id, "--regid=" + id, "--clear-groups", "--", program});
        return;
    }
    p.setProcessEnvironment(env);
    p.start(program, {});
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

Run runProgram(const QString& configHome, int aliveMs = 300, bool otherUser = false) {
    QProcess p;
    startProgram(p, configHome, otherUser);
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

// What `save` prints on standard error, read through a pipe, which no limit
// on file sizes cuts short.
template <class Save> QString errorsOf(Save save) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return QStringLiteral("<no pipe>");
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    save();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(ends[1]);
    QByteArray text(65536, '\0');
    const ssize_t n = ::read(ends[0], text.data(), size_t(text.size()));
    ::close(ends[0]);
    return QString::fromLocal8Bit(text.first(std::max<ssize_t>(n, 0)));
}

// A 64 kB file system of its own at `folder`, for root: one that can be
// filled or made read-only without touching the machine's disks.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", folder_.constData(), "tmpfs",
                                               MS_NOSUID | MS_NODEV, "size=64k,mode=755") == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    // Fills it to its last byte.
    void fill() {
        const int fd =
            ::open((folder_ + "/fill").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const QByteArray block(4096, 'x');
        for (qsizetype size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.constData(), size_t(size)) == size) {
            }
        ::close(fd);
    }
    bool makeReadOnly() {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// While it lives, no write reaches past the first `bytes` of a file: a
// write cut short, as on a full disk, for any user.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// What stands at `path`, links followed and named, down to the very node
// (its inode) for all but a regular file, whose text is given instead.
QString describe(const QString& path) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(st.st_mode)) {
        const QString to = QFileInfo(path).symLinkTarget();
        return QStringLiteral("link to %1: %2").arg(to, describe(to));
    }
    if (S_ISREG(st.st_mode))
        return QStringLiteral("file: ") + readFile(path);
    const char* kind = S_ISFIFO(st.st_mode)   ? "FIFO"
                       : S_ISSOCK(st.st_mode) ? "socket"
                       : S_ISCHR(st.st_mode)  ? "character device"
                       : S_ISDIR(st.st_mode)  ? "folder"
                                              : "other";
    return QStringLiteral("%1 %2 (%3:%4)")
        .arg(kind)
        .arg(st.st_ino)
        .arg(major(st.st_rdev))
        .arg(minor(st.st_rdev));
}

// Leaves a socket file at `path`.
bool makeSocket(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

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

    // The lesson last chosen is kept beside the two settings once there is
    // one, by its stable name; the form kept before the names still reads
    // as its lesson; a file without it, or with a value the program never
    // writes, names none.
    void iniStoreKeepsTheLesson_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("lesson"); // the stable name, "" for none
        QTest::newRow("none yet") << QByteArray("[DP]\nIndex=2\n[Sound]\nSnd=Y\n") << "";
        QTest::newRow("a name") << QByteArray("[Lesson]\nLevel=add-ten-complement\n")
                                << "add-ten-complement";
        QTest::newRow("another") << QByteArray("[Lesson]\nLevel=subtract-decimals\n")
                                 << "subtract-decimals";
        QTest::newRow("kept before, adding")
            << QByteArray("[Lesson]\nLevel=3+\n") << "add-ten-complement";
        QTest::newRow("kept before, taking away")
            << QByteArray("[Lesson]\nLevel=6-\n") << "subtract-decimals";
        QTest::newRow("no sign") << QByteArray("[Lesson]\nLevel=3\n") << "";
        QTest::newRow("level 7") << QByteArray("[Lesson]\nLevel=7+\n") << "";
        QTest::newRow("a level of dividing")
            << QByteArray("[Lesson]\nLevel=divide-two-digits\n") << "divide-two-digits";
        QTest::newRow("level 0") << QByteArray("[Lesson]\nLevel=0-\n") << "";
        QTest::newRow("words") << QByteArray("[Lesson]\nLevel=three\n") << "";
        QTest::newRow("a name cut short") << QByteArray("[Lesson]\nLevel=add-ten\n") << "";
        QTest::newRow("a name in capitals") << QByteArray("[Lesson]\nLevel=ADD-DIRECT\n") << "";
    }
    void iniStoreKeepsTheLesson() {
        QFETCH(QByteArray, text);
        QFETCH(QString, lesson);
        QTemporaryDir dir;
        writeFile(dir.filePath("Tovrin/Tovrin.ini"), text);
        const app::StoredSettings read = app::IniSettingsStore(dir.path()).load();
        QCOMPARE(QString::fromStdString(read.lesson), lesson);
    }
    // Every lesson, each level with each of its operations, is kept under a
    // name of its own, which reads back as that lesson.
    void iniStoreRoundTripsTheLesson() {
        QTemporaryDir dir;
        app::IniSettingsStore store(dir.path());
        QSet<QString> names;
        int kinds = 0;
        for (int level = 1; level <= lesson::kLevelCount; ++level)
            for (const auto op : lesson::operationsOf(static_cast<lesson::Level>(level))) {
                ++kinds;
                const lesson::LessonKind kind{static_cast<lesson::Level>(level), op};
                const std::string name(lesson::lessonName(kind));
                names << QString::fromStdString(name);
                const app::StoredSettings settings{
                    .decimalPlaces = 3, .sound = false, .lesson = name};
                store.save(settings);
                const app::StoredSettings read = app::IniSettingsStore(dir.path()).load();
                QCOMPARE(read, settings);
                QCOMPARE(lesson::lessonNamed(utf16View(QString::fromStdString(read.lesson))),
                         std::optional(kind));
            }
        QCOMPARE(names.size(), kinds);
        QCOMPARE(
            readFile(dir.filePath("Tovrin/Tovrin.ini")),
            QStringLiteral("[DP]\nIndex=3\n[Sound]\nSnd=N\n[Lesson]\nLevel=divide-remainder\n"));
    }

    // Whether lessons hide the digit boxes is kept beside the lesson once
    // the user has chosen, either way; any other value, or none, reads as
    // not chosen, which shows them.
    void iniStoreReadsTheDigitsChoice_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("digits"); // hidden, shown, or none
        QTest::newRow("none yet") << QByteArray("[DP]\nIndex=2\n[Sound]\nSnd=Y\n") << "none";
        QTest::newRow("hidden") << QByteArray("[Lesson]\nDigits=hidden\n") << "hidden";
        QTest::newRow("shown") << QByteArray("[Lesson]\nDigits=shown\n") << "shown";
        QTest::newRow("beside the lesson")
            << QByteArray("[Lesson]\nLevel=add-direct\nDigits=hidden\n") << "hidden";
        QTest::newRow("in capitals, with blanks")
            << QByteArray("[Lesson]\n Digits = HIDDEN \n") << "hidden";
        QTest::newRow("quoted") << QByteArray("[Lesson]\nDigits=\"Shown\"\n") << "shown";
        QTest::newRow("empty") << QByteArray("[Lesson]\nDigits=\n") << "none";
        QTest::newRow("yes") << QByteArray("[Lesson]\nDigits=Y\n") << "none";
        QTest::newRow("a word more") << QByteArray("[Lesson]\nDigits=hidden now\n") << "none";
        QTest::newRow("another section") << QByteArray("[DP]\nDigits=hidden\n") << "none";
        QTest::newRow("later line wins")
            << QByteArray("[Lesson]\nDigits=hidden\nDigits=shown\n") << "shown";
    }
    void iniStoreReadsTheDigitsChoice() {
        QFETCH(QByteArray, text);
        QFETCH(QString, digits);
        QTemporaryDir dir;
        writeFile(dir.filePath("Tovrin/Tovrin.ini"), text);
        const app::StoredSettings read = app::IniSettingsStore(dir.path()).load();
        QCOMPARE(!read.digitsHidden   ? QStringLiteral("none")
                 : *read.digitsHidden ? QStringLiteral("hidden")
                                      : QStringLiteral("shown"),
                 digits);
        // The other settings read as ever.
        QCOMPARE(read.sound, true);
    }
    // What a save writes: the [Lesson] section only once either of its
    // values has been chosen, the level first; each reads back as written.
    void iniStoreWritesTheDigitsChoice_data() {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("digits"); // -1 not chosen, 0 shown, 1 hidden
        QTest::addColumn<QString>("file");
        QTest::newRow("neither") << "" << -1 << "[DP]\nIndex=2\n[Sound]\nSnd=Y\n";
        QTest::newRow("hidden alone")
            << "" << 1 << "[DP]\nIndex=2\n[Sound]\nSnd=Y\n[Lesson]\nDigits=hidden\n";
        QTest::newRow("shown alone")
            << "" << 0 << "[DP]\nIndex=2\n[Sound]\nSnd=Y\n[Lesson]\nDigits=shown\n";
        QTest::newRow("the lesson alone")
            << "add-direct" << -1 << "[DP]\nIndex=2\n[Sound]\nSnd=Y\n[Lesson]\nLevel=add-direct\n";
        QTest::newRow("both")
            << "subtract-decimals" << 1
            << "[DP]\nIndex=2\n[Sound]\nSnd=Y\n[Lesson]\nLevel=subtract-decimals\nDigits=hidden\n";
    }
    void iniStoreWritesTheDigitsChoice() {
        QFETCH(QString, lesson);
        QFETCH(int, digits);
        QFETCH(QString, file);
        QTemporaryDir dir;
        app::IniSettingsStore store(dir.path());
        app::StoredSettings settings{.lesson = lesson.toStdString()};
        if (digits >= 0)
            settings.digitsHidden = digits == 1;
        store.save(settings);
        QCOMPARE(readFile(dir.filePath("Tovrin/Tovrin.ini")), file);
        QCOMPARE(app::IniSettingsStore(dir.path()).load(), settings);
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

    // A save that cannot be written whole leaves the old file as it was,
    // byte for byte, with no file of its own left beside it, and says so in
    // one line: a full disk, a read-only file system, and a write cut short
    // part way, into a new file or, where the folder takes no new file, over
    // the old one.
    void failedSaveKeepsTheFileWhole_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("full disk") << "full";
        QTest::newRow("read-only file system") << "read-only";
        QTest::newRow("write cut short") << "cut";
        QTest::newRow("write over the file cut short") << "cut in place";
    }
    void failedSaveKeepsTheFileWhole() {
        QFETCH(QString, fault);
        QTemporaryDir home;
        const QString folder = home.filePath("Tovrin");
        const QString file = folder + QStringLiteral("/Tovrin.ini");
        std::optional<SmallFileSystem> small;
        if (fault == "full" || fault == "read-only") {
            if (!small.emplace(folder).mounted())
                QSKIP("a file system of its own needs root and the right to mount");
        }
        // Its first bytes differ from what is saved, so a part written shows.
        const QByteArray before = "; saved by hand\n[DP]\nIndex=9\n[Sound]\nSnd=N\n";
        writeFile(file, before);
        app::IniSettingsStore store(home.path());
        QCOMPARE(asText(store.load()), QStringLiteral("9/N"));
        using P = QFileDevice;
        const P::Permissions read = P::ReadOwner | P::ReadGroup | P::ReadOther;
        const P::Permissions write = P::WriteOwner | P::WriteGroup | P::WriteOther;
        const P::Permissions enter = P::ExeOwner | P::ExeGroup | P::ExeOther;
        if (fault == "full") {
            small->fill();
        } else if (fault == "read-only") {
            QVERIFY(small->makeReadOnly());
        } else if (fault == "cut in place") { // the file writable, its folder not
            QFile::setPermissions(home.path(), read | write | enter);
            QFile::setPermissions(file, read | write);
            QFile::setPermissions(folder, read | enter);
        }
        bool refused = true;
        const QString errors = errorsOf([&] {
            std::optional<Unprivileged> unprivileged;
            if (fault == "cut in place") {
                unprivileged.emplace();
                refused = !QFile(folder + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
            }
            std::optional<FileSizeLimit> limit;
            if (fault.startsWith("cut"))
                limit.emplace(10);
            store.save({.decimalPlaces = 4, .sound = true});
        });
        QFile::setPermissions(folder, read | write | enter);
        if (!refused)
            QSKIP("no way here to make a folder refuse new files");

        QCOMPARE(errors.count(QStringLiteral("could not save the settings")), 1);
        QCOMPARE(errors.count(u'\n'), 1);
        QCOMPARE(readFile(file), QString::fromUtf8(before));
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("fill"));
        QCOMPARE(left, QStringList{"Tovrin.ini"});
    }

    // The real program, at its close, as root and as an ordinary user:
    // where the settings path is, or links to, anything but a regular file
    // it is left as it was, the very same node, with one warning; a link to
    // a regular file, or to where one is to be, is written through and
    // stays a link; and on a full disk the old file stays whole.
    void programSavesOnlyOverRegularFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("otherUser");
        QTest::addColumn<bool>("saved");
        const std::pair<const char*, bool> kinds[] = {
            {"FIFO", false},
            {"link to a FIFO", false},
            {"socket", false},
            {"link to a socket", false},
            {"device", false},
            {"link to a device", false},
            {"link to a folder", false},
            {"full disk", false},
            {"link to a file elsewhere", true},
            {"relative link to a file", true},
            {"link to where a file is to be", true},
        };
        for (const auto& [kind, saved] : kinds) {
            QTest::addRow("%s, as root", kind) << kind << false << saved;
            QTest::addRow("%s, as a user", kind) << kind << true << saved;
        }
    }
    void programSavesOnlyOverRegularFiles() {
        QFETCH(QString, kind);
        QFETCH(bool, otherUser);
        QFETCH(bool, saved);
        const bool root = ::geteuid() == 0;
        if (!otherUser && !root)
            QSKIP("needs root");
        QTemporaryDir home;
        QString config = home.path();
        std::optional<SmallFileSystem> small;
        if (kind == "full disk") {
            config = home.filePath("small");
            small.emplace(config);
            if (!small->mounted())
                QSKIP("a file system of its own needs root and the right to mount");
        }
        const QString folder = config + QStringLiteral("/Tovrin");
        const QString file = folder + QStringLiteral("/Tovrin.ini");
        const QString elsewhere = home.filePath("elsewhere");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        const QByteArray before = "[DP]\nIndex=3.5\n[Sound]\nSnd=y\n"; // saved as 4/N
        const auto mkfifo = [](const QString& path) {
            return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
        };
        // A node with the numbers of the null device, made here, so that no
        // real device is ever at stake.
        if (kind.contains("device") && !root)
            QSKIP("a device node needs root");
        const auto mknull = [](const QString& path) {
            return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
        };
        QString target; // what the path links to
        if (kind == "FIFO") {
            QVERIFY(mkfifo(file));
        } else if (kind == "socket") {
            QVERIFY(makeSocket(file));
        } else if (kind == "device") {
            QVERIFY(mknull(file));
        } else if (kind == "full disk") {
            writeFile(file, before);
            small->fill();
        } else {
            target = elsewhere + QStringLiteral("/Tovrin.ini");
            if (kind == "link to a FIFO")
                QVERIFY(mkfifo(target));
            else if (kind == "link to a socket")
                QVERIFY(makeSocket(target));
            else if (kind == "link to a device")
                QVERIFY(mknull(target));
            else if (kind == "link to a folder")
                QVERIFY(QDir().mkpath(target));
            else if (kind != "link to where a file is to be")
                writeFile(target, before);
            const QString linkText =
                kind == "relative link to a file" ? "../elsewhere/Tovrin.ini" : target;
            QVERIFY(QFile::link(linkText, file));
        }
        if (otherUser && root) // the user's own folders, and all in them
        {
            const QString id = QString::number(kOtherUser);
            QCOMPARE(QProcess::execute("chown", {"-R", id + ':' + id, home.path()}), 0);
        }
        const QString then = describe(file);

        const Run run = runProgram(config, 300, otherUser && root);

        QCOMPARE(run.exitCode, 0);
        if (!saved) {
            QCOMPARE(describe(file), then);
            QCOMPARE(run.errors.count(QStringLiteral("could not save the settings")), 1);
            return;
        }
        QVERIFY2(!run.errors.contains(QStringLiteral("could not save")), qPrintable(run.errors));
        QCOMPARE(describe(file),
                 QStringLiteral("link to %1: file: [DP]\nIndex=%2\n[Sound]\nSnd=%3\n")
                     .arg(target, kind == "link to where a file is to be" ? "2" : "4",
                          kind == "link to where a file is to be" ? "Y" : "N"));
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