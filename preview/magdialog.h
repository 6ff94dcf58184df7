#pragma once

#include <QDialog>

class MeasureAbstract;
namespace Ui {
class MagnificationDlg;
}

// Calibration: the user types the true size of what the calibration line
// measured; the dialog shows the magnification that implies.
class MagDialog : public QDialog
{
    Q_OBJECT

public:
    MagDialog(QWidget *parent, MeasureAbstract *record, double measuredLength,
              float &magnificationOut, bool &useAsCaptureOut);
    ~MagDialog() override;

    Ui::MagnificationDlg *ui;

    // The true sizes the dialog takes, in the current unit.
    static constexpr double MinimumSize = 0.1;
    static constexpr double MaximumSize = 3000.0;

public slots:
    void doChangeValue(const QString &text);
    void OkClicked();

private:
    void setUI();

    MeasureAbstract *record;
    double measuredLength;
    float &magnificationOut;
    bool &useAsCaptureOut;
    // The adjusted magnification of the current text; not finite when the
    // text gives none (empty, zero, unparsable, or nothing was measured).
    double adjusted;
};
