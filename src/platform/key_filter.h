#pragma once

#include <QValidator>

namespace pw {

// Lets only some characters into an edit, however they come (typed, pasted, dropped): the numeric
// key filter (backspace, '-', '.', digits) for money and rate fields, or digits alone. A paste
// with any other character is refused whole. Texts set by code are not filtered.
class KeyFilter : public QValidator {
  public:
    enum class Kind { numeric, digits };
    KeyFilter(QObject* parent, Kind kind) : QValidator(parent), kind_(kind) {}

    State validate(QString& input, int& position) const override;

  private:
    bool admits(QChar c) const;

    Kind kind_;
};

}  // namespace pw
