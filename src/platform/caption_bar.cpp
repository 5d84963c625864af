/*
 * Builds a styled label as a caption strip, which its parent owns when one is given.
 */
#include "platform/caption_bar.h"

#include <QLabel>

namespace pw {

QLabel* make_caption_bar(const QString& caption, QWidget* parent) {
    auto* bar = new QLabel(caption, parent);
    bar->setIndent(6);
    bar->setStyleSheet(QStringLiteral("background: #1f4e8c; color: white; font-weight: bold;"));
    return bar;
}

}  // namespace pw
