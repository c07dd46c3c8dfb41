#include "window/RunningInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace tolva {
namespace {

constexpr int connectTimeoutMs = 500;
constexpr int writeTimeoutMs = 2000;

}  // namespace

RunningInstance::RunningInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name))
{}

RunningInstance::~RunningInstance() = default;

QString RunningInstance::defaultName()
{
    // Qt makes the runtime folder the user's own (0700) when the desktop has not.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    // One instance per desktop session: the display tells sessions of the same user apart.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    QString session;
    for (const QChar c : display)
        session.append(c.isLetterOrNumber() ? c : QLatin1Char('_'));
    return QDir(folder).filePath(QStringLiteral("tolva-%1.socket").arg(session));
}

QStringList RunningInstance::absoluteArguments(const QStringList& arguments)
{
    QStringList absolute;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1String("file:")))
            absolute.append(argument);
        else
            absolute.append(QFileInfo(argument).absoluteFilePath());
    }
    return absolute;
}

bool RunningInstance::sendToRunning(const QStringList& arguments) const
{
    if (name_.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    const QByteArray message =
        QJsonDocument(QJsonArray::fromStringList(absoluteArguments(arguments))).toJson(QJsonDocument::Compact);
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(writeTimeoutMs))
            return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(writeTimeoutMs);
    return true;
}

bool RunningInstance::listen()
{
    if (name_.isEmpty())
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket left behind by a Tolva that ended without closing it: nobody answered on it
        // (sendToRunning came first), so it is ours to replace.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) {
            delete server_;
            server_ = nullptr;
            return false;
        }
    }
    connect(server_, &QLocalServer::newConnection, this, &RunningInstance::accept);
    return true;
}

bool RunningInstance::isListening() const
{
    return server_ && server_->isListening();
}

void RunningInstance::stopListening()
{
    delete server_;
    server_ = nullptr;
}

void RunningInstance::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto message = std::make_shared<QByteArray>();
        const auto read = [this, socket, message] {
            message->append(socket->readAll());
            if (message->size() > maximumMessageBytes) {
                message->clear();
                socket->abort();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        // The sender closes its end when the whole message is written.
        connect(socket, &QLocalSocket::disconnected, this, [this, read, message] {
            read();
            const QJsonDocument document = QJsonDocument::fromJson(*message);
            if (!document.isArray())
                return;
            QStringList arguments;
            for (const QJsonValue& value : document.array())
                if (value.isString())
                    arguments.append(value.toString());
            emit received(arguments);
        });
        read();
        // A sender that was quick may be gone before its signals were connected.
        if (socket->state() == QLocalSocket::UnconnectedState)
            emit socket->disconnected();
    }
}

}  // namespace tolva
