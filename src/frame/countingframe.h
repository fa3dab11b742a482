#pragma once
// The counting frame on the window: the rods' digits, the one widget that
// draws the 15 rods and their beads, and the digit box above each rod.

#include "frame/framemodel.h"

#include <QObject>
#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace tovrin {
class Narrator;
}

namespace tovrin::frame {

class FrameView;

class CountingFrame final : public QObject {
    Q_OBJECT
public:
    // Creates the frame's widget and digit boxes on `form`, every rod at 0;
    // the frame says what its presses did through `narrator`.
    CountingFrame(QWidget& form, Narrator& narrator);

    FrameModel& model() const { return *model_; }
    FrameView& view() const { return *view_; }
    QLabel& lblO(int rod) const { return *lblO_[static_cast<std::size_t>(rod)]; }
    std::vector<QWidget*> digitBoxes() const;

private:
    // Writes a rod's digit into its digit box.
    void ShowRodDigit(int rod);

    FrameModel* model_ = nullptr;
    FrameView* view_ = nullptr;
    std::array<QLabel*, kRodCount> lblO_{};
};

} // namespace tovrin::frame
