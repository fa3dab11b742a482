#pragma once
// The decimal-places list and the five place-value markers above the frame.

#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <array>

namespace tovrin::markers {

// A marker: a transparent label whose Left is kept in twips exactly as
// written; the pixel position follows from it.
class MarkerLabel final : public QLabel {
    Q_OBJECT
public:
    struct Layout {
        const char* name;
        bool separator; // shows the group separator, else the decimal point
        int left, top, width, height;
        double points;
        const char* toolTip;
        const char* spokenName; // for screen readers; none for a separator
    };
    MarkerLabel(const Layout& layout, QWidget* parent);

    float left() const { return left_; }
    void setLeft(float left);
    bool separator() const { return separator_; }
    // Whether the marker draws a thin bar for a separator that the locale
    // writes as a blank (a narrow no-break space in French): the classes of
    // three stay visible.
    bool drawsBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float left_;
    bool separator_;
    bool bar_ = false;
};

// cmbDP: a select-only drop-down list whose field and drop-down both show
// its own background colour, flat, where the desktop style would shade the
// field like a button and draw the drop-down in the menu colour.
class DecimalPlacesList final : public QComboBox {
    Q_OBJECT
public:
    DecimalPlacesList(const QColor& background, QWidget* parent);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
};

class PlaceMarkers final : public QObject {
    Q_OBJECT
public:
    explicit PlaceMarkers(QWidget& form);

    QComboBox& cmbDP() const { return *cmbDP_; }
    MarkerLabel& lblDec() const { return *lblDec_; }
    // lblTh, lblMl, lblBl, lblTl: right to left.
    MarkerLabel& separator(int i) const { return *separators_[static_cast<std::size_t>(i)]; }

    // Appends " 0" to " 15" to the empty list; selects nothing.
    void fillList();
    // The list's selection changed, by the user or from code: tells it
    // through `chosen`.
    void cmbDP_Click();
    // Shows `places` decimal places (-1, none chosen, as none): selects
    // them in the list and places the markers.
    void showPlaces(int places);

signals:
    // The list's selection is now `places`.
    void chosen(int places);

private:
    DecimalPlacesList* cmbDP_ = nullptr;
    MarkerLabel* lblDec_ = nullptr;
    std::array<MarkerLabel*, 4> separators_{};
};

} // namespace tovrin::markers
