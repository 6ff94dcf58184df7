// Who deletes an annotation: the scene while the item is in it, its command
// while it is undone; exactly once, and never while a command holds it.

#include "tests/support/testmain.h"

#include "preview/addcommand.h"
#include "tests/preview/scenefixture.h"

#include <QGraphicsRectItem>

using namespace SceneFixture;

namespace {

// An item that records its own destruction.
class Tracked : public QGraphicsRectItem
{
public:
    static QHash<int, int> deaths;
    explicit Tracked(int id)
        : QGraphicsRectItem(0, 0, 10, 10)
        , id(id)
    {
    }
    ~Tracked() override { ++deaths[id]; }
    const int id;
};
QHash<int, int> Tracked::deaths;

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void ownership_data();
    void ownership();
    void undoRedoSameItemSamePlace();
};

void TestUndo::ownership_data()
{
    // p push a new item, u undo, r redo, c clear the stack,
    // S destroy the scene, K destroy the stack.
    QTest::addColumn<QString>("script");
    QTest::newRow("undo, redo") << "pppuurr";
    QTest::newRow("push after undo") << "pppuup";
    QTest::newRow("clear with some undone") << "pppuc";
    QTest::newRow("clear with all undone") << "ppuuc";
    QTest::newRow("window order: stack, then scene") << "pppuKS";
    QTest::newRow("scene first, stack alive") << "pppuSK";
    QTest::newRow("mixed") << "ppupuprrcpuS";
}

void TestUndo::ownership()
{
    QFETCH(QString, script);
    Tracked::deaths.clear();
    auto *w = new Window;
    QPointer<QUndoStack> stack = w->stack;
    QPointer<DiagramScene> scene = w->scene;
    QHash<int, Tracked *> made;

    auto check = [&](QChar op) {
        for (auto it = Tracked::deaths.cbegin(); it != Tracked::deaths.cend(); ++it)
            QVERIFY2(it.value() <= 1, qPrintable(QString("item %1 deleted twice after %2").arg(it.key()).arg(op)));
        QSet<int> held;
        for (int i = 0; stack && i < stack->count(); ++i) {
            auto *command = static_cast<const AddCommand *>(stack->command(i));
            auto *item = static_cast<Tracked *>(command->item());
            held << item->id;
            QVERIFY2(!Tracked::deaths.value(item->id), qPrintable(QString("held item %1 deleted").arg(item->id)));
            const bool done = i < stack->index();
            QCOMPARE(item->scene() != nullptr, done);
        }
        // An item no command holds lives only in the scene; a dead one is
        // forgotten (its address may come back for a new item).
        for (auto it = made.begin(); it != made.end();) {
            if (Tracked::deaths.value(it.key())) {
                it = made.erase(it);
                continue;
            }
            if (!held.contains(it.key()))
                QVERIFY2(scene && scene->items().contains(it.value()),
                         qPrintable(QString("item %1 lost: in no scene and held by nothing").arg(it.key())));
            ++it;
        }
    };

    int next = 0;
    for (QChar op : script) {
        switch (op.toLatin1()) {
        case 'p': {
            auto *item = new Tracked(next);
            made.insert(next++, item);
            scene->addItem(item);
            scene->pushItem(item);
            break;
        }
        case 'u': stack->undo(); break;
        case 'r': stack->redo(); break;
        case 'c': stack->clear(); break;
        case 'S': delete scene.data(); break;
        case 'K': delete stack.data(); break;
        }
        check(op);
        if (QTest::currentTestFailed())
            return;
    }
    delete w;
    for (int id = 0; id < next; ++id)
        QCOMPARE(Tracked::deaths.value(id), 1);
}

// Redo puts the very same object back where it was when pushed; the push
// clears the selection and the command carries no text.
void TestUndo::undoRedoSameItemSamePlace()
{
    Window w;
    auto *item = new Tracked(0);
    item->setFlag(QGraphicsItem::ItemIsSelectable);
    item->setPos(30, 40);
    w.scene->addItem(item);
    item->setSelected(true);
    w.scene->pushItem(item);
    QVERIFY(w.scene->selectedItems().isEmpty());
    QCOMPARE(w.stack->undoText(), QString());
    QCOMPARE(w.stack->command(0)->text(), QString());

    w.stack->undo();
    QVERIFY(!item->scene());
    item->setPos(300, 300);
    w.stack->redo();
    QCOMPARE(item->scene(), w.scene);
    QCOMPARE(item->pos(), QPointF(30, 40));
}

ZANTREL_TEST_MAIN(TestUndo)
#include "tst_undo.moc"
