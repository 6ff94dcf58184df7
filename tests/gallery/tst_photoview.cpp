// The gallery list as the user handles it: keys, removal, hover, texts.

#include "tests/support/testmain.h"

#include "gallery/photo.h"
#include "gallery/photoview.h"
#include "tests/gallery/galleryfixture.h"

#include <QAction>
#include <QScrollBar>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

using namespace GalleryFixture;

namespace {

// Parent widget that records every key press reaching it, so a test can tell whether PhotoView
// passed a key up to its parent or kept it.
class KeyRecorder : public QWidget
{
public:
    // Key codes in the order they arrived; it stays empty when the child view accepts every key.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Translator that answers only for the "PhotoView" context and puts "~" in front of each source
// text, so a test can see which strings were set through that context.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means this translator has no entry, so texts from other contexts keep
        // their source wording.
        if (QByteArray(context) != "PhotoView")
            return QString();
        // For example, the source "Copy" becomes "~Copy".
        return QString("~") + QString::fromUtf8(source);
    }
    // A QTranslator with no loaded file reports itself empty; this override makes it count as one
    // that has translations once installed.
    bool isEmpty() const override { return false; }
};

} // namespace

// Drives PhotoView as a user would: removal by Delete or Backspace with a confirmation box, key
// forwarding, hover signals, thumbnail scaling and retranslated action texts.
class TestPhotoView : public QObject
{
    Q_OBJECT

private:
    // Temporary folder for the test pictures; it is removed together with the test object.
    QTemporaryDir m_files;
    // Paths of the five pictures written in initTestCase, in row order with p1.jpg first, so row n
    // of a fresh list is m_paths[n].
    QStringList m_paths;

    // A list of five pictures, p1.jpg ... p5.jpg.
    std::unique_ptr<PhotoView> fiveEntries(QWidget *parent = nullptr)
    {
        // The object name is set before loadData, and the reread view in deleteKeyRemovesSelection
        // does the same, so both views load in the same way.
        std::unique_ptr<PhotoView> v(new PhotoView(parent));
        v->setObjectName("PhotolistView");
        // init has emptied the data folder before every test, so the list starts empty and the
        // five new_file calls give rows 0 to 4 in m_paths order.
        v->loadData();
        for (const QString &p : m_paths)
            v->new_file(p);
        return v;
    }

    // Adds each row to the selection without clearing the others, so the order of rows makes no
    // difference; the {3, 1} Backspace row relies on this.
    void select(PhotoView &v, const QList<int> &rows)
    {
        for (int row : rows)
            v.selectionModel()->select(v.model()->index(row, 0), QItemSelectionModel::Select);
    }

private slots:
    // Writes p1.jpg to p5.jpg once for the whole run; removal only takes entries off the list, and
    // the files must still exist afterwards.
    void initTestCase()
    {
        for (int i = 1; i <= 5; ++i) {
            m_paths << m_files.path() + QString("/p%1.jpg").arg(i);
            writePicture(m_paths.last());
        }
    }

    // Runs before every test and every data row; it deletes PhotoView's data folder, so no saved
    // list carries over from an earlier case.
    void init() { QDir(PhotoView::dataDir()).removeRecursively(); }

    // Each row gives the key pressed, the rows selected, the button the confirmation box answers
    // with, and the rows expected to remain. Any "No" answer keeps all five.
    void deleteKeyRemovesSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("left");

