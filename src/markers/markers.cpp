#include "markers/markers.h"

#include "common/twips.h"
#include "markers/placement.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tovrin::markers {

namespace {

const MarkerLabel::Layout kDecimalPoint = {"lblDec", ".",         10425,          60, 225, 690,
                                           36,       " Decimal ", "Decimal point"};
const std::array<MarkerLabel::Layout, 4> kSeparators = {{
    {"lblTh", ",", 9045, 250, 225, 525, 24, " Thousand ", "Thousands separator"},
    {"lblMl", ",", 6990, 250, 225, 525, 24, " Million ", "Millions separator"},
    {"lblBl", ",", 4920, 250, 225, 525, 24, " Billion ", "Billions separator"},
    {"lblTl", ",", 2865, 250, 225, 525, 24, " Trillion ", "Trillions separator"},
}};

const QColor kListColor = layoutColor(0x00C0FFC0);

} // namespace

MarkerLabel::MarkerLabel(const Layout& layout, QWidget* parent)
    : QLabel(QString::fromLatin1(layout.caption), parent), left_(static_cast<float>(layout.left)) {
    setObjectName(QString::fromLatin1(layout.name));
    setGeometry(twipsRect(layout.left, layout.top, layout.width, layout.height));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setToolTip(QString::fromLatin1(layout.toolTip));
    setAccessibleName(QString::fromLatin1(layout.spokenName));
    setFont(layoutFont("Times New Roman", layout.points, /*bold=*/true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    setPalette(pal);
}

void MarkerLabel::setLeft(float left) {
    left_ = left;
    move(twipsToPixels(left_), y());
}

PlaceMarkers::PlaceMarkers(QWidget& form) : QObject(&form) {
    setObjectName(QStringLiteral("markers"));
    lblDec_ = new MarkerLabel(kDecimalPoint, &form);
    for (std::size_t i = 0; i < kSeparators.size(); ++i)
        separators_[i] = new MarkerLabel(kSeparators[i], &form);

    cmbDP_ = new QComboBox(&form);
    cmbDP_->setObjectName(QStringLiteral("cmbDP"));
    cmbDP_->setGeometry(twipsRect(735, 4680, 660, 315));
    cmbDP_->setEditable(false);
    cmbDP_->setFont(layoutFont("MS Sans Serif", 8.25));
    QPalette pal = cmbDP_->palette();
    pal.setColor(QPalette::Button, kListColor);
    pal.setColor(QPalette::Base, kListColor);
    cmbDP_->setPalette(pal);
    connect(cmbDP_, &QComboBox::currentIndexChanged, this, &PlaceMarkers::cmbDP_Click);
}

void PlaceMarkers::FillList() {
    // Appending to an empty list would select its first item; the list is
    // filled without a selection and without placing anything.
    const QSignalBlocker quiet(cmbDP_);
    for (int i = 0; i <= kMaxDecimalPlaces; ++i)
        cmbDP_->addItem(QString::fromStdString(decimalPlacesItem(i)));
    cmbDP_->setCurrentIndex(-1);
}

void PlaceMarkers::select(int places) {
    cmbDP_->setCurrentIndex(places);
}

void PlaceMarkers::cmbDP_Click() {
    const int k = cmbDP_->currentIndex();
    if (k <= 0) { // none selected reads as no decimal places
        lblDec_->hide();
        for (std::size_t i = 0; i < separators_.size(); ++i)
            separators_[i]->setLeft(kSeparatorsWhole[i]);
        return;
    }
    lblDec_->show();
    lblDec_->setLeft(decimalPointLeft(static_cast<std::int16_t>(k)));
    // Each separator from the position its right-hand neighbour reports.
    const MarkerLabel* right = lblDec_;
    for (MarkerLabel* sep : separators_) {
        sep->setLeft(right->Left() - kMarkerGap);
        right = sep;
    }
}

} // namespace tovrin::markers
