#pragma once

#include <QWidgetAction>

class QComboBox;
class QSpinBox;

// Pen style chooser shown at the top of a "Line Properties" menu.
class PenStyleAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenStyleAction(const char *slot, QWidget *parent);

    QComboBox *styleCombo;

signals:
    void PenStyleChanged(int index);

private slots:
    void penStyleComboChanged(int index);
};

// Pen width chooser (1..8) shown under the style chooser.
class PenWidthAction : public QWidgetAction
{
    Q_OBJECT

public:
    PenWidthAction(int width, const char *slot, QWidget *parent);

    QSpinBox *widthSpin;

signals:
    void PenWidthChanged(int width);

private slots:
    void penWidthSpinChanged(int width);
};
