/*
 * Declares the live-view label and MouseData, the report it sends when a mouse button is released.
 */
#pragma once

#include <QLabel>
#include <QMetaType>
#include <QPoint>
#include <QRect>

// What the live view reports about the box drawn over it.
struct MouseData
{
    // Given in label coordinates; width or height is negative after a drag to the left or upward.
    QRect selectionBox;
    // True only in the report sent for that release.
    bool leftButtonRelease = false;
    bool rightButtonRelease = false;
};
// Lets MouseData be stored in a QVariant.
Q_DECLARE_METATYPE(MouseData)

class FrameLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FrameLabel(QWidget *parent = nullptr);

    void enterFullScreen();
    void exitFullScreen();

    bool crossing() const { return m_crossing; }
    void setCrossing(bool on) { m_crossing = on; }

signals:
    void newMouseData(MouseData mouseData);
    void onMouseMoveEvent();
    void onMouseDoubleClickE();
    void onExitFullScreen();

protected:
    void mousePressEvent(QMouseEvent *ev) override;
    void mouseReleaseEvent(QMouseEvent *ev) override;
    void mouseDoubleClickEvent(QMouseEvent *ev) override;
    void mouseMoveEvent(QMouseEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;
    void paintEvent(QPaintEvent *ev) override;

private:
    MouseData m_mouseData;
    QPoint m_startPoint;
    QRect m_box;
    // Set only between a left press and its release or cancel.
    bool m_drawing = false;
    bool m_crossing = false;
};
