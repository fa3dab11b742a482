#include "frame/countingframe.h"

#include "common/colors.h"
#include "common/layoutfont.h"
#include "common/twips.h"
#include "frame/beadaccess.h"
#include "frame/geometry.h"

#include <QLabel>

namespace tovrin::frame {

namespace {

const QColor kDigitBoxColor = layoutColor(0x00C0FFFF);

QLabel* makeDigitBox(int rod, const QFont& font, QWidget& form) {
    auto* box = new QLabel(QStringLiteral("0"), &form);
    box->setObjectName(QStringLiteral("lblO"));
    box->setProperty("Index", rod);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
    installFrameAccessibility();
    view_ = new FrameView(*this, art_, form);
    using Handler = void (CountingFrame::*)(int);
    constexpr std::array<Handler, kRowCount> handlers = {
        &CountingFrame::img1_Click, &CountingFrame::img2_Click, &CountingFrame::img3_Click,
        &CountingFrame::img4_Click, &CountingFrame::img5_Click};
    for (const BeadRowLayout& layout : kBeadRows) {
        const auto r = static_cast<std::size_t>(layout.row);
        rows_[r] = new BeadRow(layout, *view_);
        connect(rows_[r], &BeadRow::Click, this, handlers[r]);
    }
    const QFont digitFont = layoutFont("Arial", 14.25);
    for (int rod = 0; rod < kRodCount; ++rod)
        lblO_[static_cast<std::size_t>(rod)] = makeDigitBox(rod, digitFont, form);
    connect(view_, &FrameView::cursorMoved, this, [this] { tellCursorMoved(*view_); });
}

bool CountingFrame::counts(Row r, int rod) const {
    return beadCounts(r, bead(r, rod).Top(), rest_);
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

void CountingFrame::showDigit(int rod, int digit) {
    QLabel& box = lblO(rod);
    box.setText(QString::number(digit));
    // A screen reader reads the box with its rod.
    box.setAccessibleName(QStringLiteral("Rod %1 reads %2").arg(rod + 1).arg(digit));
}

void CountingFrame::ShowRodDigit(std::int16_t rod) {
    showDigit(rod, readDigit(readTops(rod), rest_));
    tellRodChanged(*view_, rod);
    emit rodChanged(rod);
}

void CountingFrame::SetRodDigit(std::int16_t rod, std::int16_t digit) {
    const auto tops = digitTops(digit, rest_);
    // The five-bead first, then the one-beads from the beam outward.
    for (Row r : {Row::img5, Row::img1, Row::img2, Row::img3, Row::img4})
        bead(r, rod).setTop(tops[static_cast<std::size_t>(r)]);
    showDigit(rod, digit);
    tellRodChanged(*view_, rod);
    emit rodChanged(rod);
}

void CountingFrame::ResetRods() {
    for (int rod = 0; rod < kRodCount; ++rod) {
        for (Row r : {Row::img1, Row::img2, Row::img3, Row::img4, Row::img5})
            bead(r, rod).setTop(rest_.rest(r));
        showDigit(rod, 0);
    }
    tellReadingChanged(*view_);
    emit cleared();
}

void CountingFrame::ShowZeros() {
    for (int rod = 0; rod < kRodCount; ++rod)
        showDigit(rod, 0);
}

void CountingFrame::readingChanged() {
    tellReadingChanged(*view_);
}

QString CountingFrame::digits() const {
    QString out;
    for (const QLabel* box : lblO_)
        out += box->text();
    return out;
}

void CountingFrame::beadClick(Row r, int rod) {
    const ClickWrites moves = clickWrites(r, !counts(r, rod), rest_);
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

std::vector<QWidget*> CountingFrame::digitBoxes() const {
    return {lblO_.begin(), lblO_.end()};
}

} // namespace tovrin::frame
