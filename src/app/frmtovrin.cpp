#include "app/frmtovrin.h"

#include "app/lessonbar.h"
#include "app/lessoncoach.h"
#include "app/lessonmenu.h"
#include "app/lessonwords.h"
#include "app/settingsstore.h"
#include "app/windowframe.h"
#include "common/accessfactory.h"
#include "common/colors.h"
#include "common/facebutton.h"
#include "common/layoutfont.h"
#include "common/narrator.h"
#include "common/pictures.h"
#include "common/text.h"
#include "common/twips.h"
#include "entry/presetentry.h"
#include "frame/countingframe.h"
#include "frame/frameview.h"
#include "markers/markers.h"
#include "markers/placement.h"
#include "sound/clicksound.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tovrin::app {

namespace {

const QColor kFormColor = layoutColor(0x00C0E0FF);
const QColor kGreenText = layoutColor(0x00008000);
constexpr int kInnerWidth = 12090;
constexpr int kInnerHeight = 5325;

// A screen reader sees the window as a frame holding its controls.
QAccessibleInterface* formFactory(const QString& className, QObject* object) {
    if (object->isWidgetType() &&
        className == QLatin1String(frmTovrin::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

void raiseAll(const std::vector<QWidget*>& widgets) {
    for (QWidget* w : widgets)
        w->raise();
}

} // namespace

frmTovrin::frmTovrin(Services services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(std::move(services)) {
    installAccessibleFactory(formFactory);
    setObjectName(QStringLiteral("frmTovrin"));
    setWindowTitle(QStringLiteral("Tovrin"));
    setWindowIcon(QIcon(QPixmap::fromImage(readPng(QStringLiteral(":/tovrin/tovrin.png")))));
    const QRect inner = twipsRect(0, 0, kInnerWidth, kInnerHeight);
    setFixedSize(inner.size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColor);
    setPalette(pal);
    setAutoFillBackground(true);

    buildControls();
    stackControls();
    Form_Load();
}

frmTovrin::~frmTovrin() = default;

void frmTovrin::buildControls() {
    narrator_ = new Narrator(*this);
    frame_ = new frame::CountingFrame(*this, *narrator_);
    markers_ = new markers::PlaceMarkers(*this);
    entry_ = new entry::PresetEntry(*this, frame_->model(), services_.messages);

    //: The caption beside the decimal-places list; it must fit its box.
    Label1_ = new QLabel(tr("Dec Places"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(twipsRect(1440, 4690, 1620, 300));
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setFont(layoutFont("MS Sans Serif", 12));
    //: The tooltip of the decimal-places list's caption.
    Label1_->setToolTip(toolTipText(tr("Set Decimal Point")));
    Label1_->setAccessibleDescription(tr("Set Decimal Point"));
    QPalette green = Label1_->palette();
    green.setColor(QPalette::WindowText, kGreenText);
    Label1_->setPalette(green);

    cmdReset_ = new FaceButton(tr("Clear"), layoutColor(kButtonFace), this);
    cmdReset_->setObjectName(QStringLiteral("cmdReset"));
    cmdReset_->setGeometry(twipsRect(3132, 4605, 1600, 500));
    cmdReset_->setFont(layoutFont("MS Sans Serif", 13.5));
    cmdReset_->setToolTip(toolTipText(tr("Reset")));
    // The name says it all. A description that repeats it is not spoken;
    // left empty, Qt would give the tooltip, which a screen reader speaks as
    // a second name ("Clear", then "Reset").
    cmdReset_->setAccessibleDescription(cmdReset_->text());
    pressOnEnter(*cmdReset_);
    connect(cmdReset_, &QPushButton::clicked, this, &frmTovrin::cmdReset_Click);

    // The caption stands two blanks off the box's edge.
    chkSound_ = new QCheckBox(QStringLiteral("  ") + tr("Sound"), this);
    chkSound_->setAccessibleName(tr("Sound"));
    chkSound_->setObjectName(QStringLiteral("chkSound"));
    chkSound_->setGeometry(twipsRect(10110, 4590, 1245, 500));
    chkSound_->setLayoutDirection(Qt::RightToLeft); // caption left, box right
    chkSound_->setFont(layoutFont("MS Sans Serif", 12));
    chkSound_->setToolTip(toolTipText(tr("Play Click Sound")));
    chkSound_->setAccessibleDescription(chkSound_->accessibleName()); // no second name, as above
    chkSound_->setPalette(green);

    // The five input controls take the focus, in this order, and after them
    // the frame, for the keyboard's road to the beads.
    QLineEdit& txtPre = entry_->txtPre();
    QPushButton& cmdPre = entry_->cmdPre();
    QComboBox& cmbDP = markers_->cmbDP();
    // A screen reader says the list's name in full: "Dec" alone it reads as
    // a word.
    //: The decimal-places list as a screen reader names it, in full.
    cmbDP.setAccessibleName(tr("Decimal places"));
    for (QWidget* w : {static_cast<QWidget*>(&txtPre), static_cast<QWidget*>(&cmdPre),
                       static_cast<QWidget*>(cmdReset_), static_cast<QWidget*>(&cmbDP),
                       static_cast<QWidget*>(chkSound_)})
        w->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(&txtPre, &cmdPre);
    setTabOrder(&cmdPre, cmdReset_);
    setTabOrder(cmdReset_, &cmbDP);
    setTabOrder(&cmbDP, chkSound_);
    setTabOrder(chkSound_, &frame_->view());

    followModel();
    buildLessons();
}

void frmTovrin::buildLessons() {
    coach_ =
        new LessonCoach(*this, frame_->model(), frame_->view(), services_.messages, *narrator_);
    new LessonMenu(*coach_, frame_->view());
    connect(coach_, &LessonCoach::activeChanged, this, &frmTovrin::showLesson);
    // The title names the exercise under way, the next one too.
    connect(coach_, &LessonCoach::lineChanged, this, &frmTovrin::showTask);
    connect(coach_, &LessonCoach::chosen, this, &frmTovrin::saveSettings);
}

void frmTovrin::showLesson(bool active) {
    // The bar exists only while a lesson runs: at rest the window, and what
    // a screen reader finds in it, are as without lessons.
    if (active && !bar_) {
        bar_ = new LessonBar(*coach_, digitsHidden_.value_or(false), *this);
        bar_->setGeometry(twipsRect(0, kInnerHeight, kInnerWidth, LessonBar::heightTwips()));
        connect(bar_, &LessonBar::digitsHiddenChosen, this, &frmTovrin::chooseDigitsHidden);
        // Tab goes on from the frame through the bar, and then back to the
        // preset field.
        QWidget* previous = &frame_->view();
        for (QWidget* stop : bar_->tabStops())
            setTabOrder(std::exchange(previous, stop), stop);
    } else if (!active && bar_) {
        // The lesson may end by a click on the bar's own button: the bar
        // goes once that click is handled. Meanwhile it is hidden, and the
        // focus it held is the frame's.
        LessonBar* bar = std::exchange(bar_, nullptr);
        if (bar->isAncestorOf(focusWidget()))
            frame_->view().setFocus();
        bar->hide();
        bar->deleteLater();
    }
    const int barHeight = active ? LessonBar::heightTwips() : 0;
    setFixedSize(twipsRect(0, 0, kInnerWidth, kInnerHeight + barHeight).size());
    if (bar_)
        bar_->show();
    showDigitBoxes();
    showTask();
}

QLabel* frmTovrin::lblLesson() const {
    return bar_ ? &bar_->line() : nullptr;
}

void frmTovrin::chooseDigitsHidden(bool hidden) {
    digitsHidden_ = hidden;
    showDigitBoxes();
    saveSettings();
}

void frmTovrin::showDigitBoxes() {
    const bool hide = coach_->active() && digitsHidden_.value_or(false);
    for (QWidget* box : frame_->digitBoxes())
        if (box->isHidden() != hide) // at rest a box is never touched
            box->setHidden(hide);
}

void frmTovrin::showTask() {
    setWindowTitle(coach_->active()
                       //: The window's title during a lesson: %1 the exercise in figures.
                       ? tr("Tovrin — %1").arg(LessonWords::figures(coach_->session().exercise()))
                       : QStringLiteral("Tovrin"));
}

// The model holds the frame's state; the controls show it and the user's
// changes go to it, and the click and the settings store follow it.
void frmTovrin::followModel() {
    frame::FrameModel& model = frame_->model();
    connect(markers_, &markers::PlaceMarkers::chosen, &model, &frame::FrameModel::setDecimalPlaces);
    connect(&model, &frame::FrameModel::decimalPlacesChanged, markers_,
            &markers::PlaceMarkers::showPlaces);
    // A choice the model refused (a lesson holds its own places): the list
    // shows the places again.
    connect(&model, &frame::FrameModel::decimalPlacesRefused, markers_,
            [this] { markers_->showPlaces(frame_->model().decimalPlaces()); });
    // A choice in the list says the decimal places and what the frame then
    // reads, which they change: "2, reads 2.50".
    connect(&markers_->cmbDP(), &QComboBox::activated, this, [this] {
        //: Said when the user chooses the decimal places: %1 their number, %2 what the frame
        //: then reads. At most five words.
        narrator_->say(
            tr("%1, reads %2")
                .arg(QLocale().toString(frame_->model().decimalPlaces()), shownNumber()));
    });
    connect(chkSound_, &QCheckBox::toggled, &model, &frame::FrameModel::setSound);
    connect(&model, &frame::FrameModel::soundChanged, chkSound_, &QCheckBox::setChecked);
    MMCtl_ = new sound::ClickSound(*this, services_.player);
    connect(&model, &frame::FrameModel::soundChanged, MMCtl_, &sound::ClickSound::setOn);
    // Every rod moved or set clicks, a Preset's too; Clear and a lesson
    // clearing the frame for its exercise are silent.
    connect(&model, &frame::FrameModel::changed, MMCtl_, [this](const frame::Change& change) {
        if (change.cause == frame::Cause::Clear || change.cause == frame::Cause::Lesson)
            return;
        for (int rod = 0; rod < frame::kRodCount; ++rod)
            if (change.sets(rod))
                MMCtl_->PlayClick();
    });
    // Preset says the number as the frame shows it, and the decimal places
    // when it changed them.
    connect(entry_, &entry::PresetEntry::loaded, this, [this](bool placesChanged) {
        if (placesChanged)
            narrator_->say(
                //: Said after a Preset that changed the decimal places: %1 the number.
                tr("%1, %Ln decimal place(s)", nullptr, frame_->model().decimalPlaces())
                    .arg(shownNumber()));
        else
            narrator_->say(shownNumber());
    });
}

QString frmTovrin::shownNumber() const {
    return frame_->model().reading();
}

// Overlapping controls are drawn in a fixed order. Raising from the back
// to the front gives it: the last raised is drawn in front.
void frmTovrin::stackControls() {
    frame_->view().raise(); // draws its own parts in their order
    markers_->lblDec().raise();
    Label1_->raise();
    raiseAll(frame_->digitBoxes());
    for (int i = 0; i < 4; ++i) // lblTh first, lblTl in front
        markers_->separator(i).raise();
    for (QWidget* w : {static_cast<QWidget*>(&markers_->cmbDP()), static_cast<QWidget*>(cmdReset_),
                       static_cast<QWidget*>(&entry_->txtPre()),
                       static_cast<QWidget*>(&entry_->cmdPre()), static_cast<QWidget*>(chkSound_)})
        w->raise();
}

void frmTovrin::centre(const QSize& outer, const QMargins& frame) {
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QSizeF screenTwips = QSizeF(screen->geometry().size()) * kTwipsPerPixel;
    centred_ = centredOn(screenTwips, QSizeF(outer) * kTwipsPerPixel);
    const QPoint topLeft = screen->geometry().topLeft() +
                           QPoint(twipsToPixels(centred_.x()), twipsToPixels(centred_.y()));
    // The inner area's place: the window manager keeps it there and draws
    // the frame around it.
    setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), size()));
}

QPointF frmTovrin::centredOn(const QSizeF& screenTwips, const QSizeF& windowTwips) {
    // Worked out in single precision and kept as it is: a half twip stays,
    // and a screen smaller than the window gives a negative position.
    const float top =
        (static_cast<float>(screenTwips.height()) - static_cast<float>(windowTwips.height())) /
        2.0f;
    const float left =
        (static_cast<float>(screenTwips.width()) - static_cast<float>(windowTwips.width())) / 2.0f;
    return {left, top};
}

void frmTovrin::Form_Load() {
    // 1. Centre the window on the whole screen (not the work area), title
    // bar and border included. The platform window is made first and the
    // window manager asked for the frame it will add, so that the window is
    // in place from its first frame on.
    (void)winId();
    const QMargins frame = frameBeforeShowing(*this, std::chrono::milliseconds(200));
    centre(size().grownBy(frame), frame);
    // Without an answer (a window manager that is still starting, or one
    // that does not answer), the window is centred again once its frame is
    // known.
    recentre_ = frame.isNull() && QGuiApplication::platformName() == QStringLiteral("xcb");
    // 2. Every digit box shows "0" and every bead rests from the start: the
    // rods are made at 0, and the beads' places are the layout's.
    // 3. The decimal-places list.
    markers_->fillList();
    // 4. The stored number of decimal places; the list and the markers
    // show a change of them.
    const StoredSettings stored = services_.settings.load();
    frame_->model().setDecimalPlaces(stored.decimalPlaces);
    // 5. The stored sound setting; the Sound box shows a change of it.
    frame_->model().setSound(stored.sound);
    // The lesson last chosen, which the frame's menu offers first.
    coach_->setLastChoice(lesson::lessonNamed(utf16View(QString::fromStdString(stored.lesson))));
    // Whether lessons hide the digit boxes.
    digitsHidden_ = stored.digitsHidden;
    // 6. Show the decimal places, whatever step 4 did.
    markers_->showPlaces(frame_->model().decimalPlaces());
    // 7. Clear.
    cmdReset_Click();
    entry_->txtPre().setFocus();
    // From now on each change of a setting is saved at once, so that no way
    // of ending the program (a lost display, a kill) loses a choice made.
    saved_ = currentSettings();
    connect(&frame_->model(), &frame::FrameModel::userDecimalPlacesChanged, this,
            &frmTovrin::saveSettings);
    connect(&frame_->model(), &frame::FrameModel::soundChanged, this, &frmTovrin::saveSettings);
}

StoredSettings frmTovrin::currentSettings() const {
    const frame::FrameModel& model = frame_->model();
    // A lesson shows its own decimal places; the user's are kept.
    const int places = model.userDecimalPlaces();
    const std::optional<LessonChoice> lesson = coach_->lastChoice();
    return {.decimalPlaces = static_cast<std::int16_t>(places),
            .sound = model.sounds(),
            .lesson = lesson ? std::string(lesson::lessonName(*lesson)) : std::string(),
            .digitsHidden = digitsHidden_};
}

void frmTovrin::saveSettings() {
    const StoredSettings now = currentSettings();
    if (now == saved_)
        return;
    saved_ = now;
    services_.settings.save(now);
}

void frmTovrin::cmdReset_Click() {
    frame_->model().clear();
    entry_->txtPre().setText(QString());
    if (isVisible()) // start-up clears too, silently
        narrator_->say(tr("Frame cleared, reads %1").arg(shownNumber()));
}

void frmTovrin::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    // Both values are written at every close, changed or not.
    saved_ = currentSettings();
    services_.settings.save(saved_);
}

void frmTovrin::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept(); // closing is never refused
}

bool frmTovrin::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (recentre_ && isFrameChange(eventType, message)) {
        // Once the toolkit has taken in the new frame.
        QTimer::singleShot(0, this, [this] {
            const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
            if (!recentre_ || frame.isNull())
                return;
            recentre_ = false;
            centre(size().grownBy(frame), frame);
        });
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void frmTovrin::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates forced = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (forced == Qt::WindowNoState)
        return;
    setWindowState(windowState() & ~forced);
}

} // namespace tovrin::app
