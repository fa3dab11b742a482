// The rules that need no window: what a click does to a rod, where a
// digit puts the beads, the keystroke filter, the Preset plan and the marker positions.

#include "app/storedindex.h"
#include "common/text.h"
#include "entry/presetentry.h"
#include "entry/presetrules.h"
#include "frame/framemodel.h"
#include "frame/geometry.h"
#include "markers/placement.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QTest>

using namespace tovrin;

namespace {

// How a locale writes numbers, as the preset field takes them.
entry::NumberSigns signsOf(const QString& locale) {
    // The sign set comes from a named QLocale such as "de" or "pt_BR", so the rows below read the
    // same whatever the machine's own regional settings are.
    return entry::localeSigns(QLocale(locale));
}

} // namespace
using frame::Row;

Q_DECLARE_METATYPE(frame::Row)

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every digit before and every bead clicked.
    void pressFollowsDigitTable() {
        // Ten digits by five beads, 50 clicks. b is a column of the tables, not a Row:
        // kClickedRows turns it into the row to click, and kAfterClick holds the digit that click
        // must leave, so both tables have to keep their beads in the same order. A failure names
        // the digit and that column, counted from 0.
        for (int before = 0; before < 10; ++before)
            for (int b = 0; b < 5; ++b)
                QVERIFY2(frame::pressedDigit(before, test::kClickedRows[b]) ==
                             test::kAfterClick[before][b],
                         qPrintable(QStringLiteral("%1, bead %2").arg(before).arg(b)));
    }

    // The one-bead to press between any two counts of one-beads leaves
    // exactly the count asked for.
    void onesPressReachesEachCount() {
        // Equal counts are skipped, as there is no press to make between them. The other 20 pairs
        // are tried with the five-bead out of play and in play, since onesPress knows only the
        // one-beads: from 1 to 3 it must take 1 to 3 and also 6 to 8, leaving the five as it was.
        for (int from = 0; from <= 4; ++from)
            for (int to = 0; to <= 4; ++to)
                if (from != to)
                    for (const int five : {0, 5})
                        QCOMPARE(frame::pressedDigit(five + from, frame::onesPress(from, to)),
                                 five + to);
    }

    // The model tells every change once, whatever it moved: what made it,
    // the digits before and after, and the rods it set (a digit key or a
    // Preset also a rod set to the digit it showed); what no caller may ask
    // for changes nothing and is not told.
    void modelTellsEachChangeOnce() {
        frame::FrameModel model;
        QStringList heard;
        // Indexed by the numeric value of the change's cause, so these names must stand in the
        // order of the enumerators of frame::Cause; a cause added in the middle would shift the
        // words in the expected list.
        static const char* const causes[] = {"press", "key",       "preset",
                                             "clear", "take back", "lesson"};
        // Sender and receiver live in this thread, so the connection is direct: a line is in heard
        // by the time the call that caused it returns, and no event loop has to run.
        QObject::connect(&model, &frame::FrameModel::changed, &model,
                         [&heard](const frame::Change& c) {
                             QString rods;
                             // Each rod set is written with a blank before it, so a change that
                             // sets no rod leaves nothing between the colon and the digits, as in
                             // "clear -1: 000>000".
                             for (int rod = 0; rod < frame::kRodCount; ++rod)
                                 if (c.sets(rod))
                                     rods += QStringLiteral(" %1").arg(rod);
                             QString before, after;
                             // Rod 0 is the leftmost, so appending in rod order gives the number
                             // as it is read on the frame.
                             for (int rod = 0; rod < frame::kRodCount; ++rod) {
                                 before += QChar(u'0' + c.before[std::size_t(rod)]);
                                 after += QChar(u'0' + c.after[std::size_t(rod)]);
                             }
                             // Only the last three rods are printed, which is enough because the
                             // calls below that take effect work rods 12 to 14. The rod is -1
                             // where the change is not the work of one rod, as for a Preset or a
                             // clear.
                             heard << QStringLiteral("%1 %2:%3 %4>%5")
                                          .arg(QLatin1String(causes[int(c.cause)]))
                                          .arg(c.rod)
                                          .arg(rods, before.right(3), after.right(3));
                         });
        // Rod 14 goes from 0 to 3 with the third one-bead, then to 8 with the five-bead: two
        // presses, two lines heard.
        model.press(Row::img3, 14);
        model.press(Row::img5, 14);
        // The rod already shows 8, yet a digit key is still told, as "key 14: 14 008>008".
        model.SetRodDigit(14, 8);
        // Rods run from 0 to 14 and digits from 0 to 9. Rod 15, digit 10 and a press on rod 15 are
        // each just outside, and none of the three adds a line to what is heard.
        model.SetRodDigit(15, 1);
        model.SetRodDigit(1, 10);
        model.press(Row::img1, 15);
        frame::Digits loaded = model.digits();
        loaded[12] = 4;
        // The mask names rods 12, 13 and 14 as set by the Preset, though only rod 12 gets another
        // digit (008 to 408). The change must report the three rods of the mask, not just the one
        // that differs.
        model.setDigits(loaded, frame::Cause::Preset, 1u << 12 | 1u << 13 | 1u << 14);
        // The same digits again, now without a mask and as a take-back: nothing differs and no rod
        // is named, so nothing is told.
        model.setDigits(loaded, frame::Cause::TakeBack);
        // Clearing 408 sets rods 12 and 14 only, as rod 13 already shows 0. The second clear, on
        // an empty frame, is told as well, with no rods, unlike the take-back above that changed
        // nothing.
        model.clear();
        QCOMPARE(model.digitText(), QString(frame::kRodCount, QLatin1Char('0')));
        model.clear();
        QCOMPARE(heard, (QStringList{
                            "press 14: 14 000>003",
                            "press 14: 14 003>008",
                            "key 14: 14 008>008",
                            "preset -1: 12 13 14 008>408",
                            "clear -1: 12 14 408>000",
                            "clear -1: 000>000",
                        }));
    }

    // Each digit puts the beads where the table says, in twips.
    // The model holds the decimal places and the Sound setting: each change
    // told once, a repeat or a value out of range not at all; the rods'
    // place names and the reading follow the decimal places.
    void modelHoldsTheSettings() {
        frame::FrameModel model;
        QList<int> places;
        QList<bool> sounds;
        QObject::connect(&model, &frame::FrameModel::decimalPlacesChanged, &model,
                         [&places](int k) { places << k; });
        QObject::connect(&model, &frame::FrameModel::soundChanged, &model,
                         [&sounds](bool on) { sounds << on; });
        // A new model starts at -1, no decimal places chosen, which is a value of its own beside
        // 0.
        QCOMPARE(model.decimalPlaces(), -1);
        // The range is -1 to 15. Of these six calls 2, 15 and -1 are told; the second 2 is a
        // repeat, and 16 and -2 lie one past either end and leave the value as it was.
        for (int k : {2, 2, 16, -2, 15, -1})
            model.setDecimalPlaces(k);
        QCOMPARE(places, (QList<int>{2, 15, -1}));
        QCOMPARE(model.decimalPlaces(), -1);
        // Sound is off in a new model, which is why the first true counts as a change; the second
        // is a repeat.
        for (bool on : {true, true, false})
            model.setSound(on);
        QCOMPARE(sounds, (QList<bool>{true, false}));

        // Rods 10, 13 and 14 make the digits 10034. With no places chosen rod 14 is still the
        // ones, so the reading is "10,034", the same as with 0 places further down.
        model.SetRodDigit(10, 1);
        model.SetRodDigit(13, 3);
        model.SetRodDigit(14, 4);
        QCOMPARE(model.placeName(14), QStringLiteral("ones"));
        QCOMPARE(model.reading(), QStringLiteral("10,034"));
        // One place moves the names, not the beads: rod 14 becomes the tenths, rod 13 the ones,
        // and the same digits read "1,003.4".
        model.setDecimalPlaces(1);
        QCOMPARE(model.placeName(14), QStringLiteral("tenths"));
        QCOMPARE(model.placeName(13), QStringLiteral("ones"));
        QCOMPARE(model.reading(), QStringLiteral("1,003.4"));
        model.setDecimalPlaces(0);
        QCOMPARE(model.reading(), QStringLiteral("10,034"));
    }

    // A lesson's own decimal places are shown over the user's, which stay
    // what is kept: a change asked for meanwhile is refused and told, and
    // the user's come back when the lesson lets its own go.
    void modelHoldsALessonsPlaces() {
        frame::FrameModel model;
        // Set before the signals are connected, so the user's 3 is in none of the three lists and
        // kept can be checked for being empty later.
        model.setDecimalPlaces(3);
        QList<int> shown, kept, refused;
        QObject::connect(&model, &frame::FrameModel::decimalPlacesChanged, &model,
                         [&shown](int k) { shown << k; });
        QObject::connect(&model, &frame::FrameModel::userDecimalPlacesChanged, &model,
                         [&kept](int k) { kept << k; });
        QObject::connect(&model, &frame::FrameModel::decimalPlacesRefused, &model,
                         [&refused](int k) { refused << k; });
        // From here decimalPlaces gives the lesson's 2 while userDecimalPlaces still gives 3.
        model.holdDecimalPlaces(2);
        QCOMPARE(model.decimalPlaces(), 2);
        QCOMPARE(model.userDecimalPlaces(), 3);
        // Refusal is measured against what is shown, the lesson's 2. So 0 is refused, 2 is no
        // change and passes silently, 3 is refused although it is the user's own value, and 16 is
        // out of range and dropped without a word.
        for (int k : {0, 2, 3, 16})
            model.setDecimalPlaces(k);
        // The lesson may change its places while it holds them, and 0 is a real value here; only
        // nullopt lets go. Then the user's 3 is shown again, which makes the shown list 2, 0, 3.
        model.holdDecimalPlaces(0);
        model.holdDecimalPlaces(std::nullopt);
        QCOMPARE(model.decimalPlaces(), 3);
        QCOMPARE(shown, (QList<int>{2, 0, 3}));
        QCOMPARE(refused, (QList<int>{0, 3}));
        QVERIFY(kept.isEmpty());
        // With nothing held the same setter reaches the user's value again, and this is the first
        // change that kept hears.
        model.setDecimalPlaces(1);
        QCOMPARE(kept, (QList<int>{1}));
    }

    // One row for each digit, named by it, so that a failure tells which digit is laid out wrong.
    void laysOutEachDigit_data() {
        QTest::addColumn<int>("digit");
        for (int d = 0; d < 10; ++d)
            QTest::addRow("%d", d) << d;
    }
    void laysOutEachDigit() {
        QFETCH(int, digit);
        QList<float> tops;
        // The tops are gathered in the order of kTopsOrder and compared place by place, so each
        // list in kDigitTops must keep its beads in that order.
        for (Row r : test::kTopsOrder)
            tops << static_cast<float>(frame::beadTop(r, digit));
        QCOMPARE(tops, test::kDigitTops[digit]);
    }

    // The keystroke filter on characters already mapped by typedChar, as
    // English ("." and ",") and German ("," and ".") write numbers.
    void filtersTypedCharacters_data() {
        QTest::addColumn<QString>("locale");
        // A code as it comes out of typedChar, not the raw key. hasPoint tells whether the field
        // already has a decimal sign, as the filter is given no text to look at.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hasPoint");
        // The code to let through, or 0 where the key types nothing. A key can give 0 and still
        // act: "+" moves on, Enter (13) runs the Preset, and a second decimal sign is told as
        // refused.
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("acts"); // "move on", "preset", "refused point"
        QTest::newRow("digit 0") << "en" << int('0') << false << int('0') << "";
        QTest::newRow("digit 9, point kept") << "en" << int('9') << true << int('9') << "";
        QTest::newRow("first point") << "en" << int('.') << false << int('.') << "";
        QTest::newRow("second point") << "en" << int('.') << true << 0 << "refused point";
        // Group separators pass whether or not there is a decimal sign; where they stand is judged
        // later by planPreset, on the whole text.
        QTest::newRow("group") << "en" << int(',') << true << int(',') << "";
        QTest::newRow("backspace") << "en" << 8 << true << 8 << "";
        QTest::newRow("plus") << "en" << int('+') << false << 0 << "move on";
        QTest::newRow("enter") << "en" << 13 << false << 0 << "preset";
        QTest::newRow("minus") << "en" << int('-') << false << 0 << "";
        QTest::newRow("space") << "en" << int(' ') << false << 0 << "";
        QTest::newRow("letter") << "en" << int('a') << false << 0 << "";
        QTest::newRow("de: first comma") << "de" << int(',') << false << int(',') << "";
        QTest::newRow("de: second comma") << "de" << int(',') << true << 0 << "refused point";
        // The same character as the English decimal point, but in German it only groups, so it is
        // let through even with a decimal sign in the field.
        QTest::newRow("de: point groups") << "de" << int('.') << true << int('.') << "";
        QTest::newRow("de: semicolon") << "de" << int(';') << false << 0 << "";
    }
    void filtersTypedCharacters() {
        QFETCH(QString, locale);
        QFETCH(int, code);
        QFETCH(bool, hasPoint);
        QFETCH(int, result);
        QFETCH(QString, acts);
        const entry::KeyDecision d = entry::filterKey(code, hasPoint, signsOf(locale));
        QCOMPARE(d.code, result);
        // The flags are collected in a list, so a key that set two of them would read "move
        // on,preset" and fail, not pass on the first one found.
        QStringList did;
        if (d.moveOn)
            did << QStringLiteral("move on");
        if (d.runPreset)
            did << QStringLiteral("preset");
        if (d.pointRefused)
            did << QStringLiteral("refused point");
        QCOMPARE(did.join(QLatin1Char(',')), acts);
    }

    // What a typed character stands for in the field, by locale: the
    // keypad's decimal key and a free "." type the decimal sign, digits of
    // every script their ASCII digit, a blank the group separator where the
    // locale groups with one.
    void mapsTypedCharacters_data() {
        QTest::addColumn<QString>("locale");
        // Code points as uint, since some digits lie beyond 16 bits, such as 0x1D7CF.
        QTest::addColumn<uint>("typed");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<uint>("field");
        QTest::newRow("en keypad \",\"") << "en" << uint(',') << true << uint('.');
        QTest::newRow("en \",\" groups") << "en" << uint(',') << false << uint(',');
        QTest::newRow("en \".\"") << "en" << uint('.') << false << uint('.');
        QTest::newRow("en blank stays") << "en" << uint(' ') << false << uint(' ');
        // The keypad's decimal key gives the locale's decimal sign whichever of the two characters
        // it sends, while "." from the main keys remains the German group separator two rows down.
        QTest::newRow("de keypad \".\"") << "de" << uint('.') << true << uint(',');
        QTest::newRow("de keypad \",\"") << "de" << uint(',') << true << uint(',');
        QTest::newRow("de \".\" groups") << "de" << uint('.') << false << uint('.');
        QTest::newRow("pt_BR \",\"") << "pt_BR" << uint(',') << false << uint(',');
        // French groups with U+202F and has "," as its decimal sign, so "." has no job of its own
        // and can stand for the decimal sign. A plain or a no-break blank becomes U+202F.
        QTest::newRow("fr \".\" is free") << "fr" << uint('.') << false << uint(',');
        QTest::newRow("fr blank groups") << "fr" << uint(' ') << false << uint(0x202F);
        QTest::newRow("fr no-break blank") << "fr" << uint(0xA0) << false << uint(0x202F);
        QTest::newRow("ja full-width one") << "ja" << uint(0xFF11) << false << uint('1');
        QTest::newRow("arabic-indic three") << "en" << uint(0x0663) << false << uint('3');
        QTest::newRow("devanagari nine") << "en" << uint(0x096F) << false << uint('9');
        QTest::newRow("mathematical bold one") << "en" << uint(0x1D7CF) << false << uint('1');
        // Superscripts and Roman numerals have a numeric value in Unicode but are not decimal
        // digits, so they stay as typed; only decimal digits turn into ASCII ones.
        QTest::newRow("superscript two") << "en" << uint(0xB2) << false << uint(0xB2);
        QTest::newRow("roman numeral") << "en" << uint(0x2160) << false << uint(0x2160);
    }
    void mapsTypedCharacters() {
        QFETCH(QString, locale);
        QFETCH(uint, typed);
        QFETCH(bool, keypad);
        QFETCH(uint, field);
        QCOMPARE(uint(entry::typedChar(typed, keypad, signsOf(locale))), field);
    }

    // The plan a field text gives, in the locale's writing: "load" with
    // rod:digit pairs and the decimals, or the failure with its culprit.
    void plansPreset_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plan");
        const QString bad = QStringLiteral("bad input ");
        // The opening shared by the failures further down. A row expecting "load" lists rod:digit
        // from left to right, with the last digit on rod 14.
        QTest::newRow("123") << "en"
                             << "123"
                             << "load 12:1 13:2 14:3 dp0";
        // The point takes no rod: 3.14 lies on the same three rods as a three-digit whole number,
        // and only the decimals, dp2, tell them apart.
        QTest::newRow("3.14") << "en"
                              << "3.14"
                              << "load 12:3 13:1 14:4 dp2";
        // No 0 is put in front: one digit is loaded, on rod 14. Digits that are typed count even
        // when they are 0, as the row with the point and 15 digits shows.
        QTest::newRow(".5") << "en"
                            << ".5"
                            << "load 14:5 dp1";
        QTest::newRow("7.") << "en"
                            << "7."
                            << "load 14:7 dp0";
        // An empty text is not a failure but a plan with no digits and 0 decimals; a lone point
        // and blanks alone give the same.
        QTest::newRow("empty") << "en"
                               << ""
                               << "load dp0";
        QTest::newRow("point") << "en"
                               << "."
                               << "load dp0";
        QTest::newRow("blanks only") << "en"
                                     << " \n"
                                     << "load dp0";
        QTest::newRow("15 digits") << "en"
                                   << "987654321098765"
                                   << "load 0:9 1:8 2:7 3:6 4:5 5:4 6:3 7:2 8:1 9:0 10:9 11:8 "
                                      "12:7 13:6 14:5 dp0";
        QTest::newRow("16 digits") << "en"
                                   << "1234567890123456"
                                   << "too large";
        // The limit is on digits, not on the size of the number: 10 before the point and 6 after
        // make 16, one more than there are rods. The plan also says that a point was there.
        QTest::newRow("16 digits with a point") << "en"
                                                << "1234567890.123456"
                                                << "too large, point";
        QTest::newRow("point and 15 digits")
            << "en"
            << ".000000000000001"
            << "load 0:0 1:0 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:0 12:0 13:0 14:1 dp15";
        // Pasted as people copy numbers.
        QTest::newRow("line end") << "en"
                                  << "123\n"
                                  << "load 12:1 13:2 14:3 dp0";
        QTest::newRow("CR LF") << "en"
                               << "3.14\r\n"
                               << "load 12:3 13:1 14:4 dp2";
        QTest::newRow("blanks around") << "en"
                                       << "  42 \t"
                                       << "load 13:4 14:2 dp0";
        // A no-break blank groups here although English groups with ",". It still has to stand in
        // the right place, as the inner blank in the last row shows.
        QTest::newRow("no-break space groups")
            << "en" << QStringLiteral("1\u00a0234") << "load 11:1 12:2 13:3 14:4 dp0";
        QTest::newRow("en groups") << "en"
                                   << "1,234,567.5"
                                   << "load 7:1 8:2 9:3 10:4 11:5 12:6 13:7 14:5 dp1";
        QTest::newRow("full-width")
            << "ja" << QStringLiteral("\uff11\uff12\uff13") << "load 12:1 13:2 14:3 dp0";
        QTest::newRow("arabic-indic")
            << "en" << QStringLiteral("\u0663\u0662") << "load 13:3 14:2 dp0";
        // U+1D7D9 takes two UTF-16 units, so the text has three units but two digits, and the plan
        // must put them on rods 13 and 14, not on three rods.
        QTest::newRow("surrogate digit")
            << "en" << QString::fromUtf16(u"1\U0001D7D9") << "load 13:1 14:1 dp0";
        // As the locale writes it.
        QTest::newRow("pt_BR 1.234,5") << "pt_BR"
                                       << "1.234,5"
                                       << "load 10:1 11:2 12:3 13:4 14:5 dp1";
        // Three digits follow the ".", so it is a well-placed group separator and the number is
        // the whole 12345. Read as a decimal point it would give dp3.
        QTest::newRow("pt_BR 12.345") << "pt_BR"
                                      << "12.345"
                                      << "load 10:1 11:2 12:3 13:4 14:5 dp0";
        QTest::newRow("pt_BR 1,5") << "pt_BR"
                                   << "1,5"
                                   << "load 13:1 14:5 dp1";
        QTest::newRow("de 1.234.567") << "de"
                                      << "1.234.567"
                                      << "load 8:1 9:2 10:3 11:4 12:5 13:6 14:7 dp0";
        QTest::newRow("fr narrow space") << "fr" << QStringLiteral("12\u202f345,67")
                                         << "load 8:1 9:2 10:3 11:4 12:5 13:6 14:7 dp2";
        QTest::newRow("fr plain space") << "fr"
                                        << "12 345"
                                        << "load 10:1 11:2 12:3 13:4 14:5 dp0";
        // In French "." does not group, so it is taken as the decimal sign. In pt_BR it does
        // group, and "1.5" further down is therefore refused, not guessed at.
        QTest::newRow("fr point is decimal") << "fr"
                                             << "2.5"
                                             << "load 13:2 14:5 dp1";
        // What cannot be read names what is wrong, and loads nothing.
        QTest::newRow("12a4") << "en"
                              << "12a4" << bad + "not a digit a";
        QTest::newRow("minus") << "en"
                               << "-5" << bad + "not a digit -";
        // The culprit is one whole code point: neither half of a surrogate pair nor the full run
        // of two.
        QTest::newRow("emoji run") << "en" << QString::fromUtf16(u"\U0001F600\U0001F600")
                                   << bad + QString::fromUtf16(u"not a digit \U0001F600");
        QTest::newRow("superscript two")
            << "en" << QStringLiteral("\u00b2") << bad + "not a digit \u00b2";
        QTest::newRow("second point") << "en"
                                      << "1.2.3" << bad + "two points";
        QTest::newRow("de two commas") << "de"
                                       << "1,2,3" << bad + "two points";
        QTest::newRow("en 1,5") << "en"
                                << "1,5" << bad + "grouping ,";
        QTest::newRow("pt_BR 1.5") << "pt_BR"
                                   << "1.5" << bad + "grouping .";
        // A group separator needs exactly three digits in each group after it and one to three
        // before the first. These rows break that in turn: four digits after it, four before it,
        // two before the decimal sign, none before it, a group among the decimals, and two at the
        // end.
        QTest::newRow("pt_BR 1.2345") << "pt_BR"
                                      << "1.2345" << bad + "grouping .";
        QTest::newRow("pt_BR 1234.567") << "pt_BR"
                                        << "1234.567" << bad + "grouping .";
        QTest::newRow("pt_BR 12.34,5") << "pt_BR"
                                       << "12.34,5" << bad + "grouping .";
        QTest::newRow("pt_BR leading group") << "pt_BR"
                                             << ".123" << bad + "grouping .";
        QTest::newRow("pt_BR group in decimals") << "pt_BR"
                                                 << "0,123.4" << bad + "grouping .";
        QTest::newRow("de 1.234.56") << "de"
                                     << "1.234.56" << bad + "grouping .";
        // The expected text ends in two blanks: the one that belongs to the message and the
        // culprit itself. A blank inside the number is judged as a misplaced separator, not as a
        // character that is no digit.
        QTest::newRow("inner blank") << "en"
                                     << "12 3" << bad + "grouping  ";
    }
    void plansPreset() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QString, plan);
        const auto p = entry::planPreset(tovrin::utf16View(text), signsOf(locale));
        using Plan = entry::PresetPlan;
        QString got;
        // The plan is written out as one line so that the outcome, rods, digits and decimals are
        // compared at once, and a failure prints the whole plan.
        switch (p.outcome) {
        case Plan::Outcome::TooLarge:
            got = p.hasPoint ? QStringLiteral("too large, point") : QStringLiteral("too large");
            break;
        case Plan::Outcome::BadInput: {
            // culprit is a single code point, so it goes through UCS-4; a QChar could not hold the
            // emoji of the table. The two-points message leaves it out.
            const QString culprit = QString::fromUcs4(&p.culprit, 1);
            got = QStringLiteral("bad input ");
            if (p.fault == Plan::Fault::NotADigit)
                got += QStringLiteral("not a digit ") + culprit;
            else if (p.fault == Plan::Fault::TwoPoints)
                got += QStringLiteral("two points");
            else if (p.fault == Plan::Fault::Grouping)
                got += QStringLiteral("grouping ") + culprit;
            break;
        }
        case Plan::Outcome::Load:
            got = QStringLiteral("load");
            for (const auto& rd : p.digits)
                got += QStringLiteral(" %1:%2").arg(rd.rod).arg(rd.digit);
            got += QStringLiteral(" dp%1").arg(p.decimals);
            break;
        }
        QCOMPARE(got, plan);
    }

    // Both ends of the range: with more decimal places the point stands further left, from 10418
    // to 758, which is 9660 over fourteen steps or 690 a step on average.
    void pointPositions() {
        QCOMPARE(markers::decimalPointLeft(1), 10418);
        QCOMPARE(markers::decimalPointLeft(15), 758);
    }

    // The number as the boxes and markers show it, for a screen reader.
    void readsShownNumber_data() {
        QTest::addColumn<QString>("digits");
        // Places from the right end of the 15 digits; -1, none selected, reads like 0. Leading
        // zeros are dropped, but one stays before the point, so 15 places give "0." and fifteen
        // decimals.
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("spoken");
        const QString c = QStringLiteral(","), p = QStringLiteral(".");
        QTest::newRow("zero, none") << "000000000000000" << 0 << c << p << "0";
        QTest::newRow("zero, unselected") << "000000000000000" << -1 << c << p << "0";
        QTest::newRow("zero, two") << "000000000000000" << 2 << c << p << "0.00";
        QTest::newRow("one place") << "000000000012345" << 1 << c << p << "1,234.5";
        QTest::newRow("thousands") << "000000000012000" << 0 << c << p << "12,000";
        QTest::newRow("all fifteen whole")
            << "123456789012345" << 0 << c << p << "123,456,789,012,345";
        // Only the whole part is grouped; the fourteen decimals run on without separators.
        QTest::newRow("fourteen places") << "314159265358979" << 14 << c << p << "3.14159265358979";
        QTest::newRow("fifteen places") << "000000000000001" << 15 << c << p << "0.000000000000001";
        QTest::newRow("three places") << "000000001234567" << 3 << c << p << "1,234.567";
        // As de_DE, pt_BR and es_ES write numbers, and fr_FR with its narrow
        // no-break space.
        QTest::newRow("pt_BR") << "000000000012345" << 1 << p << c << "1.234,5";
        QTest::newRow("pt_BR, zero") << "000000000000000" << 2 << p << c << "0,00";
        QTest::newRow("fr_FR") << "000000001234567" << 1 << QStringLiteral("\u202f") << c
                               << QStringLiteral("123\u202f456,7");
    }
    void readsShownNumber() {
        QFETCH(QString, digits);
        QFETCH(int, places);
        QFETCH(QString, group);
        QFETCH(QString, point);
        QFETCH(QString, spoken);
        // Digits and separators cross as UTF-8. The separators are strings, not single characters,
        // because U+202F takes three bytes there.
        QCOMPARE(QString::fromStdString(tovrin::shownNumber(
                     digits.toStdString(), places, group.toStdString(), point.toStdString())),
                 spoken);
    }

    void namesPlaces_data() {
        // A rod's place is the power of ten 14 - rod - places, with -1 places counted as 0. Rod 0
        // without decimals gives 14, hundred trillions; rod 14 with 15 places gives -15,
        // quadrillionths; rod 0 with 15 places gives -1, tenths.
        QTest::addColumn<int>("rod");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("name");
        QTest::newRow("rightmost, none") << 14 << 0 << "ones";
        QTest::newRow("leftmost, none") << 0 << -1 << "hundred trillions";
        QTest::newRow("rightmost, one") << 14 << 1 << "tenths";
        QTest::newRow("rightmost, fifteen") << 14 << 15 << "quadrillionths";
        QTest::newRow("leftmost, fifteen") << 0 << 15 << "tenths";
        QTest::newRow("thousands") << 11 << 0 << "thousands";
        QTest::newRow("ten thousandths") << 14 << 4 << "ten thousandths";
    }
    void namesPlaces() {
        QFETCH(int, rod);
        QFETCH(int, places);
        QFETCH(QString, name);
        QCOMPARE(QString::fromLatin1(Places::placeName(rod, places)), name);
    }

    void readsStoredDecimalPlaces_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("15") << "15" << 15;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("-1") << "-1" << -1;
        // Halves go to the even neighbour: 3.5 up to 4, but 2.5 down to 2 and 14.5 to 14.
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("leading blank") << " 7" << 7;
        QTest::newRow("leading tab") << "\t7" << 7;
        // Reading takes the number at the front and ignores what follows. Where no number stands
        // at the front, as in the next two rows, the result is 0 and not the default of two
        // places.
        QTest::newRow("trailing letters") << "7abc" << 7;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("plus sign") << "+3" << 3;
        QTest::newRow("-0.4") << "-0.4" << 0;
        QTest::newRow("-1.4") << "-1.4" << -1;
        QTest::newRow("14.5 to even") << "14.5" << 14;
        QTest::newRow("fraction only") << ".6" << 1;
        // Outside what the list can take: the default, two places.
        QTest::newRow("16") << "16" << 2;
        // Rounding comes before the range check: 15.5 becomes 16 and falls out, just as -1.5
        // becomes -2, while -1.4 above becomes -1 and stays.
        QTest::newRow("15.5 rounds to 16") << "15.5" << 2;
        QTest::newRow("-2") << "-2" << 2;
        QTest::newRow("-1.5 rounds to -2") << "-1.5" << 2;
        QTest::newRow("huge") << "99999999999" << 2;
        // 400 nines are more than a double can hold, and must still end in the default like any
        // other number out of range.
        QTest::newRow("very long") << QString(400, QLatin1Char('9')) << 2;
        // Exponents and hexadecimal are not number forms here: reading stops
        // at the "e" and at the "&".
        QTest::newRow("exponent") << "1e3" << 1;
        QTest::newRow("hexadecimal") << "&H10" << 0;
        QTest::newRow("blank between digits") << "1 2" << 1;
        // The decimal sign in a stored value is "." whatever the locale, so reading stops at the
        // comma and gives 3.
        QTest::newRow("comma") << "3,5" << 3;
    }
    void readsStoredDecimalPlaces() {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QCOMPARE(app::storedDecimalPlaces(tovrin::utf16View(stored)), index);
    }
};

TOVRIN_TEST_MAIN(RulesTest)
#include "test_rules.moc"
