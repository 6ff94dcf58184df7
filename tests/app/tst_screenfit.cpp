// The main window and the preview window on a small screen, and on the same
// screen at twice the scale (run a second time with QT_SCALE_FACTOR=2): both
// fit the available area, the status bar stays in sight and the preview's
// magnification field stays on its tool bar.

#include "tests/support/testmain.h"

#include "app/mainwindow.h"
#include "gallery/photo.h"
#include "preview/previewwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

QRect available(const QWidget &w)
{
    return (w.screen() ? w.screen() : QGuiApplication::primaryScreen())->availableGeometry();
}

// The widget lies wholly inside its window and is shown.
bool inSight(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QWidget *window = widget->window();
    const QRect r(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return QRect(QPoint(0, 0), window->size()).contains(r);
}

void keep(QWidget &w, const QString &name)
{
    w.grab().save(TestSupport::outputDir() + "/" + name + ".png");
}

} // namespace

class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qInfo("screen %dx%d available, device pixel ratio %g",
              QGuiApplication::primaryScreen()->availableGeometry().width(),
              QGuiApplication::primaryScreen()->availableGeometry().height(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void mainWindowFits()
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY2(available(w).contains(w.frameGeometry()),
                     qPrintable(QString("%1x%2").arg(w.frameGeometry().width()).arg(w.frameGeometry().height())));
        keep(w, "main-window");
        QWidget *live = w.findChild<QWidget *>("frameLabel");
        qInfo("window %dx%d, live view at %d,%d %dx%d, minimum hint %dx%d", w.width(), w.height(),
              live->mapTo(&w, QPoint()).x(), live->mapTo(&w, QPoint()).y(), live->width(), live->height(),
              w.minimumSizeHint().width(), w.minimumSizeHint().height());
        QVERIFY(inSight(w.statusBar()));
        QVERIFY(inSight(live));
    }

    void previewFits_data()
    {
        QTest::addColumn<int>("width"); // the user's resize, in per cent of the screen; 0: as opened
        QTest::newRow("as opened") << 0;
        QTest::newRow("narrowed to a third of the screen") << 33;
        QTest::newRow("widened again to the screen") << 100;
    }

    void previewFits()
    {
        QFETCH(int, width);
        QTemporaryDir dir;
        const QString file = dir.path() + "/a.png";
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(file));
        QList<Photo *> photos{new Photo(file)};
        QMap<QString, PreviewWindow *> map;
        auto *w = new PreviewWindow(nullptr, photos, 0, map);
        map.insert(file, w);
        w->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        keep(*w, QString("preview-%1").arg(width));
        if (width > 0) {
            const int full = available(*w).width() - (w->frameGeometry().width() - w->width());
            w->resize(full / 3, w->height());
            w->resize(full * width / 100, w->height());
        }
        QTRY_VERIFY2(available(*w).contains(w->frameGeometry()),
                     qPrintable(QString("%1x%2").arg(w->frameGeometry().width()).arg(w->frameGeometry().height())));
        QWidget *field = nullptr;
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (label->text() == "Magnification: ")
                field = label->buddy();
        }
        QToolBar *edit = nullptr;
        for (QToolBar *bar : w->findChildren<QToolBar *>()) {
            if (bar->windowTitle() == "Edit")
                edit = bar;
        }
        QVERIFY(field && edit);
        keep(*w, QString("preview-%1").arg(width));
        qInfo("window %dx%d, field at %d,%d, visible %d; bars %d + %d", w->width(), w->height(),
              field->mapTo(w, QPoint()).x(), field->mapTo(w, QPoint()).y(), field->isVisible(),
              w->findChildren<QToolBar *>().value(0)->sizeHint().width(), edit->sizeHint().width());
        QTRY_VERIFY(inSight(field));
        QVERIFY(edit->rect().contains(QRect(field->mapTo(edit, QPoint(0, 0)), field->size())));
        QVERIFY(inSight(w->statusBar()));
        delete w;
        qDeleteAll(photos);
    }
};

ZANTREL_TEST_MAIN(ScreenFitTest)
#include "tst_screenfit.moc"
