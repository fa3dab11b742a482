// A long run of random user actions on the real window. After every action
// each bead stands at its rest or counting position and each digit box
// shows what its beads read.

#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/framemodel.h"
#include "markers/markers.h"
#include "markers/placement.h"
#include "support/fakes.h"
#include "support/rodtables.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <random>

using namespace tovrin;
using frame::Row;

namespace {

// A field text: mostly numbers a user would type, sometimes pasted junk.
QString randomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> pick(0, 9);
    // Every draw in the run comes from the one generator, so an added, removed or reordered draw
    // here changes all later actions for the same seed.
    const int length = std::uniform_int_distribution<int>(0, 16)(rng);
    QString text;
    // About one text in five may hold junk, and then each character has a three in ten chance of
    // coming from junkChars, so such a text can still turn out all digits.
    const bool junk = pick(rng) < 2;
    const QString junkChars = QStringLiteral("ab -+.,e") + QChar(0x0663) + QChar(0xFF11);
    for (int i = 0; i < length; ++i) {
        if (junk && pick(rng) < 3)
            text +=
                junkChars[std::uniform_int_distribution<int>(0, int(junkChars.size()) - 1)(rng)];
        else
            text += QChar(u'0' + pick(rng));
    }
    // The point may land at either end, so ".12" and "12." both occur. Sixteen digits and a point
    // make 17 characters, which the cut below brings back to 16.
    if (!junk && !text.isEmpty() && pick(rng) < 5)
        text.insert(std::uniform_int_distribution<int>(0, int(text.size()))(rng), QLatin1Char('.'));
    return text.left(16);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepEveryRodConsistent() {
        // At 1000 actions or fewer the memory check at the end is skipped.
        const int actions = qEnvironmentVariableIsSet("TOVRIN_SOAK_ACTIONS")
                                ? qEnvironmentVariableIntValue("TOVRIN_SOAK_ACTIONS")
                                : 100000;
        // A fixed seed lets a failure be repeated: the action number in the message is reached
        // again by the same steps.
        const unsigned seed = 20261215;
        std::mt19937 rng(seed);
        // One window lives through the whole run, so each action starts from the state the earlier
        // ones left.
        test::Harness h;
        auto& frame = h.frame();
        QComboBox& list = h.window->markers().cmbDP();
        QLineEdit& field = h.window->entry().txtPre();
        const Row rows[] = {Row::img1, Row::img2, Row::img3, Row::img4, Row::img5};

        long rssStart = 0;
        for (int n = 0; n < actions; ++n) {
            // Of 100 draws, about 80 click a bead, 12 preset, 6 choose from the list and 2 clear.
            const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
            QString what;
            if (kind < 80) {
                const Row row = rows[std::uniform_int_distribution<int>(0, 4)(rng)];
                const int rod = std::uniform_int_distribution<int>(0, 14)(rng);
                h.click(row, rod);
                what = QStringLiteral("click img%1(%2)").arg(int(row) + 1).arg(rod);
            } else if (kind < 92) {
                const QString text = randomText(rng);
                field.setText(text);
                QTest::mouseClick(&h.window->entry().cmdPre(), Qt::LeftButton);
                what = QStringLiteral("preset \"%1\"").arg(text);
            } else if (kind < 98) {
                // Index -1 leaves the combo box with nothing selected.
                const int k =
                    std::uniform_int_distribution<int>(-1, markers::kMaxDecimalPlaces)(rng);
                list.setCurrentIndex(k);
                what = QStringLiteral("choose %1").arg(k);
            } else {
                QTest::mouseClick(&h.window->cmdReset(), Qt::LeftButton);
                what = QStringLiteral("clear");
            }

            // Every digit box shows its rod's digit, and the beads stand where
            // that digit puts them.
            for (int rod = 0; rod < frame::kRodCount; ++rod) {
                // This checks that model, label and beads agree, not that the digit is the right
                // one for the action. The digit also indexes kDigitTops.
                const int digit = frame.model().digit(rod);
                if (frame.lblO(rod).text() != QString::number(digit) ||
                    h.tops(rod) != test::kDigitTops[digit])
                    QFAIL(qPrintable(QStringLiteral("after %1 (action %2): rod %3 holds %4, shows "
                                                    "%5, beads at %6")
                                         .arg(what)
                                         .arg(n)
                                         .arg(rod)
                                         .arg(digit)
                                         .arg(frame.lblO(rod).text())
                                         .arg(QDebug::toString(h.tops(rod)))));
            }
            // The fakes' records are emptied so that they don't count as memory growth.
            if (n % 100 == 0) {
                QApplication::processEvents(); // paint as a user would see it
                h.media.log.clear();
                h.messages.shown.clear();
                h.settings.saves.clear(); // each change of the list is saved
            }
            // Action 1000 is also a multiple of 100, so the starting figure is taken just after
            // the records were emptied.
            if (n == 1000)
                rssStart = test::rssKb();
        }
        const long growth = test::rssKb() - rssStart;
        qInfo("soak: %d actions (seed %u), RSS growth after warm-up %ld kB", actions, seed, growth);
#ifndef __SANITIZE_ADDRESS__ // there, freed memory is held back on purpose
        // Only with more than 1000 actions was rssStart taken; otherwise it is still 0 and growth
        // is the whole resident size.
        if (actions > 1000)
            QVERIFY2(growth <= 1024, qPrintable(QStringLiteral("RSS grew %1 kB").arg(growth)));
#endif
    }
};

TOVRIN_TEST_MAIN(SoakTest)
#include "test_soak.moc"
