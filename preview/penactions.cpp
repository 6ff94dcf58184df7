/*
 * Wraps a pen style combo box and a pen width spin box as menu actions. Each one re-emits its
 * widget's change as its own signal, which the constructor connects to the named slot of parent
 * when both are given. The actions are built without a QObject parent, so whoever adds them to a
 * menu must give them an owner.
 */
#include "preview/penactions.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>

PenStyleAction::PenStyleAction(const char *slot, QWidget *parent)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    styleCombo = new QComboBox;
    // The entries are in the order of the Qt::PenStyle values 1 to 5 (SolidLine to
    // DashDotDotLine), so the emitted index is the style minus one.
    styleCombo->addItem(QIcon(":/images/solid_style_pen.png"), tr("Solid line"));
    styleCombo->addItem(QIcon(":/images/dash_style_pen.png"), tr("Dash line"));
    styleCombo->addItem(QIcon(":/images/dot_style_pen.png"), tr("Dot line"));
    styleCombo->addItem(QIcon(":/images/dash_dot_style_pen.png"), tr("Dash dot line"));
    styleCombo->addItem(QIcon(":/images/dash_dot_dot_style_pen.png"), tr("Dash dot dot line"));
    styleCombo->setCurrentIndex(0);
    connect(styleCombo, SIGNAL(currentIndexChanged(int)), this, SLOT(penStyleComboChanged(int)));
    if (parent && slot)
        connect(this, SIGNAL(PenStyleChanged(int)), parent, slot);
    layout->addWidget(styleCombo);
    setDefaultWidget(widget);
}

void PenStyleAction::penStyleComboChanged(int index)
{
    emit PenStyleChanged(index);
}

PenWidthAction::PenWidthAction(int width, const char *slot, QWidget *parent)
    : QWidgetAction(nullptr)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    widthSpin = new QSpinBox;
    // QSpinBox clamps the starting width into 1 to 8, so a pen width of 0 shows as 1; setValue
    // runs before the connection below, so this starting value emits nothing.
    widthSpin->setRange(1, 8);
    widthSpin->setValue(width);
    widthSpin->setFixedWidth(32);
    layout->addWidget(widthSpin);
    layout->addWidget(new QLabel(tr("Line Width")));
    connect(widthSpin, SIGNAL(valueChanged(int)), this, SLOT(penWidthSpinChanged(int)));
    if (parent && slot)
        connect(this, SIGNAL(PenWidthChanged(int)), parent, slot);
    setDefaultWidget(widget);
}

void PenWidthAction::penWidthSpinChanged(int width)
{
    emit PenWidthChanged(width);
}
