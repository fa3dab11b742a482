#include "markers/markers.h"

#include "common/accessfactory.h"
#include "common/colors.h"
#include "common/layoutfont.h"
#include "common/text.h"
#include "common/twips.h"
#include "markers/placement.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace tovrin::markers {

namespace {

// The markers' texts, under the module's one translation context. The
// markers show the decimal point and the group separator of the user's
// language, as the numbers a screen reader says are written.
class MarkerText {
    Q_DECLARE_TR_FUNCTIONS(Markers)
public:
    static const MarkerLabel::Layout kDecimalPoint;
    static const std::array<MarkerLabel::Layout, 4> kSeparators;
};

const MarkerLabel::Layout MarkerText::kDecimalPoint = {
    "lblDec", false, 10425, 60, 225, 690, 36, QT_TR_NOOP("Decimal"), QT_TR_NOOP("Decimal point")};
const std::array<MarkerLabel::Layout, 4> MarkerText::kSeparators = {{
    {"lblTh", true, 9045, 250, 225, 525, 24, QT_TR_NOOP("Thousand"), nullptr},
    {"lblMl", true, 6990, 250, 225, 525, 24, QT_TR_NOOP("Million"), nullptr},
    {"lblBl", true, 4920, 250, 225, 525, 24, QT_TR_NOOP("Billion"), nullptr},
    {"lblTl", true, 2865, 250, 225, 525, 24, QT_TR_NOOP("Trillion"), nullptr},
}};

const QColor kListColor = layoutColor(0x00C0FFC0);

// The bar drawn for a blank group separator, in the window's twips, and its
// width in pixels.
constexpr int kSeparatorTop = 250;
constexpr int kBarTop = 420;
constexpr int kBarBottom = 750;
constexpr qreal kBarWidth = 2.0;

// The closed list as a screen reader reads it: the drop-down list it is,
// whose Down goes to the next, larger number, named in full, with the
// chosen number as its text. (Qt's own would name it with the number.)
class DecimalPlacesAccessible final : public QAccessibleWidget,
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                                      public QAccessibleAttributesInterface,
#endif
                                      public QAccessibleTextInterface {
public:
    explicit DecimalPlacesAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    // The text: the number chosen, read only.
    QString text(int start, int end) const override {
        return shown().mid(start, end - start);
    }
    int characterCount() const override {
        return static_cast<int>(shown().size());
    }
    void selection(int, int* start, int* end) const override {
        *start = *end = 0;
    }
    int selectionCount() const override {
        return 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        return 0;
    }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override {
        return {};
    }
    int offsetAtPoint(const QPoint&) const override {
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = *end = 0;
        return {};
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A later screen reader takes a closed list's value from its "valuetext"
    // attribute, before its name.
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom)
            return {};
        return QVariant::fromValue(QHash<QString, QString>{{QStringLiteral("valuetext"), shown()}});
    }
#endif

private:
    QString shown() const {
        return static_cast<QComboBox*>(widget())->currentText().trimmed();
    }
};

// A group separator says nothing to a screen reader: a number is read
// without its separators, and the digit boxes' places already tell the
// classes of three. Read as a label, each would say its sign or its name
// between the digits.
class SilentMarkerAccessible final : public QAccessibleWidget {
public:
    explicit SilentMarkerAccessible(QWidget* marker)
        : QAccessibleWidget(marker, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* markersFactory(const QString& className, QObject* object) {
    if (!object->isWidgetType())
        return nullptr;
    if (className == QLatin1String(DecimalPlacesList::staticMetaObject.className()))
        return new DecimalPlacesAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String(MarkerLabel::staticMetaObject.className()) &&
        static_cast<MarkerLabel*>(object)->separator())
        return new SilentMarkerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

MarkerLabel::MarkerLabel(const Layout& layout, QWidget* parent)
    : QLabel(layout.separator ? QLocale().groupSeparator() : QLocale().decimalPoint(), parent),
      left_(static_cast<float>(layout.left)), separator_(layout.separator) {
    setObjectName(QString::fromLatin1(layout.name));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setGeometry(twipsRect(layout.left, layout.top, layout.width, layout.height));
    setToolTip(toolTipText(MarkerText::tr(layout.toolTip)));
    if (layout.spokenName)
        setAccessibleName(MarkerText::tr(layout.spokenName));
    bar_ = layout.separator && text().trimmed().isEmpty();
    setFont(layoutFont("Times New Roman", layout.points, /*bold=*/true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
    setPalette(pal);
}

void MarkerLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!bar_)
        return;
    // From a little below the digit boxes' top to a little below their
    // bottom, where a comma would hang, in the marker's own colour.
    QPainter painter(this);
    const qreal x = width() / 2.0;
    const qreal top = (kBarTop - kSeparatorTop) / double(kTwipsPerPixel);
    const qreal bottom = (kBarBottom - kSeparatorTop) / double(kTwipsPerPixel);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), kBarWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

void MarkerLabel::setLeft(float left) {
    left_ = left;
    move(twipsToPixels(left_), y());
}

DecimalPlacesList::DecimalPlacesList(const QColor& background, QWidget* parent)
    : QComboBox(parent), background_(background) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, background_);
    pal.setColor(QPalette::Base, background_);
    setPalette(pal);
}

