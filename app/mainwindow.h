#pragma once

#include <QMainWindow>

class QTranslator;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void setLanguage(bool loaded, QTranslator *translator);

private:
    QTranslator *m_translator = nullptr;
    bool m_translationLoaded = false;
};
