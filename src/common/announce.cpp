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
// into view: a one-pixel child of the window that is shown with the message
// and hidden again before the next one, so that each shows anew. A screen
// reader passes over a showing that a newer change of the same notice
// follows in its queue, so the notice stays shown for a while.
constexpr const char* kNotice = "tovrinNotice";

class Notice final : public QWidget {
public:
    explicit Notice(QWidget& window) : QWidget(&window) {
        setObjectName(QLatin1String(kNotice));
        setProperty(kNotice, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        hideTimer_.setSingleShot(true);
        hideTimer_.setInterval(2000);
        connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    }

    void say(const QString& text) {
        hide(); // the same message again comes into view again
        setAccessibleName(text);
        show();
        hideTimer_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QTimer hideTimer_;
};

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget") && object->property(kNotice).toBool())
        return new NoticeAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void announce(QWidget& source, const QString& text) {
    if (!QAccessible::isActive())
        return;
    installAccessibleFactory(noticeFactory);
    QWidget* window = source.window();
    auto* notice = static_cast<Notice*>(
        window->findChild<QWidget*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly));
    if (notice == nullptr)
        notice = new Notice(*window);
    notice->say(text);
}

#endif

} // namespace tovrin
