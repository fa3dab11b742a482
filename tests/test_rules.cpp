// The rules that need no window: what a click does to a rod, where a
// digit puts the beads, the keystroke filter, the Preset plan and the marker positions.

#include "app/storedindex.h"
#include "common/text.h"
#include "entry/presetrules.h"
#include "frame/framemodel.h"
#include "frame/geometry.h"
#include "markers/placement.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QTest>

using namespace tovrin;
using frame::Row;

Q_DECLARE_METATYPE(frame::Row)

class RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every digit before and every bead clicked.
    void pressFollowsDigitTable() {
        for (int before = 0; before < 10; ++before)
            for (int b = 0; b < 5; ++b)
                QVERIFY2(frame::pressedDigit(before, test::kClickedRows[b]) ==
                             test::kAfterClick[before][b],
                         qPrintable(QStringLiteral("%1, bead %2").arg(before).arg(b)));
    }

    // The model tells every change once, with its rod and its cause: a press
    // and a set each once (a set also to the digit shown), Clear once for
    // each rod; what no caller may ask for changes nothing.
    void modelTellsEachChangeOnce() {
        frame::FrameModel model;
        QList<QPair<int, frame::Change>> heard;
        QObject::connect(&model, &frame::FrameModel::changed, &model,
                         [&heard](int rod, frame::Change why) {
                             heard.append({rod, why});
                         });
        model.press(Row::img3, 14);
        model.press(Row::img5, 14);
        model.SetRodDigit(0, 7);
        model.SetRodDigit(0, 7);
        model.SetRodDigit(15, 1);
        model.SetRodDigit(1, 10);
        QCOMPARE(model.digitText(), QStringLiteral("700000000000008"));
        const QList<QPair<int, frame::Change>> expected = {{14, frame::Change::Pressed},
                                                           {14, frame::Change::Pressed},
                                                           {0, frame::Change::Set},
                                                           {0, frame::Change::Set}};
        QCOMPARE(heard, expected);
        heard.clear();
        model.clear();
        QCOMPARE(model.digitText(), QString(frame::kRodCount, QLatin1Char('0')));
        QCOMPARE(heard.size(), frame::kRodCount);
        for (int rod = 0; rod < frame::kRodCount; ++rod)
            QCOMPARE(heard[rod], qMakePair(rod, frame::Change::Cleared));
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
        QCOMPARE(model.decimalPlaces(), -1);
        for (int k : {2, 2, 16, -2, 15, -1})
            model.setDecimalPlaces(k);
        QCOMPARE(places, (QList<int>{2, 15, -1}));
        QCOMPARE(model.decimalPlaces(), -1);
        for (bool on : {true, true, false})
            model.setSound(on);
        QCOMPARE(sounds, (QList<bool>{true, false}));

        model.SetRodDigit(10, 1);
        model.SetRodDigit(13, 3);
        model.SetRodDigit(14, 4);
        QCOMPARE(model.placeName(14), QStringLiteral("ones"));
        QCOMPARE(model.reading(), QStringLiteral("10,034"));
        model.setDecimalPlaces(1);
        QCOMPARE(model.placeName(14), QStringLiteral("tenths"));
        QCOMPARE(model.placeName(13), QStringLiteral("ones"));
        QCOMPARE(model.reading(), QStringLiteral("1,003.4"));
        model.setDecimalPlaces(0);
        QCOMPARE(model.reading(), QStringLiteral("10,034"));
    }

    void laysOutEachDigit_data() {
        QTest::addColumn<int>("digit");
        for (int d = 0; d < 10; ++d)
            QTest::addRow("%d", d) << d;
    }
    void laysOutEachDigit() {
        QFETCH(int, digit);
        QList<float> tops;
        for (Row r : test::kTopsOrder)
            tops << static_cast<float>(frame::beadTop(r, digit));
        QCOMPARE(tops, test::kDigitTops[digit]);
    }

    void filtersTypedCharacters_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hasPoint");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("moveOn");
        QTest::addColumn<bool>("runPreset");
        QTest::newRow("digit 0") << int('0') << false << int('0') << false << false;
        QTest::newRow("digit 9") << int('9') << true << int('9') << false << false;
        QTest::newRow("first point") << int('.') << false << int('.') << false << false;
        QTest::newRow("second point") << int('.') << true << 0 << false << false;
        QTest::newRow("backspace") << 8 << true << 8 << false << false;
        QTest::newRow("plus") << int('+') << false << 0 << true << false;
        QTest::newRow("enter") << 13 << false << 0 << false << true;
        QTest::newRow("minus") << int('-') << false << 0 << false << false;
        QTest::newRow("space") << int(' ') << false << 0 << false << false;
        QTest::newRow("letter") << int('a') << false << 0 << false << false;
        QTest::newRow("comma") << int(',') << false << 0 << false << false;
        QTest::newRow("arabic-indic three") << 0x0663 << false << 0 << false << false;
        QTest::newRow("full-width one") << 0xFF11 << false << 0 << false << false;
    }
    void filtersTypedCharacters() {
        QFETCH(int, code);
        QFETCH(bool, hasPoint);
        QFETCH(int, result);
        QFETCH(bool, moveOn);
        QFETCH(bool, runPreset);
        const entry::KeyDecision d = entry::filterKey(code, hasPoint);
        QCOMPARE(d.code, result);
        QCOMPARE(d.moveOn, moveOn);
        QCOMPARE(d.runPreset, runPreset);
    }

    // The decimal key of the keypad and the locale's decimal separator both
    // type the one point the filter lets in; a "," stays refused where the
    // locale writes decimals with ".".
    void typesThePointFromKeypadAndLocale_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("locale"); // its decimal separator
        QTest::addColumn<bool>("hasPoint");
        QTest::addColumn<int>("result");
        const int point = '.';
        QTest::newRow("keypad \",\", C") << int(',') << true << "." << false << point;
        QTest::newRow("keypad \".\", C") << int('.') << true << "." << false << point;
        QTest::newRow("keypad \",\", de_DE") << int(',') << true << "," << false << point;
        QTest::newRow("keypad \",\", second point") << int(',') << true << "," << true << 0;
        QTest::newRow("keypad \"\u066b\", ar") << 0x066B << true << "\u066b" << false << point;
        QTest::newRow("\",\", C") << int(',') << false << "." << false << 0;
        QTest::newRow("\",\", en_US") << int(',') << false << "." << false << 0;
        QTest::newRow("\",\", de_DE") << int(',') << false << "," << false << point;
        QTest::newRow("\",\", fr_FR, second point") << int(',') << false << "," << true << 0;
        QTest::newRow("\".\", de_DE") << int('.') << false << "," << false << point;
        QTest::newRow("digit, de_DE") << int('7') << false << "," << true << int('7');
        QTest::newRow("\";\", de_DE") << int(';') << false << "," << false << 0;
        QTest::newRow("backspace, no locale point") << 8 << false << "" << true << 8;
    }
    void typesThePointFromKeypadAndLocale() {
        QFETCH(int, code);
        QFETCH(bool, keypad);
        QFETCH(QString, locale);
        QFETCH(bool, hasPoint);
        QFETCH(int, result);
        const char16_t localePoint = locale.isEmpty() ? char16_t(0) : locale.at(0).unicode();
        QCOMPARE(entry::filterKey(entry::typedCode(code, keypad, localePoint), hasPoint).code,
                 result);
    }

    // The plan a field text gives: "load" with rod:digit pairs and the
    // decimals, or the failure.
    void plansPreset_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plan");
        QTest::newRow("123") << "123"
                             << "load 12:1 13:2 14:3 dp0";
        QTest::newRow("3.14") << "3.14"
                              << "load 12:3 13:1 14:4 dp2";
        QTest::newRow(".5") << ".5"
                            << "load 14:5 dp1";
        QTest::newRow("7.") << "7."
                            << "load 14:7 dp0";
        QTest::newRow("empty") << ""
                               << "load dp0";
        QTest::newRow("point") << "."
                               << "load dp0";
        QTest::newRow("15 digits") << "987654321098765"
                                   << "load 0:9 1:8 2:7 3:6 4:5 5:4 6:3 7:2 8:1 9:0 10:9 11:8 "
                                      "12:7 13:6 14:5 dp0";
        QTest::newRow("16 digits") << "1234567890123456"
                                   << "too large";
        QTest::newRow("16 letters") << "abcdefghijklmnop"
                                    << "too large";
        QTest::newRow("point and 15 digits")
            << ".000000000000001"
            << "load 0:0 1:0 2:0 3:0 4:0 5:0 6:0 7:0 8:0 9:0 10:0 11:0 12:0 13:0 14:1 dp15";
        QTest::newRow("12a4") << "12a4"
                              << "bad";
        QTest::newRow("second point") << "1.2.3"
                                      << "bad";
        QTest::newRow("minus") << "-5"
                               << "bad";
        QTest::newRow("blank") << " 5"
                               << "bad";
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << "bad";
        QTest::newRow("full-width digits") << QString::fromUtf16(u"\uFF11\uFF12") << "bad";
        QTest::newRow("superscript two") << QString::fromUtf16(u"\u00B2") << "bad";
        QTest::newRow("surrogate pair") << QString::fromUtf16(u"1\U0001D7D9") << "bad";
    }
    void plansPreset() {
        QFETCH(QString, text);
        QFETCH(QString, plan);
        const auto p = entry::planPreset(tovrin::utf16View(text));
        QString got;
        switch (p.outcome) {
        case entry::PresetPlan::Outcome::TooLarge:
            got = QStringLiteral("too large");
            break;
        case entry::PresetPlan::Outcome::BadInput:
            got = QStringLiteral("bad");
            break;
        case entry::PresetPlan::Outcome::Load:
            got = QStringLiteral("load");
            for (const auto& rd : p.digits)
                got += QStringLiteral(" %1:%2").arg(rd.rod).arg(rd.digit);
            got += QStringLiteral(" dp%1").arg(p.decimals);
            break;
        }
        QCOMPARE(got, plan);
    }

    void pointPositions() {
        QCOMPARE(markers::decimalPointLeft(1), 10418);
        QCOMPARE(markers::decimalPointLeft(15), 758);
    }

    // The number as the boxes and markers show it, for a screen reader.
    void readsShownNumber_data() {
        QTest::addColumn<QString>("digits");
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
        QCOMPARE(QString::fromStdString(tovrin::shownNumber(
                     digits.toStdString(), places, group.toStdString(), point.toStdString())),
                 spoken);
    }

    void namesPlaces_data() {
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
        QTest::newRow("3.5 to even") << "3.5" << 4;
        QTest::newRow("2.5 to even") << "2.5" << 2;
        QTest::newRow("leading blank") << " 7" << 7;
        QTest::newRow("leading tab") << "\t7" << 7;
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
        QTest::newRow("15.5 rounds to 16") << "15.5" << 2;
        QTest::newRow("-2") << "-2" << 2;
        QTest::newRow("-1.5 rounds to -2") << "-1.5" << 2;
        QTest::newRow("huge") << "99999999999" << 2;
        QTest::newRow("very long") << QString(400, QLatin1Char('9')) << 2;
        // Exponents and hexadecimal are not number forms here: reading stops
        // at the "e" and at the "&".
        QTest::newRow("exponent") << "1e3" << 1;
        QTest::newRow("hexadecimal") << "&H10" << 0;
        QTest::newRow("blank between digits") << "1 2" << 1;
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
