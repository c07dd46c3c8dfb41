#pragma once

// A local model server inside the test: a QTcpServer on 127.0.0.1 that answers HTTP/1.1 requests
// by path with canned answers, either whole or streamed as separate chunked pieces with a pause
// between them (so that the client reads them separately), and records every request it got.

#include <functional>
#include <map>
#include <vector>

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace tolva::test {

class FakeModelServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        std::map<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QJsonObject json() const;
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;                 // a whole answer, when `pieces` is empty
        std::vector<QByteArray> pieces;  // a streamed answer, one chunk each
        bool holdsOpen = false;          // after the pieces, wait for sendHeld() and endHeld()
    };
    using Handler = std::function<Response(const Request&)>;

    // The usual answers of an Ollama with `models`, or of llama.cpp's server with a context window.
    static FakeModelServer* ollama(const QStringList& models, QObject* parent = nullptr);
    static FakeModelServer* llamaServer(int contextWindow, QObject* parent = nullptr);

    explicit FakeModelServer(QObject* parent = nullptr);

    QString address() const;  // "http://127.0.0.1:PORT"
    quint16 port() const;

    void on(const QByteArray& method, const QByteArray& path, Handler handler);
    void on(const QByteArray& method, const QByteArray& path, const Response& response);
    // Stops listening (the port then refuses connections).
    void close();

    // For a response that holds its connection open: one more chunk; the end of the answer.
    void sendHeld(const QByteArray& piece);
    void endHeld();
    // The server dies while it holds the answer open: the connection breaks off mid-answer.
    void dropHeld();
    // Whether an answer has sent its pieces and waits to be held on.
    bool isHolding() const { return held_; }

    std::vector<Request> requests;
    int pauseMs = 40;
    // Called as each piece of a streamed answer has been handed to the socket, with its index.
    std::function<void(size_t piece)> pieceWritten;
    // Requests whose path is given, in order.
    std::vector<Request> requestsTo(const QByteArray& path) const;

private:
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Response& response);
    void writePieces(QPointer<QTcpSocket> socket, std::vector<QByteArray> pieces, size_t next, bool holdsOpen);
    static void writeChunk(QTcpSocket* socket, const QByteArray& piece);
    static void endChunks(QTcpSocket* socket);

    QTcpServer server_;
    std::map<std::pair<QByteArray, QByteArray>, Handler> handlers_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    QPointer<QTcpSocket> held_;
};

// An OpenAI-compatible server-sent event of one content piece, and the last ones.
QByteArray openAIEvent(const QByteArray& content);
QByteArray openAIFinish(const QByteArray& reason = "stop");
// An Ollama line of one content piece, and the last one.
QByteArray ollamaLine(const QByteArray& content);
QByteArray ollamaDone(const QByteArray& reason = "stop");

}  // namespace tolva::test
