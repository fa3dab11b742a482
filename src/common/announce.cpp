#include "common/announce.h"

#include "common/accessfactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace tovrin {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget& source, const QString& text) {
    if (!QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent event(&source, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

// Before announcements, a screen reader speaks a notification as it comes
// into view: a one-pixel widget, shown with the message and hidden again a
// while later. A screen reader takes each showing in turn, some time after
// it happened, and reads the notice as it is then: a notice shown again or
// renamed before that is lost or read wrong. So each message takes the
// notice that has been shown longest ago, out of a few that take turns, and
// stays as it is for their whole round.
// The notices stand in a one-pixel status bar: a screen reader speaks a
// status bar's notification as the message alone, where it would say
// "notification" before every other one.
constexpr const char* kNotice = "tovrinNotice";
constexpr const char* kNotices = "tovrinNotices";
constexpr int kNoticeCount = 8;
constexpr int kShownMs = 2000;

class Notice final : public QWidget {
public:
    explicit Notice(QWidget& bar) : QWidget(&bar) {
        setObjectName(QLatin1String(kNotice));
        setProperty(kNotice, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        hideTimer_.setSingleShot(true);
        hideTimer_.setInterval(kShownMs);
        connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void say(const QString& text) {
        hide(); // shown again, it comes into view again
        setAccessibleName(text);
        show();
        hideTimer_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QTimer hideTimer_;
};

// The status bar that holds the notices: one pixel in the window's corner,
// drawing nothing.
class NoticeBar final : public QWidget {
public:
    explicit NoticeBar(QWidget& window) : QWidget(&window) {
        setObjectName(QLatin1String(kNotices));
        setProperty(kNotices, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

class NoticeAccessible final : public QAccessibleWidget {
public:
    NoticeAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (object->property(kNotice).toBool())
        return new NoticeAccessible(static_cast<QWidget*>(object), QAccessible::Notification);
    if (object->property(kNotices).toBool())
        return new NoticeAccessible(static_cast<QWidget*>(object), QAccessible::StatusBar);
    return nullptr;
}

NoticeBar& noticeBar(QWidget& window) {
    for (QObject* child : window.children())
        if (child->property(kNotices).toBool())
            return *static_cast<NoticeBar*>(child);
    return *new NoticeBar(window);
}

} // namespace

void announce(QWidget& source, const QString& text) {
    if (!QAccessible::isActive())
        return;
    installAccessibleFactory(noticeFactory);
    NoticeBar& bar = noticeBar(*source.window());
    // A raised widget becomes its parent's last child (QObject::children()),
    // so the first notice among the children is the one used longest ago.
    QList<QWidget*> notices;
    for (QObject* child : bar.children())
        if (child->property(kNotice).toBool())
            notices << static_cast<QWidget*>(child);
    Notice* notice = nullptr;
    if (notices.size() < kNoticeCount) {
        notice = new Notice(bar);
    } else {
        notice = static_cast<Notice*>(notices.first());
        notice->raise();
    }
    notice->say(text);
}

#endif

} // namespace tovrin
