#pragma once

#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

class QAbstractFileIconProvider;
class QFileSystemModel;
class QLabel;
class QListView;

namespace pw {

// The open-file choice of the handheld: a list of the folders and matching files of one folder
// over the whole device screen, with "上一级" to go up, "打开" and "取消". A tap on a folder opens
// it; a file is chosen with "打开" or Return. Everything it says is in Chinese.
class FileChooser : public QWidget {
    Q_OBJECT

  public:
    // `patterns` are name filters such as "*.txt".
    FileChooser(QWidget* device_screen, const QString& caption, const QStringList& patterns,
                const std::filesystem::path& start_folder);
    ~FileChooser() override;

    std::filesystem::path folder() const;
    void open_folder(const std::filesystem::path& folder);
    // The names the list shows now, folders first; a folder's name ends in "/".
    QStringList shown_names() const;
    // What a tap on the row of `name` does: a folder opens, a file is picked.
    void tap(const QString& name);
    void go_up();
    // "打开": the picked file, when there is one, ends the choice.
    void open_picked();
    void cancel();

    bool ended() const { return ended_; }
    const std::optional<std::filesystem::path>& chosen() const { return chosen_; }

  signals:
    void finished();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab goes round the choice's own controls.
    bool focusNextPrevChild(bool next) override;

  private:
    void activate(const QModelIndex& index);
    void end(std::optional<std::filesystem::path> file);

    std::unique_ptr<QAbstractFileIconProvider> icons_;
    QFileSystemModel* model_;
    QListView* list_;
    QLabel* folder_label_;
    bool ended_ = false;
    std::optional<std::filesystem::path> chosen_;
};

// The patterns of a filter such as "文本文件 (*.txt)": "*.txt"; all files without parentheses.
QStringList filter_patterns(const QString& filter);

}  // namespace pw
