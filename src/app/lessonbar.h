#pragma once
// The lesson's bar below the window's controls, there only while a lesson
// runs: the lesson's line (the task and the last thing said, a right one
// and a wrong one each marked by a sign and a colour), the coach's commands
// as buttons for a learner who works by mouse, and the lesson's setting
// that hides the digit boxes, so that the learner reads the beads.

#include <QWidget>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QToolButton;

namespace tovrin::app {

class LessonCoach;

class LessonBar final : public QWidget {
    Q_OBJECT
public:
    // The bar on `window`, following `coach`'s line and commands; the box
    // for the digits starts checked when `digitsHidden`.
    LessonBar(LessonCoach& coach, bool digitsHidden, QWidget& window);

    // The bar's height below the controls, in twips: two lines of the
    // lesson's text and a row of buttons, at the layout's font and 96 DPI.
    static int heightTwips();

    // The lesson's line: its text is the line with the sign of its tone
    // before it; a screen reader is given the line alone.
    QLabel& line() const { return *line_; }
    // The button of one of the coach's commands.
    QToolButton& button(const QAction& command) const;
    QCheckBox& hideDigits() const { return *hideDigits_; }
    // The bar's controls in their Tab order.
    std::vector<QWidget*> tabStops() const;

signals:
    // The user checked or cleared the box for the digits.
    void digitsHiddenChosen(bool hidden);

private:
    // Shows the coach's line, its sign and its colour.
    void showLine();

    LessonCoach& coach_;
    QLabel* line_ = nullptr;
    std::vector<QToolButton*> buttons_;
    QCheckBox* hideDigits_ = nullptr;
};

} // namespace tovrin::app
