// The window's texts are drawn by Qt with each control's own font, so they
// follow the user's font settings at every size: run once with the system's
// settings and once under tests/fontconfig/user-settings.conf, which turns
// antialiasing off at 16 pixels and below (CTest sets TOVRIN_FONT_RULE=16
// for that run).

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "markers/markers.h"
#include "support/fakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace tovrin;

namespace {

// The colours inside `area` of the window's picture.
QSet<QRgb> coloursIn(const QImage& image, const QRect& area) {
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

class TextTest : public QObject {
    Q_OBJECT
private slots:
    // Each text is inked, in two colours where its size is drawn without
    // antialiasing and in more where it is smoothed. `inset` keeps borders
    // and the list's arrow out of the area looked at.
    void eachTextFollowsTheRuleForItsOwnSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QMargins>("inset");
        QTest::newRow("digit box") << "lblO" << QMargins(1, 1, 1, 1);
        QTest::newRow("decimal point") << "lblDec" << QMargins();
        QTest::newRow("separator") << "lblTh" << QMargins();
        QTest::newRow("Dec Places") << "Label1" << QMargins();
        QTest::newRow("list field") << "cmbDP" << QMargins(3, 3, 22, 3);
        QTest::newRow("Clear") << "cmdReset" << QMargins(3, 3, 3, 3);
        QTest::newRow("Preset") << "cmdPre" << QMargins(3, 3, 3, 3);
        QTest::newRow("preset field") << "txtPre" << QMargins(3, 3, 3, 3);
        QTest::newRow("Sound") << "chkSound" << QMargins(0, 0, 25, 0);
    }
    void eachTextFollowsTheRuleForItsOwnSize() {
        QFETCH(QString, name);
        QFETCH(QMargins, inset);
        const int smoothAbove = qEnvironmentVariableIntValue("TOVRIN_FONT_RULE");
        test::Harness h;
        h.window->entry().txtPre().setText(QStringLiteral("1234"));
        h.setRods(QStringLiteral("000000000000008"));
        h.window->setFocus(); // no caret, no focus frame
        const QImage image = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.devicePixelRatio(), 1.0);

        auto* control = h.window->findChild<QWidget*>(name);
        QVERIFY(control);
        if (name == QLatin1String("lblO"))
            control = &h.frame().lblO(14);
        const QSet<QRgb> colours = coloursIn(image, control->geometry() - inset);
        const int pixels = QFontInfo(control->font()).pixelSize();
        if (pixels <= smoothAbove)
            QVERIFY2(
                colours.size() == 2,
                qPrintable(
                    QStringLiteral("%1 px text in %2 colours").arg(pixels).arg(colours.size())));
        else
            QVERIFY2(
                colours.size() > 2,
                qPrintable(
                    QStringLiteral("%1 px text in %2 colours").arg(pixels).arg(colours.size())));
    }
};

TOVRIN_TEST_MAIN(TextTest)
#include "test_text.moc"
