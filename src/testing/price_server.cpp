/*
 * Answers HTTP requests on a local socket with configured bodies, sent whole or in ways that
 * stall, break off or never end, and keeps a record of the requests. Qt signals and single-shot
 * timers drive it, so nothing moves until the thread's event loop runs. A connection passes from
 * accept_connections to read_request, which gathers its lines until the empty one, and on to
 * respond, which writes the head and starts the delivery. The answer is looked up only then, so a
 * path must be configured before its request completes.
 */
#include "testing/price_server.h"

#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace pw::testing {
namespace {

using namespace std::chrono_literals;

QByteArray reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool is_endless(Delivery delivery) {
    return delivery == Delivery::endless || delivery == Delivery::drip;
}

QByteArray response_head(const PriceAnswer& answer) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      reason_phrase(answer.status) + "\r\n";
    head += "Content-Type: text/plain\r\n";
    // An endless body has no length: it would end with the connection, which it never does.
    if (!is_endless(answer.delivery))
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty()) head += "Location: " + answer.location + "\r\n";
    // One request per connection keeps the server free of keep-alive bookkeeping.
    head += "Connection: close\r\n\r\n";
    return head;
}

}  // namespace

PriceServer::PriceServer() {
    if (!listener_.listen(QHostAddress::LocalHost)) {
        throw std::runtime_error("the test price server cannot listen");
    }
    QObject::connect(&listener_, &QTcpServer::newConnection, &listener_,
                     [this] { accept_connections(); });
}

QString PriceServer::base_url() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(listener_.serverPort());
}

void PriceServer::answer(const QByteArray& path, PriceAnswer answer) {
    // Replaces an earlier answer for the same path; a response under way works on its own copy.
    answers_[path] = std::move(answer);
}

void PriceServer::accept_connections() {
    // Takes all connections that are waiting, as one signal may stand for several.
    while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        // The entry lasts as long as the request is incomplete; without it read_request ignores
        // whatever else arrives.
        partial_requests_[socket] = {};
        QObject::connect(socket, &QTcpSocket::readyRead, &listener_,
                         [this, socket] { read_request(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, &listener_, [this, socket] {
            partial_requests_.erase(socket);
            // Deleted later because the socket is still emitting the signal that led here.
            socket->deleteLater();
        });
    }
}

// Reads the request line and the headers; the empty line after them completes the request.
void PriceServer::read_request(QTcpSocket* socket) {
    const auto partial = partial_requests_.find(socket);
    if (partial == partial_requests_.end()) return;  // already answered
    RecordedRequest& request = partial->second;
    // Half a line stays in the socket until the rest arrives, so a request may come in pieces of
    // any size.
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        if (line.isEmpty()) {
            // Copied before the erase, which destroys what `request` refers to; the path is then
            // taken from the copy.
            requests_.push_back(request);
            partial_requests_.erase(partial);
            respond(socket, requests_.back().path);
            return;
        }
        if (request.path.isEmpty()) {
            // A query string stays part of the path, and the configured path has to match it
            // exactly.
            request.path = line.split(' ').value(1);  // "GET /path HTTP/1.1"
        } else if (line.toLower().startsWith("user-agent:")) {
            request.user_agent = line.mid(line.indexOf(':') + 1).trimmed();
        }
    }
}

void PriceServer::respond(QTcpSocket* socket, const QByteArray& path) {
    const auto configured = answers_.find(path);
    const PriceAnswer answer =
        configured != answers_.end() ? configured->second : PriceAnswer{.status = 404};
    socket->write(response_head(answer));
    switch (answer.delivery) {
        case Delivery::whole:
            socket->write(answer.body);
            socket->disconnectFromHost();  // once the bytes are out
            break;
        case Delivery::stall_midway:
            socket->write(answer.body.left(answer.midway));
            break;
        case Delivery::hang_up_midway:
            socket->write(answer.body.left(answer.midway));
            socket->disconnectFromHost();
            break;
        case Delivery::trickle:
            // Rounded up, so that at most ten pieces result: 100 bytes go as ten of 10, 25 bytes
            // as eight of 3 and one of 1.
            trickle(socket, answer.body, (answer.body.size() + 9) / 10);
            break;
        case Delivery::endless:
            pour(socket, answer.body);
            break;
        case Delivery::drip:
            drip(socket, answer.body, 0, answer.pace);
            break;
    }
}

// Keeps a megabyte queued: the socket sends as fast as the other side reads.
void PriceServer::pour(QTcpSocket* socket, const QByteArray& body) {
    // Holds its own copy of the body, since it runs again whenever bytes have gone out, long after
    // pour has returned. The body must not be empty: the loop ends only because each write adds to
    // the queue.
    const auto top_up = [socket, body] {
        while (socket->bytesToWrite() < (qint64{1} << 20)) socket->write(body);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, top_up);
    top_up();
}

void PriceServer::drip(QTcpSocket* socket, QByteArray body, qsizetype next,
                       std::chrono::milliseconds pace) {
    socket->write(body.mid(next, 1));
    QTimer::singleShot(pace, socket, [this, socket, body, next, pace] {
        // Wraps round at the end: a body of 3 bytes sends 0, 1, 2 and then 0 again. This needs at
        // least one byte. The timer belongs to the socket and ends with it.
        drip(socket, body, (next + 1) % body.size(), pace);
    });
}

void PriceServer::trickle(QTcpSocket* socket, QByteArray rest, qsizetype part) {
    socket->write(rest.left(part));
    rest.remove(0, part);
    if (rest.isEmpty()) {
        socket->disconnectFromHost();
        return;
    }
    // The socket is the context: a closed connection ends the trickle.
    QTimer::singleShot(20ms, socket, [this, socket, rest, part] { trickle(socket, rest, part); });
}

}  // namespace pw::testing
