// The window in each language Tovrin ships: its captions, its messages and
// what a screen reader is told come from that language's translation, the
// numbers are written as its locale writes them, every caption fits its
// control at the layout's fonts, and English is exactly the layout's.

#include "app/language.h"
#include "app/lessoncoach.h"
#include "app/lessonwords.h"
#include "common/places.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "lesson/exercise.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>

using namespace tovrin;

namespace {

// The lesson's line as the window shows it, "<none>" at rest.
QString lessonLine(const tovrin::test::Harness& h) {
    const QLabel* line = h.window->lblLesson();
    return line ? line->text() : QStringLiteral("<none>");
}

// The room a caption has inside its control, in pixels.
int roomFor(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->contentsRect().width();
    const auto& button = static_cast<const QAbstractButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const bool box = qobject_cast<const QCheckBox*>(&button) != nullptr;
    return button.style()
        ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                         &button)
        .width();
}

QString captionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return static_cast<const QAbstractButton&>(control).text();
}

// The language of each test row, set before its window is built.
struct InLanguage {
    explicit InLanguage(const QString& locale) { app::useLocale(QLocale(locale)); }
    ~InLanguage() { app::useLocale(QLocale::c()); }
};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void eachLanguage_data() {
        QTest::addColumn<QString>("locale");
        // The captions of Clear, Preset, Dec Places and Sound.
        QTest::addColumn<QStringList>("captions");
        // The rods after a Preset of 1234.5, as a screen reader names the
        // ones rod and the frame.
        QTest::addColumn<QString>("onesRod");
        QTest::addColumn<QString>("frame");
        // The message for an input it cannot load, and its title.
        QTest::addColumn<QString>("message");
        for (const Row& row : kRows)
            QTest::newRow(row.locale)
                << QString::fromUtf8(row.locale) << row.captions() << QString::fromUtf8(row.onesRod)
                << QString::fromUtf8(row.frame) << QString::fromUtf8(row.message);
    }
    void eachLanguage() {
        QFETCH(QString, locale);
        QFETCH(QStringList, captions);
        QFETCH(QString, onesRod);
        QFETCH(QString, frame);
        QFETCH(QString, message);
        const InLanguage language(locale);
        test::Harness h;
        QCOMPARE((QStringList{h.window->cmdReset().text(), h.window->entry().cmdPre().text(),
                              h.window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                              h.window->chkSound().text()}),
                 captions);
        // The field takes the number as the locale writes it.
        QTest::keyClicks(&h.window->entry().txtPre(),
                         QStringLiteral("1234") + QLocale(locale).decimalPoint() + u'5');
        QTest::keyClick(&h.window->entry().txtPre(), Qt::Key_Return);
        QAccessibleInterface* frameAccess =
            QAccessible::queryAccessibleInterface(&h.frame().view());
        QCOMPARE(frameAccess->child(13)->text(QAccessible::Name), onesRod);
        QCOMPARE(frameAccess->text(QAccessible::Name), frame);
        // The list shows its numbers as the locale writes them, and the
        // markers the locale's decimal point.
        QCOMPARE(h.window->markers().cmbDP().currentText(),
                 QLatin1Char(' ') + QLocale(locale).toString(1));
        QCOMPARE(h.window->markers().lblDec().text(), QLocale(locale).decimalPoint());
        // A pasted text it cannot load.
        h.messages.shown.clear();
        h.window->entry().txtPre().setText(QStringLiteral("12a4"));
        QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
        QCOMPARE(h.messages.shown.size(), 1);
        QCOMPARE(h.messages.shown.first().title + QStringLiteral(": ") +
                     h.messages.shown.first().text,
                 message);
    }

    // A lesson in each language: what the window shows and a screen reader
    // hears at its start and for the first hint of 3 + 4, with the place's
    // name and the numbers in the language's words.
    void lessonsInEachLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("hint");
        QTest::newRow("C") << "C"
                           << "3 + 4 — set 3"
                           << "3 + 4 — ones: plus 4, 5's complement: press the upper bead: "
                              "add 5";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "3 + 4 — registre 3"
                               << "3 + 4 — unidades: mais 4, complemento de 5: aperte a "
                                  "superior: ponha 5";
        QTest::newRow("es_ES") << "es_ES"
                               << "3 + 4 — coloca 3"
                               << "3 + 4 — unidades: más 4, complemento de 5: pulsa la "
                                  "superior: pon 5";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "3 + 4 — pose 3"
                               << "3 + 4 — unités : plus 4, complément à 5 : appuie sur la "
                                  "supérieure : ajoute 5";
        QTest::newRow("de_DE") << "de_DE"
                               << "3 + 4 — stelle 3 ein"
                               << "3 + 4 — Einer: plus 4, Fünferergänzung: drücke die obere "
                                  "Kugel: lege 5 dazu";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "3 + 4 — 3を置く"
                               << "3 + 4 — 一の位：4を足す、5の補数：五玉を押す：5を入れる";
    }
    void lessonsInEachLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, start);
        QFETCH(QString, hint);
        const InLanguage language(locale);
        test::Harness h;
        h.messages.answers = QStringList{QStringLiteral("3 + 4")};
        h.window->lessons().askOwnExercise();
        QCOMPARE(lessonLine(h), start);
        h.frame().model().SetRodDigit(14, 3);
        h.window->lessons().hint();
        QCOMPARE(lessonLine(h), hint);
    }

    // The lesson's keys are letters of the learner's language, the same as
    // the sentences that tell them: three different letters, none of them
    // R, which reads the number.
    void keyLettersFitTheirSentences_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys"); // hint, go to the bead, next
        QTest::newRow("C") << "C"
                           << "H G N";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "D I P";
        QTest::newRow("es_ES") << "es_ES"
                               << "P I S";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "I A S";
        QTest::newRow("de_DE") << "de_DE"
                               << "T G N";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "H G N";
    }
    void keyLettersFitTheirSentences() {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        const InLanguage language(locale);
        test::Harness h;
        const app::LessonCoach& coach = h.window->lessons();
        const QStringList letters = {
            coach.hintAction().shortcut().toString(QKeySequence::PortableText),
            coach.goAction().shortcut().toString(QKeySequence::PortableText),
            coach.nextAction().shortcut().toString(QKeySequence::PortableText)};
        QCOMPARE(letters.join(QLatin1Char(' ')), keys);
        const QString told[] = {app::LessonWords::withHintKey(QStringLiteral("@")),
                                app::LessonWords::withGoKey(QStringLiteral("@")),
                                app::LessonWords::withNextKey(QStringLiteral("@"))};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(told[i].contains(QRegularExpression(
                         QStringLiteral("(^|[^A-Za-z])%1([^A-Za-z]|$)").arg(letters[i]))),
                     qPrintable(told[i]));
    }

    // Every hint of 358 + 467 and 12 - 7, and a message off the plan, fits
    // the lesson's line in every language, at the layout's font.
    void lessonLineFits_data() {
        QTest::addColumn<QString>("locale");
        for (const Row& row : kRows)
            QTest::newRow(row.locale) << QString::fromUtf8(row.locale);
    }
    void lessonLineFits() {
        QFETCH(QString, locale);
        const InLanguage language(locale);
        for (const char* exercise : {"358 + 467", "12 - 7", "1000 - 1"}) {
            test::Harness h;
            app::LessonCoach& coach = h.window->lessons();
            h.messages.answers = QStringList{QString::fromLatin1(exercise)};
            coach.askOwnExercise();
            const lesson::Digits start = coach.session().placement().start;
            for (int rod = 0; rod < lesson::kRods; ++rod)
                h.frame().model().SetRodDigit(rod, start[static_cast<std::size_t>(rod)]);
            QStringList lines;
            for (int guard = 0; guard < 40 && coach.session().phase() == lesson::Phase::Working;
                 ++guard) {
                coach.hint();
                lines << h.window->lblLesson()->text();
                const lesson::Location at = coach.session().location();
                h.click(at.next->row, at.next->rod);
            }
            QCOMPARE(coach.session().phase(), lesson::Phase::Done);
            lines << h.window->lblLesson()->text();
            const QLabel& label = *h.window->lblLesson();
            const QRect room = label.contentsRect();
            for (const QString& line : lines) {
                const QRect needs = label.fontMetrics().boundingRect(
                    room, Qt::TextWordWrap | int(label.alignment()), line);
                QVERIFY2(needs.height() <= room.height() && needs.width() <= room.width(),
                         qPrintable(line));
            }
        }
    }

    // In every language that writes words apart, each hint over whole
    // exercises of every level is at most 12 words, and each correction of
    // a wrong bead on the rod due at most 8, with the place names the
    // language uses for the rods the lessons reach. (A teacher's own
    // exercise may reach places of three or four words, "unidades de millar
    // de millón", and a hint there more.)
    void hintsKeepTheirLength_data() {
        QTest::addColumn<QString>("locale");
        for (const Row& row : kRows)
            if (QByteArray(row.locale) != "ja_JP")
                QTest::newRow(row.locale) << QString::fromUtf8(row.locale);
    }
    void hintsKeepTheirLength() {
        QFETCH(QString, locale);
        const InLanguage language(locale);
        // A word as a screen reader says one: French sets its colons apart.
        const auto words = [](const QString& text) {
            return static_cast<int>(
                text.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                    .filter(QRegularExpression(QStringLiteral("[\\p{L}\\p{N}]")))
                    .size());
        };
        lesson::ExerciseGenerator draws(20261218);
        QString longestHint, longestCorrection;
        std::vector<lesson::Exercise> exercises;
        for (int level = 1; level <= lesson::kLevelCount; ++level)
            for (const lesson::Operation op : lesson::operationsOf(lesson::Level(level)))
                for (int n = 0; n < 60; ++n)
                    exercises.push_back(draws.next(lesson::Level(level), op));
        for (const lesson::Exercise& e : exercises) {
            const std::optional<lesson::Placement> p = lesson::place(e);
            const std::optional<lesson::Plan> plan = lesson::planFor(e);
            QVERIFY(p && plan);
            const app::LessonWords said([&p](int rod) { return placeName(rod, p->decimals); });
            lesson::Digits frame = plan->start;
            int step = 0;
            for (lesson::Location at = lesson::locate(*plan, frame, 0);
                 at.standing == lesson::Standing::OnPlan; at = lesson::locate(*plan, frame, step)) {
                step = at.step;
                // The stage of a multiplication or a division, told as it
                // begins, counts as a hint.
                QString hint = said.hint(*plan, at);
                if (const int index = lesson::stageIndexOf(*plan, at.step);
                    index >= 0 && at.step == plan->stages[std::size_t(index)].firstStep &&
                    at.done == 0) {
                    const QString told = said.stage(*plan, static_cast<std::size_t>(index));
                    if (words(told) > words(hint))
                        hint = told;
                }
                if (words(hint) > words(longestHint))
                    longestHint = hint;
                for (const frame::Row other : {frame::Row::img5, frame::Row::img1, frame::Row::img2,
                                               frame::Row::img3, frame::Row::img4}) {
                    const lesson::Move wrong{at.next->rod, other};
                    if (wrong == *at.next ||
                        lesson::locate(*plan, lesson::pressed(frame, wrong), step).standing !=
                            lesson::Standing::OffPlan)
                        continue;
                    const QString correction = said.offPlan(
                        *plan, lesson::judge(*plan, frame, wrong, step), at, wrong.rod);
                    if (words(correction) > words(longestCorrection))
                        longestCorrection = correction;
                }
                frame = lesson::pressed(frame, *at.next);
            }
        }
        QVERIFY2(words(longestHint) <= 12, qPrintable(longestHint));
        QVERIFY2(words(longestCorrection) <= 8, qPrintable(longestCorrection));
    }

    // At the layout's fonts every caption fits its control, in every
    // language shipped.
    void captionsFit_data() {
        QTest::addColumn<QString>("locale");
        for (const Row& row : kRows)
            QTest::newRow(row.locale) << QString::fromUtf8(row.locale);
    }
    void captionsFit() {
        QFETCH(QString, locale);
        const InLanguage language(locale);
        test::Harness h;
        for (const char* name : {"cmdReset", "cmdPre", "Label1", "chkSound"}) {
            const auto* control = h.window->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(control, name);
            const int needs = control->fontMetrics().horizontalAdvance(captionOf(*control));
            QVERIFY2(needs <= roomFor(*control),
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 pixels, has %4")
                                    .arg(QLatin1String(name), captionOf(*control))
                                    .arg(needs)
                                    .arg(roomFor(*control))));
        }
    }

