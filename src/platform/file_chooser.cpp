/*
 * Shows one folder at a time over the whole device screen and lets the user walk the folders and
 * pick a file. A QFileSystemModel feeds the list, and open_folder moves model, list and path label
 * together. Taps, buttons and keys lead to activate, go_up or cancel; activate opens a folder or
 * ends the choice with a file. Both outcomes pass through end, which stores the result, hides the
 * widget and emits finished once, so the owner reads chosen() from then on.
 */
#include "platform/file_chooser.h"

#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include "platform/caption_bar.h"
#include "platform/device_metrics.h"
#include "platform/focus_cycle.h"

namespace pw {
namespace {

constexpr int kMargin = 4;
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 22;

QPushButton* make_button(const QString& text, int x, int y, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    return button;
}

// Folders and files told apart at a glance, whatever icon theme the desktop has.
class FolderAndFileIcons : public QAbstractFileIconProvider {
  public:
    explicit FolderAndFileIcons(const QStyle* style) : style_(style) {}
    QIcon icon(IconType type) const override {
        return style_->standardIcon(type == Folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    }
    QIcon icon(const QFileInfo& info) const override {
        return style_->standardIcon(info.isDir() ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
    }

  private:
    // Borrowed from the widget, not owned.
    const QStyle* style_;
};

}  // namespace

// Only the first pair of parentheses counts, and its content is split at spaces: "(*.txt *.csv)"
// gives two patterns. Empty parentheses give an empty list, not "*".
QStringList filter_patterns(const QString& filter) {
    const QRegularExpressionMatch inside =
        QRegularExpression(QStringLiteral("\\(([^)]*)\\)")).match(filter);
    if (!inside.hasMatch()) return {QStringLiteral("*")};
    return inside.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

FileChooser::FileChooser(QWidget* device_screen, const QString& caption,
                         const QStringList& patterns, const std::filesystem::path& start_folder)
    : QWidget(device_screen) {
    setObjectName(QStringLiteral("file_chooser"));
    setGeometry(0, 0, kScreenWidth, kScreenHeight);
    setAttribute(Qt::WA_StyledBackground);
    // Qt style sheets write the :: of a namespace as two hyphens. Naming the class keeps the white
    // background off the child widgets, and WA_StyledBackground is what makes a QWidget subclass
    // paint it.
    setStyleSheet(QStringLiteral("pw--FileChooser { background: white; }"));
    make_caption_bar(caption, this)->setGeometry(0, 0, kScreenWidth, kNavigationBarHeight);
    const int top = kNavigationBarHeight + kMargin;
    folder_label_ = new QLabel(this);
    folder_label_->setGeometry(kMargin, top, kScreenWidth - 2 * kMargin, 18);
    model_ = new QFileSystemModel(this);
    icons_ = std::make_unique<FolderAndFileIcons>(style());
    // The model does not take ownership of the provider, so icons_ has to keep it alive for as
    // long as the model exists.
    model_->setIconProvider(icons_.get());
    // AllDirs lists folders whatever the name patterns say; with plain Dirs, "*.txt" would hide
    // the folders and leave no way down.
    model_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    model_->setNameFilters(patterns);
    model_->setNameFilterDisables(false);  // files that do not match are not listed at all
    list_ = new QListView(this);
    list_->setModel(model_);
    const int buttons_top = kScreenHeight - kMenuBarHeight - kButtonHeight - kMargin;
    // The list starts 20 below top and ends 4 above the buttons: top + 20 + (buttons_top - top -
    // 24) is buttons_top - 4.
    list_->setGeometry(kMargin, top + 20, kScreenWidth - 2 * kMargin, buttons_top - top - 24);
    connect(list_, &QListView::clicked, this, [this](const QModelIndex& index) {
        // A single tap opens folders only. On a file it just moves the selection, so that the open
        // button or Return can confirm it.
        if (model_->isDir(index)) activate(index);
    });
    connect(list_, &QListView::activated, this, &FileChooser::activate);
    auto* up = make_button(QStringLiteral("上一级"), kMargin, buttons_top, this);
    connect(up, &QPushButton::clicked, this, &FileChooser::go_up);
    auto* open_button = make_button(QStringLiteral("打开"),
                                    kScreenWidth - 2 * (kButtonWidth + kMargin), buttons_top, this);
    connect(open_button, &QPushButton::clicked, this, &FileChooser::open_picked);
    auto* cancel_button = make_button(QStringLiteral("取消"), kScreenWidth - kButtonWidth - kMargin,
                                      buttons_top, this);
    connect(cancel_button, &QPushButton::clicked, this, &FileChooser::cancel);
    // Comes after the widgets are set up, because open_folder uses the model, the list and the
    // label's final width.
    open_folder(start_folder);
    list_->setFocus();
}

// The model asks the icons until it goes: it goes first.
FileChooser::~FileChooser() {
    delete model_;
}

std::filesystem::path FileChooser::folder() const {
    return std::filesystem::path(model_->rootPath().toStdU16String());
}

void FileChooser::open_folder(const std::filesystem::path& folder) {
    const QString path = QString::fromStdU16String(folder.u16string());
    list_->setRootIndex(model_->setRootPath(path));
    // A long path loses its middle, so both its start and the current folder stay readable; the
    // tooltip has it in full.
    folder_label_->setText(QFontMetrics(folder_label_->font())
                               .elidedText(path, Qt::ElideMiddle, folder_label_->width()));
    folder_label_->setToolTip(path);
}

// QFileSystemModel reads a folder in the background, so right after open_folder this can return
// few names or none.
QStringList FileChooser::shown_names() const {
    const QModelIndex root = list_->rootIndex();
    QStringList names;
    for (int row = 0; row < model_->rowCount(root); ++row) {
        const QModelIndex index = model_->index(row, 0, root);
        names << model_->fileName(index) + (model_->isDir(index) ? QStringLiteral("/") : QString());
    }
    return names;
}

void FileChooser::tap(const QString& name) {
    const QModelIndex root = list_->rootIndex();
    for (int row = 0; row < model_->rowCount(root); ++row) {
        const QModelIndex index = model_->index(row, 0, root);
        // Compares the bare name, without the "/" that shown_names adds: a folder listed as
        // "docs/" is tapped as "docs". An unknown name does nothing.
        if (model_->fileName(index) != name) continue;
        list_->setCurrentIndex(index);
        if (model_->isDir(index)) activate(index);
        return;
    }
}

void FileChooser::go_up() {
    const std::filesystem::path parent = folder().parent_path();
    // The parent of a root is the root itself, and a relative path of one part has an empty
    // parent; in both cases the chooser stays where it is.
    if (!parent.empty() && parent != folder()) open_folder(parent);
}

void FileChooser::open_picked() {
    const QModelIndex picked = list_->currentIndex();
    if (picked.isValid()) activate(picked);
}

void FileChooser::cancel() {
    // An empty optional tells a cancelled choice from a picked file.
    end(std::nullopt);
}

void FileChooser::activate(const QModelIndex& index) {
    if (!index.isValid()) return;
    // filePath gives the full path, so the result does not depend on the folder shown later.
    const std::filesystem::path path(model_->filePath(index).toStdU16String());
    if (model_->isDir(index)) {
        open_folder(path);
    } else {
        end(path);
    }
}

void FileChooser::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            return cancel();
        case Qt::Key_Backspace:
            return go_up();
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A button with the focus is pressed; the list opens its own row.
            click_focused_button(*this);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool FileChooser::focusNextPrevChild(bool next) {
    return move_focus_within(*this, next);
}

void FileChooser::end(std::optional<std::filesystem::path> file) {
    // The first outcome stands: a later cancel or activation neither replaces the file nor emits
    // finished again.
    if (ended_) return;
    ended_ = true;
    // Stored before the signal, since handlers connected directly run inside emit and may read
    // chosen() there.
    chosen_ = std::move(file);
    hide();
    emit finished();
}

}  // namespace pw
