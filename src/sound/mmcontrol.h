#pragma once
// MMCtl: a small media control driven by writing two string properties,
// FileName and Command ("open", "play", "close"). Nothing is read back.
// What actually makes the sound is a MediaDriver behind it.

#include <QObject>
#include <QString>

namespace tovrin::sound {

class MediaDriver {
public:
    virtual ~MediaDriver() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void command(const QString& verb) = 0;
};

class MMControl final : public QObject {
    Q_OBJECT
public:
    MMControl(MediaDriver& driver, QObject* parent);

    void setFileName(const QString& path);
    void setCommand(const QString& verb);

private:
    MediaDriver& driver_;
};

} // namespace tovrin::sound
