#include "app/maglineedit.h"

MagLineEdit::MagLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MagLineEdit::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
    emit focussed(true);
}

// Focus gained by keyboard says nothing; only a press does.
void MagLineEdit::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
}

void MagLineEdit::focusOutEvent(QFocusEvent *e)
{
    QLineEdit::focusOutEvent(e);
    emit focussed(false);
}
