/*
 * Runs the bonus share and dividend dialogs through one shared routine. Each public function
 * describes its dialog in a HeldCodeDialog, and run_held_code_dialog opens the template, fills in
 * a record under change and passes the typed texts to the description's check. What differs
 * between the two, namely the template, the figure's control and field, how it is shown and how it
 * is checked, stays in the description, so the routine itself never asks which dialog it is
 * running.
 */
#include "platform/qt_text.h"
#include "resources/trade_dialogs.h"
#include "securities/trade_dialogs.h"

namespace pw {
namespace {

// Both dialogs place the code and the note under the same ids.
static_assert(bonus_share_dialog::kCode == dividend_dialog::kCode &&
              bonus_share_dialog::kNote == dividend_dialog::kNote);
// Taking the ids from the dividend dialog is enough for both, as the assertion above stops the
// build once the two layouts drift apart.
constexpr int kCode = dividend_dialog::kCode;
constexpr int kNote = dividend_dialog::kNote;

// The typed texts of a dialog on a held code.
struct HeldCodeTexts {
    Date date;
    // The figure is still raw text here; the check of the particular dialog receives it as its
    // quantity or its dividend.
    std::u16string code, figure, note;
};

// Bonus shares and dividends: a code the account holds, one figure and a note; each dialog has its
// own template, figure and check.
struct HeldCodeDialog {
    // A reference, so the template has to last for the whole run. The descriptions below are built
    // for a single call and are not kept.
    const DialogTemplate& layout;
    // The control id the figure's text is read from, and also the control returned for
    // figure_field.
    int figure;
    TradeField figure_field;
    // Called only when a record is under change. It must write to the same control that figure
    // names, or the check would read a different text from the one shown.
    std::function<void(DeviceDialog& dialog, const Transaction& record)> show_figure;
    // Takes the texts by value, so that an implementation can move the strings into its own input.
    std::function<TradeCheck(const TradeContext& context, HeldCodeTexts texts)> check;
};

TradeOutcome run_held_code_dialog(const TradeSession& session, const HeldCodeDialog& held) {
    DeviceDialog dialog(session.screen, held.layout);
    // Has to precede the block below, where the record's code replaces whatever was put into
    // kCode.
    start_on_codes_held(dialog, kCode, session, true);
    if (const Transaction* record = session.under_change) {
        dialog.set_text(kNote, to_qstring(record->note));
        dialog.set_text(kCode, to_qstring(record->code));
        held.show_figure(dialog, *record);
    }
    return run_trade_dialog(
        dialog, session,
        [&](const Date& date) {
            // The texts are gathered anew on each call and in the member order of HeldCodeTexts:
            // date, code, figure, note. Code, figure and note share one type, so a swapped pair
            // would still compile.
            return held.check(session.context(),
                              {date, text_of(dialog, kCode), text_of(dialog, held.figure),
                               text_of(dialog, kNote)});
        },
        [&](TradeField field) { return field == held.figure_field ? held.figure : kCode; });
}

}  // namespace

// The using directive sits inside the function because both dialog namespaces declare a
// dialog_template, and opening both at file level would make that name ambiguous.
TradeOutcome run_bonus_share_dialog(const TradeSession& session) {
    using namespace bonus_share_dialog;
    return run_held_code_dialog(session, {.layout = dialog_template(),
                                          .figure = kQuantity,
                                          .figure_field = TradeField::quantity,
                                          .show_figure =
                                              [](DeviceDialog& dialog, const Transaction& record) {
                                                  show_count(dialog, kQuantity, record.quantity);
                                              },
                                          .check =
                                              [](const TradeContext& context, HeldCodeTexts texts) {
                                                  return check_bonus_shares(
                                                      context, {.date = texts.date,
                                                                .code = std::move(texts.code),
                                                                .quantity = std::move(texts.figure),
                                                                .note = std::move(texts.note)});
                                              }});
}

TradeOutcome run_dividend_dialog(const TradeSession& session) {
    using namespace dividend_dialog;
    return run_held_code_dialog(
        session, {.layout = dialog_template(),
                  .figure = kDividend,
                  .figure_field = TradeField::dividend,
                  .show_figure =
                      [](DeviceDialog& dialog, const Transaction& record) {
                          // The dividend is taken from the record's other_amount and shown with
                          // its sign as stored, where the bonus shares use the quantity.
                          show_money(dialog, kDividend, record.other_amount);
                      },
                  .check =
                      [](const TradeContext& context, HeldCodeTexts texts) {
                          return check_dividend(context, {.date = texts.date,
                                                          .code = std::move(texts.code),
                                                          .dividend = std::move(texts.figure),
                                                          .note = std::move(texts.note)});
                      }});
}

}  // namespace pw
