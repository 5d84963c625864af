#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <chrono>
#include <map>
#include <vector>

class QTcpSocket;

namespace pw::testing {

// How the server sends a configured body after headers that announce all of it; the endless
// kinds announce no length and never end.
enum class Delivery {
    whole,
    stall_midway,    // `midway` bytes, then nothing more on an open connection
    hang_up_midway,  // `midway` bytes, then the connection closes
    trickle,         // ten pieces, 20 ms apart
    endless,         // the body again and again, as fast as the connection takes it
    drip,            // one byte of the body every `pace`, round and round
};

struct PriceAnswer {
    int status = 200;
    QByteArray body;
    Delivery delivery = Delivery::whole;
    qsizetype midway = 0;
    QByteArray location;  // sent as the Location header when not empty
    std::chrono::milliseconds pace{100};
};

struct RecordedRequest {
    QByteArray path;
    QByteArray user_agent;
};

// A small HTTP/1.1 server on 127.0.0.1 and a free port, answering in the test's own thread as
// its event loop runs. A path that was not configured gets 404 with an empty body.
class PriceServer {
  public:
    PriceServer();

    QString base_url() const;  // "http://127.0.0.1:<port>"
    void answer(const QByteArray& path, PriceAnswer answer);
    const std::vector<RecordedRequest>& requests() const { return requests_; }

  private:
    void accept_connections();
    void read_request(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const QByteArray& path);
    void trickle(QTcpSocket* socket, QByteArray rest, qsizetype part);
    void pour(QTcpSocket* socket, const QByteArray& body);
    void drip(QTcpSocket* socket, QByteArray body, qsizetype next, std::chrono::milliseconds pace);

    std::map<QByteArray, PriceAnswer> answers_;
    std::map<QTcpSocket*, RecordedRequest> partial_requests_;
    std::vector<RecordedRequest> requests_;
    QTcpServer listener_;  // also the context of every connection made here
};

}  // namespace pw::testing
