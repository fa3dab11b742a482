#include "app/lessonbar.h"

#include "app/lessoncoach.h"
#include "common/colors.h"
#include "common/facebutton.h"
#include "common/layoutfont.h"
#include "common/text.h"
#include "common/twips.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>

namespace tovrin::app {

namespace {

// The bar's font: the layout's sans face at 12 points, as Dec Places and
// Sound above it.
QFont barFont() {
    return layoutFont("MS Sans Serif", 12);
}

// What the lesson's line keeps off the window's left and right edges, and
// the buttons off its bottom edge.
constexpr int kMarginTwips = 105;
// The row of buttons stands under the controls above it: from the left of
// the decimal-places list to the right of Sound.
constexpr int kRowLeftTwips = 735;
constexpr int kRowRightTwips = 11355;
// A button's edge, and its room above and below the caption, in pixels.
constexpr int kButtonEdge = 2;
constexpr int kButtonRoom = 4;
// Between two buttons.
constexpr int kButtonSpacingTwips = 90;

int textHeight(const QFontMetrics& metrics) {
    return 2 * metrics.lineSpacing();
}

int buttonHeight(const QFontMetrics& metrics) {
    return metrics.lineSpacing() + 2 * (kButtonEdge + kButtonRoom);
}

// The commands' buttons wear the face of the window's own buttons.
QString buttonStyle() {
    const QColor face = layoutColor(kButtonFace);
    return QStringLiteral("QToolButton { background-color: %1; border: %3px outset %2;"
                          " padding: 0px 8px; }"
                          "QToolButton:focus { border: %3px outset #404040; }"
                          "QToolButton:pressed { border-style: inset; }")
        .arg(face.name(), face.darker(135).name())
        .arg(kButtonEdge);
}

} // namespace

LessonBar::LessonBar(LessonCoach& coach, bool digitsHidden, QWidget& window)
    : QWidget(&window), coach_(coach) {
    setObjectName(QStringLiteral("lessonBar"));
    const QFont font = barFont();
    const QFontMetrics metrics(font);
    const int margin = twipsToPixels(kMarginTwips);

    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("lblLesson"));
    line_->setFont(font);
    line_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line_->setWordWrap(true);
    line_->setFixedHeight(textHeight(metrics));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(twipsToPixels(kRowLeftTwips) - margin, 0,
                            window.width() - twipsToPixels(kRowRightTwips) - margin, 0);
    row->setSpacing(twipsToPixels(kButtonSpacingTwips));
    const QString style = buttonStyle();
    // In the order a learner needs them: help, mend, go on, stop.
    const std::pair<QAction*, const char*> commands[] = {
        {&coach.hintAction(), "hintButton"},
        {&coach.takeBackAction(), "takeBackButton"},
        {&coach.nextAction(), "nextButton"},
        {&coach.endAction(), "endButton"}};
    for (const auto& [command, name] : commands) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(command);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFont(font);
        button->setStyleSheet(style);
        button->setFixedHeight(buttonHeight(metrics));
        // A click leaves the keyboard focus where it was, on the frame for
        // the commands' keys; Tab reaches the button.
        button->setFocusPolicy(Qt::TabFocus);
        pressOnEnter(*button);
        const auto named = [button, command] {
            button->setAccessibleName(command->iconText()); // the text as shown
            // The tooltip repeats the name: no second name is spoken.
            button->setAccessibleDescription(button->accessibleName());
        };
        named();
        connect(command, &QAction::changed, button, named);
        buttons_.push_back(button);
        row->addWidget(button);
    }
    row->addStretch(1);

    //: The lesson's setting, a check box below the frame: while it is checked, the digit boxes
    //: above the rods are hidden during lessons, so that the learner reads the number from the
    //: beads.
    const QString caption = tr("Hide the digits");
    //: The tooltip of the check box "Hide the digits".
    const QString help = tr("Hides the digit boxes during lessons, so that the number is read "
                            "from the beads.");
    // The caption stands two blanks off the box's edge, as Sound's does.
    hideDigits_ = new QCheckBox(QStringLiteral("  ") + caption, this);
    hideDigits_->setObjectName(QStringLiteral("hideDigitsBox"));
    hideDigits_->setAccessibleName(caption);
    hideDigits_->setAccessibleDescription(help);
    hideDigits_->setToolTip(toolTipText(help));
    hideDigits_->setFont(font);
    // Caption left, box right, as Sound above it.
    hideDigits_->setLayoutDirection(Qt::RightToLeft);
    hideDigits_->setFocusPolicy(Qt::TabFocus);
    hideDigits_->setChecked(digitsHidden);
    connect(hideDigits_, &QCheckBox::toggled, this, &LessonBar::digitsHiddenChosen);
    row->addWidget(hideDigits_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, 0, margin, margin);
    column->setSpacing(0);
    column->addWidget(line_);
    column->addLayout(row);

    connect(&coach_, &LessonCoach::lineChanged, this, &LessonBar::showLine);
    showLine();
}

int LessonBar::heightTwips() {
    const QFontMetrics metrics(barFont());
    return (textHeight(metrics) + buttonHeight(metrics)) * kTwipsPerPixel + kMarginTwips;
}

QToolButton& LessonBar::button(const QAction& command) const {
    for (QToolButton* button : buttons_)
        if (button->defaultAction() == &command)
            return *button;
    Q_UNREACHABLE();
}

std::vector<QWidget*> LessonBar::tabStops() const {
    std::vector<QWidget*> stops(buttons_.begin(), buttons_.end());
    stops.push_back(hideDigits_);
    return stops;
}

void LessonBar::showLine() {
    const QString said = coach_.line();
    QString shown = said;
    QColor colour = parentWidget()->palette().color(QPalette::WindowText);
    if (!said.isEmpty()) {
        switch (coach_.tone()) {
        case Tone::Plain:
            break;
        case Tone::Right:
            //: The lesson's line after a right move or result: %1 the line. The sign before it
            //: marks it right; a sign your learners know for right may take its place.
            shown = tr("✓ %1").arg(said);
            colour = layoutColor(kRightText);
            break;
        case Tone::Wrong:
            //: The lesson's line after a wrong move: %1 the line. The sign before it marks it
            //: wrong; a sign your learners know for wrong may take its place.
            shown = tr("✗ %1").arg(said);
            colour = layoutColor(kWrongText);
            break;
        }
    }
    QPalette palette = line_->palette();
    palette.setColor(QPalette::WindowText, colour);
    line_->setPalette(palette);
    line_->setText(shown);
    // A screen reader hears the words, and the sign never: what was said
    // tells right from wrong.
    line_->setAccessibleName(said);
}

} // namespace tovrin::app
