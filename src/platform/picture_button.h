#pragma once

#include <QAbstractButton>

namespace pw {

// A picture that sends its command when tapped: the main screen's five buttons.
class PictureButton : public QAbstractButton {
    Q_OBJECT

  public:
    PictureButton(QWidget* parent, int id, const QString& artwork, const QRect& geometry);
    int id() const { return id_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int id_;
    QString artwork_;
};

}  // namespace pw
