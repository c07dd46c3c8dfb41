/*
 * Parses HTTP requests from loopback connections and answers them from a table of handlers keyed
 * by method and path. Bytes gather per socket in readFrom() until a request is complete; it is
 * recorded, its handler is looked up, and answer() writes the response either whole or as chunks
 * that writePieces() sends one timer step at a time. A response that holds open parks its socket
 * in held_, which the test then drives with sendHeld(), endHeld() or dropHeld(). All of this runs
 * on signals and timers, so the test has to spin the event loop to get an answer.
 */
#include "FakeModelServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace tolva::test {
namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray jsonText(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray jsonString(const QByteArray& content)
{
    // The content as a JSON string literal, without re-encoding its bytes (they may be half a character).
    QByteArray out = "\"";
    for (const char c : content) {
        if (c == '"' || c == '\\')
            out += '\\';
        // A raw newline is not allowed inside a JSON string, and in Ollama's line format it would
        // also end the record.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

QJsonObject FakeModelServer::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

FakeModelServer::FakeModelServer(QObject* parent) : QObject(parent)
{
    // Port 0 lets the system pick a free port, so several servers can run in one test; port()
    // reports the choice.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            // Without this the system may hold small writes back and join them, and streamed
            // pieces could arrive together.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                // The map is keyed by the socket's address, which a later socket may reuse;
                // leftover bytes would then precede its first request.
                buffers_.erase(socket);
                socket->deleteLater();
            });
        }
    });
}

FakeModelServer* FakeModelServer::ollama(const QStringList& models, QObject* parent)
{
    auto* server = new FakeModelServer(parent);
    server->on("GET", "/api/version", Response{200, "application/json", R"({"version":"0.6.2"})"});
    QJsonArray list;
    for (const QString& model : models)
        list.append(QJsonObject{{"name", model}, {"model", model}});
    server->on("GET", "/api/tags", Response{200, "application/json", jsonText({{"models", list}})});
    return server;
}

FakeModelServer* FakeModelServer::llamaServer(int contextWindow, QObject* parent)
{
    auto* server = new FakeModelServer(parent);
    server->on("GET", "/health", Response{200, "application/json", R"({"status":"ok"})"});
    server->on("GET", "/v1/models",
               Response{200, "application/json", R"({"object":"list","data":[{"id":"qwen2.5-7b-instruct"}]})"});
    server->on("GET", "/props",
               Response{200, "application/json",
                        jsonText({{"default_generation_settings", QJsonObject{{"n_ctx", contextWindow}}}})});
    server->on("POST", "/tokenize", [](const Request& request) {
        // A token per four bytes, like an English tokenizer.
        const qsizetype count = request.json().value("content").toString().toUtf8().size() / 4;
        QJsonArray tokens;
        for (qsizetype i = 0; i < count; ++i)
            tokens.append(1);
        return Response{200, "application/json", jsonText({{"tokens", tokens}})};
    });
    return server;
}

QString FakeModelServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

quint16 FakeModelServer::port() const
{
    return server_.serverPort();
}

void FakeModelServer::on(const QByteArray& method, const QByteArray& path, Handler handler)
{
    // Registering the same method and path again replaces the answer, so a test can change it
    // between requests.
    handlers_[{method, path}] = std::move(handler);
}

void FakeModelServer::on(const QByteArray& method, const QByteArray& path, const Response& response)
{
    on(method, path, [response](const Request&) { return response; });
}

void FakeModelServer::close()
{
    server_.close();
}

std::vector<FakeModelServer::Request> FakeModelServer::requestsTo(const QByteArray& path) const
{
    std::vector<Request> result;
    for (const Request& request : requests) {
        if (request.path == path)
            result.push_back(request);
    }
    return result;
}

