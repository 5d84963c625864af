#pragma once

class QLabel;
class QString;
class QWidget;

namespace pw {

// The blue bar with a caption in bold white that tops the screen, a message box and the file
// choice; the caller places it.
QLabel* make_caption_bar(const QString& caption, QWidget* parent);

}  // namespace pw
