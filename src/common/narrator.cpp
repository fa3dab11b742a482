#include "common/narrator.h"

#include "common/announce.h"

#include <QTimer>
#include <QWidget>
#include <utility>

namespace tovrin {

Narrator::Narrator(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("narrator"));
}

void Narrator::say(const QString& text) {
    said_ = text;
    schedule();
}

void Narrator::remark(const QString& text) {
    if (remark_.isEmpty())
        remark_ = text;
    schedule();
}

void Narrator::schedule() {
    if (std::exchange(scheduled_, true))
        return;
    // Once the event under way has been handled, with all it changed.
    QTimer::singleShot(0, this, &Narrator::speak);
}

void Narrator::speak() {
    scheduled_ = false;
    const QString said = std::exchange(said_, QString());
    const QString remark = std::exchange(remark_, QString());
    QString text;
    if (said.isEmpty())
        text = remark;
    else if (remark.isEmpty())
        text = said;
    else
        //: What happened and a lesson's word on it: %1 what happened ("tens 3"), %2 the word
        //: ("not yet: hundreds first").
        text = tr("%1: %2").arg(said, remark);
    if (text.isEmpty())
        return;
    announce(window_, text);
    emit spoken(text);
}

} // namespace tovrin
