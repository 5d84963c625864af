/*
 * Sizes a combo's popup list to its widest item and sets tooltips that carry the full texts. One
 * call does this at once and then ties it to the model's signals, so later changes to the rows
 * measure the list again, while a change of the current text only rechecks the closed box.
 */
#include "platform/combo_names.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/device_metrics.h"

namespace pw {
namespace {

// Room beside an item's text in the list: the item's margins and a scroll bar.
int list_margins(const QComboBox& combo) {
    const QStyle* style = combo.style();
    return 4 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, combo.view()) + 12 +
           style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo.view());
}

// With no items the widest text stays 0 and the list's minimum is the margins alone.
void fit_list(QComboBox& combo) {
    const QFontMetrics metrics(combo.view()->font());
    int widest = 0;
    for (int item = 0; item < combo.count(); ++item) {
        const QString text = combo.itemText(item);
        widest = std::max(widest, metrics.horizontalAdvance(text));
        combo.setItemData(item, text, Qt::ToolTipRole);
    }
    combo.view()->setMinimumWidth(std::min(widest + list_margins(combo), kScreenWidth));
}

// The box leaves room for its arrow: a text wider than the rest is cut.
void explain_cut_text(QComboBox& combo) {
    // With a box 120 wide and a scroll bar extent of 16 the room is 96: a text of 97 gets the
    // tooltip, one of 96 does not.
    const int room = combo.width() - combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 8;
    const QString text = combo.currentText();
    const bool cut = QFontMetrics(combo.font()).horizontalAdvance(text) > room;
    // The empty string clears the tooltip an earlier, longer text left behind.
    combo.setToolTip(cut ? text : QString());
}

}  // namespace

void keep_combo_names_whole(QComboBox& combo) {
    QAbstractItemModel* model = combo.model();
    const auto refit = [&combo] {
        fit_list(combo);
        explain_cut_text(combo);
    };
    // The combo is the context object, so these connections end with it and the captured reference
    // is not used afterwards. Only the model set at the time of the call is watched.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &combo, refit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &combo, refit);
    QObject::connect(model, &QAbstractItemModel::modelReset, &combo, refit);
    QObject::connect(&combo, &QComboBox::currentTextChanged, &combo,
                     [&combo] { explain_cut_text(combo); });
    refit();
}

}  // namespace pw
