#include "app/mainwindow.h"

#include "app/flavour.h"

#include <QIcon>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName("MainWindow");
    setWindowTitle(Flavour::AppName);
    setWindowIcon(QIcon(":/new/res/microscope.png"));
    resize(844, 545);
}

MainWindow::~MainWindow() = default;

void MainWindow::setLanguage(bool loaded, QTranslator *translator)
{
    m_translationLoaded = loaded;
    m_translator = translator;
}
