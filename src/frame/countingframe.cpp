#include "frame/countingframe.h"

#include "common/twips.h"
#include "frame/beadaccess.h"
#include "frame/frameparts.h"
#include "frame/geometry.h"

#include <QLabel>
#include <QPixmap>

namespace tovrin::frame {

namespace {

const QColor kRodColor = layoutColor(0x00808000);
const QColor kBeamColor = layoutColor(0x00400000);
const QColor kDigitBoxColor = layoutColor(0x00C0FFFF);

// The frame lines, drawn in the desktop's window-text colour.
const std::array<LineShape::Layout, 4> kFrameLines = {{
    {"Line16", 735, 975, 11345, 975, 10, QColor()},
    {"Line17", 735, 4280, 11335, 4280, 10, QColor()},
    {"Line19", 735, 990, 735, 4235, 10, QColor()},
    {"Line20", 11340, 990, 11340, 4235, 10, QColor()},
}};

QLabel* makeDigitBox(int rod, const QFont& font, QWidget& form) {
    auto* box = new QLabel(QStringLiteral("0"), &form);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    box->setObjectName(QStringLiteral("lblO"));
    box->setProperty("Index", rod);
    box->setAccessibleDescription(QStringLiteral("Digit of rod %1").arg(rod + 1));
    box->setGeometry(twipsRect(digitBoxLeft(rod), kDigitBoxTop, kDigitBoxWidth, kDigitBoxHeight));
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, kDigitBoxColor);
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    box->setPalette(pal);
    box->setFont(font);
    return box;
}

} // namespace

CountingFrame::CountingFrame(QWidget& form) : QObject(&form) {
    setObjectName(QStringLiteral("frame"));
    installBeadAccessibility();
    shape_ = new FrameShape(QRect(735, 990, 10575, 3255), &form);
    for (int rod = 0; rod < kRodCount; ++rod) {
        const int x = kRodX[static_cast<std::size_t>(rod)];
        rodLines_[static_cast<std::size_t>(rod)] =
            new LineShape({kRodLineNames[static_cast<std::size_t>(rod)], x, kRodLineTop, x,
                           kRodLineBottom, kRodLineWidth, kRodColor},
                          &form);
    }
    for (std::size_t i = 0; i < kFrameLines.size(); ++i)
        frameLines_[i] = new LineShape(kFrameLines[i], &form);
    beam_ = new LineShape({"Line18", 735, 1965, 11335, 1965, 10, kBeamColor}, &form);

    using Handler = void (CountingFrame::*)(int);
    constexpr std::array<Handler, kRowCount> handlers = {
        &CountingFrame::img1_Click, &CountingFrame::img2_Click, &CountingFrame::img3_Click,
        &CountingFrame::img4_Click, &CountingFrame::img5_Click};
    for (const BeadRowLayout& layout : kBeadRows) {
        const auto r = static_cast<std::size_t>(layout.row);
        rows_[r] = new BeadRow(layout, art_, &form);
        connect(rows_[r], &BeadRow::Click, this, handlers[r]);
    }
    const QFont digitFont = layoutFont("Arial", 14.25);
    for (int rod = 0; rod < kRodCount; ++rod) {
        QLabel* box = makeDigitBox(rod, digitFont, form);
        lblO_[static_cast<std::size_t>(rod)] = box;
        for (BeadRow* r : rows_)
            (*r)(rod).setDigitBox(*box);
    }
}

BeadPicture& CountingFrame::bead(Row r, int rod) const {
    return row(r)(rod);
}

void CountingFrame::CaptureRestTops() {
    // Read in the order img5, img4, img3, img2, img1 from the rod-0 beads.
    for (const BeadRowLayout& layout : kBeadRows)
        rest_[layout.row] = roundHalfEven16(bead(layout.row, 0).Top());
}

RodTops CountingFrame::readTops(int rod) const {
    RodTops tops{};
    for (int r = 0; r < kRowCount; ++r)
        tops[static_cast<std::size_t>(r)] = bead(static_cast<Row>(r), rod).Top();
    return tops;
}

void CountingFrame::ShowRodDigit(std::int16_t rod) {
    const std::int16_t digit = readDigit(readTops(rod), rest_);
    lblO(rod).setText(QString::number(digit));
    announceRod(rod);
    emit rodChanged(rod);
}

void CountingFrame::SetRodDigit(std::int16_t rod, std::int16_t digit) {
    const auto tops = digitTops(digit, rest_);
    // The five-bead first, then the one-beads from the beam outward.
    for (Row r : {Row::img5, Row::img1, Row::img2, Row::img3, Row::img4})
        bead(r, rod).setTop(tops[static_cast<std::size_t>(r)]);
    lblO(rod).setText(QString::number(digit));
    announceRod(rod);
    emit rodChanged(rod);
}

void CountingFrame::ResetRods() {
    for (int rod = 0; rod < kRodCount; ++rod) {
        bool moved = false;
        for (Row r : {Row::img1, Row::img2, Row::img3, Row::img4, Row::img5}) {
            moved = moved || bead(r, rod).counts();
            bead(r, rod).setTop(rest_.rest(r));
        }
        const bool showed = lblO(rod).text() != QStringLiteral("0");
        lblO(rod).setText(QStringLiteral("0"));
        if (moved || showed)
            announceRod(rod);
    }
}

// Every bead of the rod says what the rod reads, so all five have changed.
void CountingFrame::announceRod(int rod) {
    for (BeadRow* r : rows_)
        announceBead((*r)(rod));
}

void CountingFrame::ShowZeros() {
    for (QLabel* box : lblO_)
        box->setText(QStringLiteral("0"));
}

void CountingFrame::beadClick(Row r, int rod) {
    const bool atRest = !beadCounts(r, bead(r, rod).Top(), rest_);
    const ClickWrites moves = clickWrites(r, atRest, rest_);
    for (int i = 0; i < moves.count; ++i) {
        const BeadWrite& w = moves.writes[static_cast<std::size_t>(i)];
        bead(w.row, rod).setTop(w.top);
    }
    ShowRodDigit(static_cast<std::int16_t>(rod));
}

void CountingFrame::img1_Click(int index) {
    beadClick(Row::img1, index);
}
void CountingFrame::img2_Click(int index) {
    beadClick(Row::img2, index);
}
void CountingFrame::img3_Click(int index) {
    beadClick(Row::img3, index);
}
void CountingFrame::img4_Click(int index) {
    beadClick(Row::img4, index);
}
void CountingFrame::img5_Click(int index) {
    beadClick(Row::img5, index);
}

std::vector<QWidget*> CountingFrame::beadsOf(Row r) const {
    std::vector<QWidget*> out;
    for (int rod = 0; rod < kRodCount; ++rod)
        out.push_back(&bead(r, rod));
    return out;
}

std::vector<QWidget*> CountingFrame::digitBoxes() const {
    return {lblO_.begin(), lblO_.end()};
}

} // namespace tovrin::frame