// The field: flat in the list's colour inside the style's outline, the
// focus shown by the outline in the highlight colour, then the style's
// arrow and the current item.
void DecimalPlacesList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QColor outline = hasFocus() ? palette().color(QPalette::Highlight)
                                      : palette().color(QPalette::Window).darker(140);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(background_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.restore();
    QStyleOption arrow = opt;
    arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
    // The current item, where the style puts it.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    painter.setClipRect(field);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(field.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     opt.currentText);
}

// The drop-down is made on first use and takes the menu colours; it gets
// the list's colour each time it opens.
void DecimalPlacesList::showPopup() {
    QWidget* popup = view()->window();
    QPalette pal = popup->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, background_);
    popup->setPalette(pal);
    view()->setPalette(pal);
    QComboBox::showPopup();
}

PlaceMarkers::PlaceMarkers(QWidget& form) : QObject(&form) {
    setObjectName(QStringLiteral("markers"));
    installAccessibleFactory(markersFactory);
    lblDec_ = new MarkerLabel(MarkerText::kDecimalPoint, &form);
    for (std::size_t i = 0; i < MarkerText::kSeparators.size(); ++i)
        separators_[i] = new MarkerLabel(MarkerText::kSeparators[i], &form);

    cmbDP_ = new DecimalPlacesList(kListColor, &form);
    cmbDP_->setObjectName(QStringLiteral("cmbDP"));
    cmbDP_->setGeometry(twipsRect(735, 4680, 660, 315));
    cmbDP_->setEditable(false);
    cmbDP_->setFont(layoutFont("MS Sans Serif", 8.25));
    connect(cmbDP_, &QComboBox::currentIndexChanged, this, &PlaceMarkers::cmbDP_Click);
}

void PlaceMarkers::fillList() {
    // Appending to an empty list would select its first item; the list is
    // filled without a selection and without placing anything.
    const QSignalBlocker quiet(cmbDP_);
    for (int i = 0; i <= kMaxDecimalPlaces; ++i)
        cmbDP_->addItem(QLatin1Char(' ') + QLocale().toString(i));
    cmbDP_->setCurrentIndex(-1);
}

void PlaceMarkers::cmbDP_Click() {
    emit chosen(cmbDP_->currentIndex());
}

void PlaceMarkers::showPlaces(int k) {
    cmbDP_->setCurrentIndex(k);
    // A marker shows only where it is drawn: not over the strip left of
    // rod 0, not beyond the window's edge.
    const auto showWhereSeen = [](MarkerLabel* marker) {
        marker->setVisible(markerSeen(marker->left()));
    };
    if (k <= 0) { // none selected reads as no decimal places
        lblDec_->hide();
        for (std::size_t i = 0; i < separators_.size(); ++i) {
            separators_[i]->setLeft(kSeparatorsWhole[i]);
            showWhereSeen(separators_[i]);
        }
        return;
    }
    lblDec_->setLeft(decimalPointLeft(static_cast<std::int16_t>(k)));
    showWhereSeen(lblDec_);
    // Each separator from the position its right-hand neighbour reports.
    const MarkerLabel* right = lblDec_;
    for (MarkerLabel* sep : separators_) {
        sep->setLeft(right->left() - kMarkerGap);
        showWhereSeen(sep);
        right = sep;
    }
}

} // namespace tovrin::markers
