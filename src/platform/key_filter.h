#pragma once

#include <QObject>

namespace pw {

// Lets only some typed characters through to an edit: the numeric key filter (backspace, '-',
// '.', digits) for money and rate fields, or digits alone. Texts set by code are not filtered.
class KeyFilter : public QObject {
  public:
    enum class Kind { numeric, digits };
    KeyFilter(QObject* parent, Kind kind) : QObject(parent), kind_(kind) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Kind kind_;
};

}  // namespace pw
