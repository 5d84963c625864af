/*
 * Links two starts of the program on one data folder through a local socket: the first calls
 * listen(), a later one raise_first(), and the connection alone triggers raise_requested(), as the
 * bytes sent are never read.
 */
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace pw {

SingleInstance::SingleInstance(const std::filesystem::path& data_folder) {
    // Made absolute and normalized before hashing, so "data" and "./data" from the same directory
    // give the same socket name.
    const QByteArray folder = QByteArray::fromStdString(
        std::filesystem::absolute(data_folder).lexically_normal().string());
    name_ = QStringLiteral("pursewell-") +
            QString::fromLatin1(
                QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

bool SingleInstance::raise_first() {
    QLocalSocket first;
    first.connectToServer(name_);
    if (!first.waitForConnected(500)) return false;
    first.write("raise\n");
    return first.waitForBytesWritten(500);
}

void SingleInstance::listen() {
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) return;  // the program runs on; only raising is lost
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            emit raise_requested();
        }
    });
}

}  // namespace pw
