#pragma once

#include <QValidator>

class QLineEdit;

namespace pw {

// Lets only some characters into an edit, however they come (typed, pasted, dropped): the numeric
// key filter (backspace, '-', '.', digits) for rate and signed fields, digits alone for counts and
// terms, or an amount of money (digits with at most two decimals). A paste that would not fit the
// filter is refused whole. Texts set by code are not filtered.
//
// A key the filter or the field's length refuses is refused visibly: the field says beside itself
// what it takes, so that "1000.50" never silently becomes 100050.
class KeyFilter : public QValidator {
  public:
    enum class Kind { numeric, digits, money };

    // Filters `edit` and watches its keys.
    KeyFilter(QLineEdit* edit, Kind kind);

    State validate(QString& input, int& position) const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool admits(const QString& text) const;
    void show_refusal(const QString& hint) const;

    QLineEdit* edit_;
    Kind kind_;
};

// What a field of each kind says when it refuses a key.
QString key_refusal_hint(KeyFilter::Kind kind);

}  // namespace pw
