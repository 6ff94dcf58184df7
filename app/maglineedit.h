#pragma once

#include <QLineEdit>

// The tool bar's magnification field: tells the window when it is pressed
// into and when it is left.
class MagLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit MagLineEdit(QWidget *parent = nullptr);

signals:
    void focussed(bool hasFocus);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
