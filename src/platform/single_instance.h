#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QLocalServer;

namespace pw {

// One running program per data folder: the first start listens on a local socket named after the
// folder; a second start finds it, asks it to come forward, and ends.
class SingleInstance : public QObject {
    Q_OBJECT

  public:
    explicit SingleInstance(const std::filesystem::path& data_folder);
    // True when this is the first instance (it now listens); false after asking the first one
    // to come forward.
    bool claim();

  signals:
    void raise_requested();

  private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pw
