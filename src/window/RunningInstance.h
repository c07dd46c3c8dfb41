#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace tolva {

// One Tolva per user and desktop session: a second start (a file opened from the file manager while
// Tolva runs) hands its arguments to the running one, which opens the files there, so that a file
// open already is brought to the front instead of opening twice, and exits.
//
// The two talk over a local socket in the user's runtime folder (XDG_RUNTIME_DIR, which only the
// user may enter); the socket itself is the user's alone too. The message is the arguments with
// relative paths made absolute by the sender, at most `maximumMessageBytes`; anything else that
// arrives is dropped.
//
// Main thread only.
class RunningInstance : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 maximumMessageBytes = 1 << 20;

    // `name` as QLocalServer takes it: a name in the runtime folder, or a full path.
    explicit RunningInstance(QString name, QObject* parent = nullptr);
    ~RunningInstance() override;

    // The socket of this user's Tolva in this desktop session.
    static QString defaultName();

    // Hands the arguments to the running instance; false when there is none (or it did not take
    // them), and this process should become it.
    bool sendToRunning(const QStringList& arguments) const;
    // Becomes the running instance: arguments from later starts arrive through `received`. False
    // when the socket cannot be made (the application then runs on its own).
    bool listen();
    bool isListening() const;
    // Stops being the running instance (a relaunch hands over to the next one); listen() again
    // takes the role back.
    void stopListening();

    // Paths made absolute against the current folder; options and file: addresses as they are.
    static QStringList absoluteArguments(const QStringList& arguments);

signals:
    void received(const QStringList& arguments);

private:
    void accept();

    QString name_;
    QLocalServer* server_ = nullptr;
};

}  // namespace tolva
