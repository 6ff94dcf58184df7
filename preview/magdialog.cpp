#include "preview/magdialog.h"

#include "app/flavour.h"
#include "preview/measureabstract.h"
#include "ui_magnificationdlg.h"

#include <QDoubleValidator>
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
    ui->AdjustEdit->setValidator(new QDoubleValidator(0.1, 3000.0, 2, this));
    connect(ui->AdjustEdit, SIGNAL(textChanged(const QString &)), this, SLOT(doChangeValue(const QString &)));
    connect(ui->okButton, SIGNAL(clicked()), this, SLOT(OkClicked()));
}

void MagDialog::doChangeValue(const QString &text)
{
    const double a = text.toDouble();
    const double c = measuredLength / a;
    // A picture without a magnification is measured at 30 times its pixels
    // per metre; the Windows build counts that factor in full, the other
    // build in half.
    const bool none = record->magnification < 1.0;
    const double factor = !none ? record->magnification : Flavour::Windows ? 30.0 : 30.0 * 0.5;
    adjusted = c * factor;
    // No true size, or nothing measured: no magnification to offer.
    if (!(a > 0.0) || !(measuredLength > 0.0) || !std::isfinite(adjusted))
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
    if (Flavour::Windows && record->magnification < 1.0)
        record->magnification = 30.0;
    magnificationOut = ui->MagEdit->text().toFloat();
    useAsCaptureOut = ui->useMag->isChecked();
    accept();
}
