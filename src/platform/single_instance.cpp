#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace pw {

SingleInstance::SingleInstance(const std::filesystem::path& data_folder) {
    const QByteArray folder = QByteArray::fromStdString(
        std::filesystem::absolute(data_folder).lexically_normal().string());
    name_ = QStringLiteral("pursewell-") +
            QString::fromLatin1(
                QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24));
}

bool SingleInstance::claim() {
    QLocalSocket first;
    first.connectToServer(name_);
    if (first.waitForConnected(500)) {
        first.write("raise\n");
        first.waitForBytesWritten(500);
        return false;
    }
    // Nobody answers: a socket left by a crashed run is stale.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) return true;  // run alone rather than not at all
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            emit raise_requested();
        }
    });
    return true;
}

}  // namespace pw