void FakeModelServer::readFrom(QTcpSocket* socket)
{
    QByteArray& buffer = buffers_[socket];
    buffer.append(socket->readAll());
    // A request may come in several reads. Until its blank line and then its whole body are there,
    // the bytes stay in the buffer for the next readyRead.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.path = start.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
    }
    const qsizetype length = request.headers.count("content-length") ? request.headers["content-length"].toLongLong()
                                                                     : 0;
    // The 4 is the length of the blank line's \r\n\r\n: with headerEnd at 100 and a body of 20,
    // 124 bytes are needed.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    // Cut out before answering, as answering can disconnect the socket and so erase the buffer
    // that this reference names.
    buffer.remove(0, headerEnd + 4 + length);
    requests.push_back(request);

    const auto found = handlers_.find({request.method, request.path});
    answer(socket, found == handlers_.end() ? Response{404, "application/json", R"({"error":"not found"})"}
                                            : found->second(request));
}

void FakeModelServer::answer(QTcpSocket* socket, const Response& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\nConnection: close\r\n";
    // An answer without pieces that holds open still goes out chunked: headers now, chunks when
    // the test sends them.
    if (response.pieces.empty() && !response.holdsOpen) {
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
        socket->write(head + response.body);
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    head += "Transfer-Encoding: chunked\r\n\r\n";
    socket->write(head);
    socket->flush();
    writePieces(socket, response.pieces, 0, response.holdsOpen);
}

void FakeModelServer::writePieces(QPointer<QTcpSocket> socket, std::vector<QByteArray> pieces, size_t next,
                                  bool holdsOpen)
{
    if (!socket)
        return;
    // With pieces, this is reached one pause after the last of them, so held_ is set about pauseMs
    // after that piece went out; isHolding() tells when.
    if (next == pieces.size()) {
        if (holdsOpen) {
            held_ = socket;
        } else {
            endChunks(socket);
        }
        return;
    }
    writeChunk(socket, pieces[next]);
    if (pieceWritten)
        pieceWritten(next);
    // The timer's context object ends the chain with the server, and the QPointer ends it if the
    // socket is deleted during the pause.
    QTimer::singleShot(pauseMs, this, [this, socket, pieces = std::move(pieces), next, holdsOpen]() mutable {
        writePieces(socket, std::move(pieces), next + 1, holdsOpen);
    });
}

void FakeModelServer::writeChunk(QTcpSocket* socket, const QByteArray& piece)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Chunk sizes are hexadecimal, so 26 bytes are announced as 1a. A piece must not be empty:
    // size 0 would mark the end of the answer.
    socket->write(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n");
    socket->flush();
}

void FakeModelServer::endChunks(QTcpSocket* socket)
{
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write("0\r\n\r\n");
    socket->flush();
    socket->disconnectFromHost();
}

void FakeModelServer::sendHeld(const QByteArray& piece)
{
    if (held_)
        writeChunk(held_, piece);
}

void FakeModelServer::endHeld()
{
    if (held_)
        endChunks(held_);
}

void FakeModelServer::dropHeld()
{
    // abort() closes without the final zero-size chunk, so the client can tell that the answer is
    // incomplete.
    if (held_)
        held_->abort();
}

QByteArray openAIEvent(const QByteArray& content)
{
    // The blank line ends a server-sent event; without it the client would go on waiting for more
    // of the same event.
    return R"(data: {"choices":[{"index":0,"delta":{"content":)" + jsonString(content) +
           R"(},"finish_reason":null}]})" + "\n\n";
}

QByteArray openAIFinish(const QByteArray& reason)
{
    return R"(data: {"choices":[{"index":0,"delta":{},"finish_reason":")" + reason + "\"}]}\n\ndata: [DONE]\n\n";
}

QByteArray ollamaLine(const QByteArray& content)
{
    return R"({"model":"llama3.2:latest","message":{"role":"assistant","content":)" + jsonString(content) +
           R"(},"done":false})" + "\n";
}

QByteArray ollamaDone(const QByteArray& reason)
{
    return R"({"model":"llama3.2:latest","message":{"role":"assistant","content":""},"done":true,"done_reason":")" +
           reason + "\"}\n";
}

}  // namespace tolva::test
