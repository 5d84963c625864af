#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QLocalServer;

namespace pw {

// The running program listens on a local socket named after its data folder, so that a second
// start can bring its window forward. Who may run is decided by the folder's lock, not here.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit SingleInstance(const std::filesystem::path& data_folder);

    // Called by the holder of the folder's lock: a socket left by a crashed run is replaced.
    void listen();
    // Asks the running program to come forward; false when it did not answer.
    bool raise_first();

  signals:
    void raise_requested();

  private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pw
