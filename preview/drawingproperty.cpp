/*
 * Gives each annotation family a red, 2-unit, round-capped solid pen and blue text, and limits pen
 * styles to Qt's numbered line styles.
 */
#include "preview/drawingproperty.h"

DrawingProperty::DrawingProperty()
    : pen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
    , textColor(Qt::blue)
    , font()
    , unit(0)
{
}

void DrawingProperty::setPenStyle(int style)
{
    if (style >= Qt::NoPen && style <= Qt::DashDotDotLine)
        pen.setStyle(Qt::PenStyle(style));
}
