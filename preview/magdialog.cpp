#include "preview/magdialog.h"

#include "preview/measureabstract.h"
#include "ui_magnificationdlg.h"

#include <cmath>
#include <limits>

MagDialog::MagDialog(QWidget *parent, MeasureAbstract *record, double measuredLength,
                     float &magnificationOut, bool &useAsCaptureOut)
    : QDialog(parent)
    , ui(new Ui::MagnificationDlg)
    , record(record)
    , measuredLength(measuredLength)
    , magnificationOut(magnificationOut)
    , useAsCaptureOut(useAsCaptureOut)
    , adjusted(std::numeric_limits<double>::quiet_NaN())
{
    ui->setupUi(this);
    setUI();
}

MagDialog::~MagDialog()
{
    delete ui;
}

void MagDialog::setUI()
{
    ui->UnitLabel->setText(tr("Unit:") + "(" + record->unitName() + ")");
    const float magnification = float(record->magnification);
    ui->MagEdit->setText(magnification < 1.0f ? tr("None") : QString::number(magnification, 'f', 2));
    // No validator: one that follows the desktop's language drops a typed
    // decimal point and so turns 0.5 into 05. The text is read with a
    // decimal point in every language, as the main window's field reads it;
    // anything else offers no magnification.
    connect(ui->AdjustEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doChangeValue(const QString &)));
    connect(ui->okButton, SIGNAL(clicked()), this, SLOT(OkClicked()));
}

void MagDialog::doChangeValue(const QString &text)
{
    bool parsed = false;
    const double a = text.toDouble(&parsed);
    const double c = measuredLength / a;
    // The magnification at which the line measures the typed size: the
    // record's own, or for a picture without one the factor its pixels per
    // metre are measured with (30 times the stored value) over the base.
    const bool none = record->magnification < 1.0;
    const double factor = !none ? record->magnification : record->effectivePixelsPerMetre() / record->base();
    adjusted = c * factor;
    // No true size, or nothing measured: no magnification to offer.
    if (!parsed || !(a >= MinimumSize && a <= MaximumSize) || !(measuredLength > 0.0) || !std::isfinite(adjusted))
        adjusted = std::numeric_limits<double>::quiet_NaN();

    ui->MagEdit->setText(!(adjusted >= 1.0) ? tr("None") : QString::number(adjusted, 'f', 2));
}

void MagDialog::OkClicked()
{
    if (!std::isfinite(adjusted)) {
        // Nothing valid was typed: OK changes nothing.
        done(QDialog::Rejected);
        return;
    }
    // The full value, not the two decimals shown: the calibration line must
    // then read what was typed.
    magnificationOut = adjusted >= 1.0 ? float(adjusted) : 0.0f;
    useAsCaptureOut = ui->useMag->isChecked();
    accept();
}