private:
    struct Row {
        const char* locale;
        const char* clear;
        const char* preset;
        const char* decPlaces;
        const char* sound;
        const char* onesRod;
        const char* frame;
        const char* message;
        QStringList captions() const {
            return {QString::fromUtf8(clear), QString::fromUtf8(preset),
                    QString::fromUtf8(decPlaces), QString::fromUtf8(sound)};
        }
    };
    static constexpr Row kRows[] = {
        {"C", "Clear", "Preset", "Dec Places", "  Sound", "ones 4", "Counting frame, reads 1,234.5",
         "Error: There is something wrong with your input: “a” is not a digit"},
        {"pt_BR", "Limpar", "Registrar", "Casas dec.", "  Som", "unidades 4",
         "Soroban, marca 1.234,5",
         "Erro: Há algo errado no valor digitado: “a” não é um algarismo"},
        {"es_ES", "Borrar", "Colocar", "Decimales", "  Sonido", "unidades 4",
         "Ábaco, marca 1.234,5",
         "Error: Hay algún error en lo que se ha escrito: «a» no es una cifra"},
        {"fr_FR", "Effacer", "Poser", "Décimales", "  Son", "unités 4",
         "Boulier, indique 1\u202f234,5",
         "Erreur: Il y a une erreur dans la saisie : « a » n’est pas un chiffre"},
        {"de_DE", "Löschen", "Einstellen", "Dezimalstellen", "  Ton", "Einer 4",
         "Abakus, zeigt 1.234,5",
         "Fehler: Mit der Eingabe stimmt etwas nicht: „a“ ist keine Ziffer"},
        {"ja_JP", "クリア", "置数", "小数の桁数", "  音", "一の位 4", "そろばん、1,234.5",
         "エラー: 入力に誤りがあります：「a」は数字ではありません"},
    };
};

TOVRIN_TEST_MAIN(LanguageTest)
#include "test_language.moc"