        const QList<int> all{0, 1, 2, 3, 4};
        QTest::newRow("second and fourth, yes") << int(Qt::Key_Delete) << QList<int>{1, 3}
                                                << int(QMessageBox::Yes) << QList<int>{0, 2, 4};
        QTest::newRow("fourth and second by backspace, yes")
            << int(Qt::Key_Backspace) << QList<int>{3, 1} << int(QMessageBox::Yes)
            << QList<int>{0, 2, 4};
        QTest::newRow("first and last, yes") << int(Qt::Key_Delete) << QList<int>{0, 4}
                                             << int(QMessageBox::Yes) << QList<int>{1, 2, 3};
        QTest::newRow("second and fourth, no") << int(Qt::Key_Delete) << QList<int>{1, 3}
                                               << int(QMessageBox::No) << all;
        QTest::newRow("all, yes") << int(Qt::Key_Delete) << all << int(QMessageBox::Yes)
                                  << QList<int>{};
        QTest::newRow("all, no") << int(Qt::Key_Backspace) << all << int(QMessageBox::No) << all;
    }

    void deleteKeyRemovesSelection()
    {
        QFETCH(int, key);
        QFETCH(QList<int>, rows);
        QFETCH(int, answer);
        QFETCH(QList<int>, left);

        auto v = fiveEntries();
        select(*v, rows);
        QVERIFY(v->is_selection());
        QSignalSpy pressed(v.get(), &PhotoView::photoViewDeletePressed);
        // BoxAnswerer answers the box with this row's button and records each box's title, text,
        // icon, buttons and default button for the checks below.
        BoxAnswerer boxes{QMessageBox::StandardButton(answer)};
        QTest::keyClick(v.get(), Qt::Key(key));

        // One box per key press, however many rows are selected.
        QCOMPARE(boxes.titles, QStringList{"Remove Pictures"});
        QCOMPARE(boxes.texts, QStringList{"Do you really want to remove the selected photos?"});
        QCOMPARE(boxes.icons.first(), QMessageBox::Question);
        QCOMPARE(boxes.buttons.first(), QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(boxes.defaults.first(), QMessageBox::Yes);
        // The signal fires once per press, whether the user then confirms or not.
        QCOMPARE(pressed.count(), 1);

        QStringList expected;
        for (int row : left)
            expected << m_paths[row];
        // The view's own list and its model rows must both keep the original order minus the
        // removed rows.
        QCOMPARE(entryPaths(*v), expected);
        QCOMPARE(rowPaths(*v), expected);
        // Each row shows only the file name. For example, after rows 1 and 3 go, row 1 shows
        // p3.jpg.
        for (int row = 0; row < v->model()->rowCount(); ++row)
            QCOMPARE(v->model()->index(row, 0).data().toString(), QFileInfo(expected[row]).fileName());

        // No file is touched; the list file follows the list.
        for (const QString &p : m_paths)
            QVERIFY(QFile::exists(p));
        // The first view is destroyed before the second one is built, so the second reads only
        // what the first left on disk.
        v.reset();
        PhotoView reread;
        reread.setObjectName("PhotolistView");
        reread.loadData();
        QCOMPARE(entryPaths(reread), expected);
    }

    void deleteKeyWithoutSelection_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("backspace") << int(Qt::Key_Backspace);
        QTest::newRow("delete") << int(Qt::Key_Delete);
    }

    // With nothing selected, the delete keys still emit the signal, but no box appears, no entry
    // is removed and the parent never receives the key.
    void deleteKeyWithoutSelection()
    {
        QFETCH(int, key);
        KeyRecorder parent;
        auto v = fiveEntries(&parent);
        QSignalSpy pressed(v.get(), &PhotoView::photoViewDeletePressed);
        BoxAnswerer boxes(QMessageBox::Yes);
        QTest::keyClick(v.get(), Qt::Key(key));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(v->photos().size(), 5);
        // Handled here: the main window does not see it.
        QVERIFY(parent.keys.isEmpty());
    }

    // Navigation keys, unlike the delete keys, move the current item and then also reach the
    // parent.
    void otherKeysAlsoReachTheParent()
    {
        KeyRecorder parent;
        auto v = fiveEntries(&parent);
        parent.resize(400, 400);
        v->resize(400, 400);
        // The parent is shown and exposed before keys are sent, so the view has a layout for the
        // keys to move through.
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        v->setCurrentIndex(v->model()->index(0, 0));

        QTest::keyClick(v.get(), Qt::Key_Right);
        // Right moves from row 0 to row 1, so the items are laid out side by side.
        QCOMPARE(v->currentIndex().row(), 1);
        QTest::keyClick(v.get(), Qt::Key_End);
        // End jumps to the last of the five rows, index 4.
        QCOMPARE(v->currentIndex().row(), 4);
        QCOMPARE(parent.keys, (QList<int>{Qt::Key_Right, Qt::Key_End}));
    }

    void hover()
    {
        auto v = fiveEntries();
        v->resize(600, 400);
        v->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));

        QStringList seen;
        connect(v.get(), &PhotoView::mouseInItem, this, [&](const QString &p) { seen << p; });
        connect(v.get(), &PhotoView::mouseOutItem, this, [&] { seen << "out"; });

        // Sends a plain move with no button held to the viewport, which is where the view receives
        // its mouse events.
        auto move = [&](QPoint pos) {
            QMouseEvent e(QEvent::MouseMove, pos, v->viewport()->mapToGlobal(pos), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(v->viewport(), &e);
        };
        const QRect first = v->visualRect(v->model()->index(0, 0));
        const QRect second = v->visualRect(v->model()->index(1, 0));
        // The two item rects must not overlap, so a move from one to the other is a change of
        // item.
        QVERIFY(first.isValid() && second.isValid() && !first.intersects(second));

        // A second move one pixel further inside the same item reports the same path again, so
        // mouseInItem fires on every move over an item, not only on entering it.
        move(first.center());
        move(first.center() + QPoint(1, 1));
        move(second.center());
        // The bottom-right corner of the viewport lies on no item, which gives the first "out";
        // the Leave event gives the second.
        move(QPoint(v->viewport()->width() - 2, v->viewport()->height() - 2));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(v.get(), &leave);

        QCOMPARE(seen, (QStringList{m_paths[0], m_paths[0], m_paths[1], "out", "out"}));
        // Moving is only looking: it selects nothing.
        QVERIFY(!v->is_selection());

        // Nor does dragging with the button held: no rubber band, no drag.
        QTest::mousePress(v->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        QMouseEvent drag(QEvent::MouseMove, second.center(), v->viewport()->mapToGlobal(second.center()),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->viewport(), &drag);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        const QModelIndexList selected = v->selectionModel()->selectedIndexes();
        // Only the pressed item, row 0, ends up selected.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().row(), 0);
    }

    // Widths of 154, 100 and 320 pixels give a single column with a scroll bar, a view narrower
    // than a 144-pixel thumbnail, and two columns.
    void thumbnailsShownWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("picture pane with a scroll bar") << 154;
        QTest::newRow("narrower than a thumbnail") << 100;
        QTest::newRow("two columns") << 320;
    }

    // Landscape and portrait pictures must show whole, scaled down to the
    // space there is, however wide the list is.
    void thumbnailsShownWhole()
    {
        QFETCH(int, width);
        const QColor landscapeColour(220, 30, 30), portraitColour(30, 200, 30);
        QStringList paths;
        // Eight pictures alternate: even rows are red landscapes of 288 x 200, odd rows green
        // portraits of 200 x 288, so a row's colour tells which shape should appear there.
        for (int i = 0; i < 8; ++i) {
            const bool landscape = i % 2 == 0;
            paths << m_files.path() + QString("/shape%1.jpg").arg(i);
            writePicture(paths.last(), landscape ? QSize(288, 200) : QSize(200, 288),
                         landscape ? landscapeColour : portraitColour);
        }
        PhotoView v;
        v.setObjectName("PhotolistView");
        v.loadData();
        for (const QString &p : paths)
            v.new_file(p);
        // Eight items in a view 420 pixels high are more than fit, so a vertical scroll bar is
        // expected and is waited for below.
        v.resize(width, 420);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        showAllIcons(v);
        QTRY_VERIFY(v.verticalScrollBar()->isVisible());
        const QImage shot = v.grab().toImage();
        // The screenshot is kept for a person to look at. Its name carries the width, for example
        // gallery-thumbnails-154px.png.
        shot.save(TestSupport::outputDir() + QString("/gallery-thumbnails-%1px.png").arg(width));

        // The viewport is grabbed rather than the whole view, so pixel coordinates match
        // visualRect, which is given in viewport coordinates.
        const QImage seen = v.viewport()->grab().toImage();
        const QRect viewport = v.viewport()->rect();
        int checked = 0;
        for (int row = 0; row < paths.size(); ++row) {
            const QRect item = v.visualRect(v.model()->index(row, 0));
            // Rows whose top lies above the view, or whose first 150 pixels would pass its bottom,
            // are skipped because they are only partly visible.
            if (item.top() < 0 || item.top() + 150 > viewport.bottom())
                continue; // not fully scrolled into view
            const bool landscape = row % 2 == 0;
            const QColor want = landscape ? landscapeColour : portraitColour;
            // Box of the picture's pixels in the item's band of the view.
            QRect box;
            for (int y = item.top(); y <= qMin(item.bottom(), viewport.bottom()); ++y) {
                for (int x = qMax(item.left(), 0); x <= qMin(item.right(), viewport.right()); ++x) {
                    const QColor c = seen.pixelColor(x, y);
                    // A margin of 40 per channel allows for JPEG compression and scaling blur
                    // around the pure colours.
                    if (qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
                        && qAbs(c.blue() - want.blue()) < 40)
                        box |= QRect(x, y, 1, 1);
                }
            }
            // An empty box gives aspect 0, which then fails the check below.
            const double aspect = box.isEmpty() ? 0 : double(box.width()) / box.height();
            // Landscape gives 1.44 and portrait about 0.694, and the shown box must match within
            // 0.04.
            const double expected = landscape ? 288.0 / 200 : 200.0 / 288;
            QVERIFY2(qAbs(aspect - expected) < 0.04,
                     qPrintable(QString("row %1: %2 x %3 shown, view %4 wide")
                                    .arg(row).arg(box.width()).arg(box.height()).arg(viewport.width())));
            // Scaled down only as far as the view needs.
            const int room = qMin(144, viewport.width() - 4);
            QVERIFY2(qMax(box.width(), box.height()) >= room - 6,
                     qPrintable(QString("row %1: %2 x %3 in %4").arg(row).arg(box.width()).arg(box.height()).arg(room)));
            ++checked;
        }
        // At least two rows must have been checked, so a layout that shows no item whole cannot
        // pass.
        QVERIFY(checked >= 2);
    }

    void retranslateUi()
    {
        auto v = fiveEntries();
        MarkingTranslator translator;
        // The translator is installed only around retranslateUi and removed right after, so the
        // marked texts must have been set during that call.
        QCoreApplication::installTranslator(&translator);
        v->retranslateUi();
        QCoreApplication::removeTranslator(&translator);

        QStringList texts;
        // All QAction children are gathered and sorted, so the check does not depend on the order
        // in which they were created.
        for (QAction *a : v->findChildren<QAction *>())
            texts << a->text();
        texts.sort();
        // All six action texts carry the mark, so each one is looked up in the "PhotoView"
        // context.
        QCOMPARE(texts, (QStringList{"~Copy", "~Delete", "~Delete All", "~Open", "~Save All",
                                     "~Save as"}));
    }
};

ZANTREL_TEST_MAIN(TestPhotoView)
#include "tst_photoview.moc"
