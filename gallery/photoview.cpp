#include "gallery/photoview.h"

#include "app/flavour.h"
#include "app/globelsettings.h"
#include "app/pictureloader.h"
#include "gallery/aviplayer.h"
#include "gallery/datafile.h"
#include "gallery/datafolder.h"
#include "gallery/photo.h"
#include "gallery/thumbnailicon.h"
#include "gallery/trash.h"
#include "gallery/wholefile.h"
#include "preview/previewwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace {

const QSize GridSize(148, 160);
const QSize IconSize(144, 144);

// A list narrower than the grid (the picture pane once its scroll bar shows)
// would cut thumbnails off at its edge: the grid and the icon box shrink to
// the room there is, so every thumbnail shows whole, scaled down.
class GridFitter : public QObject
{
public:
    explicit GridFitter(QListView *view)
        : QObject(view)
        , m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        const int room = m_view->viewport()->width();
        const int width = qBound(8, room, GridSize.width());
        if (m_view->gridSize().width() == width)
            return;
        m_view->setGridSize(QSize(width, GridSize.height()));
        m_view->setIconSize(QSize(width - (GridSize.width() - IconSize.width()), IconSize.height()));
    }

    QListView *m_view;
};

} // namespace

PhotoView::PhotoView(QWidget *parent)
    : QListView(parent)
{
    setMouseTracking(true);

    itemModel = new QStandardItemModel(this);
    setModel(itemModel);

    setViewMode(QListView::IconMode);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setGridSize(GridSize);
    setIconSize(IconSize);
    new GridFitter(this);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);

    openAction = new QAction(tr("Open"), this);
    saveAsAction = new QAction(tr("Save as"), this);
    saveAllAction = new QAction(tr("Save All"), this);
    copyAction = new QAction(tr("Copy"), this);
    deleteAction = new QAction(tr("Delete"), this);
    deleteAllAction = new QAction(tr("Delete All"), this);

    // A thumbnail made off the GUI thread shows as soon as it is there.
    connect(ThumbnailMaker::instance(), &ThumbnailMaker::finished, viewport(),
            QOverload<>::of(&QWidget::update));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(QPoint const &)),
            this, SLOT(ShowContextMenu(QPoint const &)));
}

PhotoView::~PhotoView()
{
    ending = true;
    saveData();
    qDeleteAll(photoList);
    photoList.clear();
}

QString PhotoView::dataDir()
{
    return DataFolder::path();
}

QString PhotoView::listFilePath() const
{
    return DataFolder::listFile(objectName());
}

bool PhotoView::isVideoList() const
{
    return objectName() == QLatin1String("VideolistView");
}

QString PhotoView::stillPath(const QString &fullPath)
{
    if (fullPath.right(4) == g_ext)
        return fullPath.left(fullPath.size() - 3) + "jpg";
    return fullPath;
}

QString PhotoView::thumbnailName(const QString &fileName)
{
    // A picture named like one of the program's files (a list, the journal)
    // must not have its thumbnail written over that file, nor deleted with it.
    return DataFolder::isOwnFile(fileName) ? fileName + ".jpg" : fileName;
}

QString PhotoView::thumbnailPath(const QString &fullPath)
{
    return dataDir() + "/" + thumbnailName(QFileInfo(stillPath(fullPath)).fileName());
}

bool PhotoView::appendIcon(Photo *photo)
{
    auto *item = new QStandardItem;
    // Read, or made off the GUI thread, only once the item is drawn.
    item->setIcon(thumbnailIcon(stillPath(photo->fullPath), thumbnailPath(photo->fullPath)));
    item->setText(QFileInfo(photo->fullPath).fileName());
    item->setToolTip(photo->fullPath);

    // Entry first, so the list is complete when the model announces the row.
    photoList.append(photo);
    itemModel->appendRow(item);

    listChanged();
    return true;
}

void PhotoView::new_file(const QString &fullPath)
{
    appendIcon(new Photo(fullPath));
}

void PhotoView::new_file(const QString &fullPath, const QImage &picture)
{
    // A thumbnail once made is kept as it is, even if the picture changes.
    const QString thumbnail = thumbnailPath(fullPath);
    if (!QFileInfo::exists(thumbnail))
        ThumbnailMaker::writeFromImage(picture, thumbnail);
    new_file(fullPath);
}

void PhotoView::listChanged()
{
    // Written at once, so a crash or power cut keeps what the user added or
    // removed. Whether each file still exists is left to the last write.
    if (!loading)
        writeList(false);
}

QByteArray PhotoView::listBytes(bool onlyExisting) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(photoList.size());
    for (Photo *photo : qAsConst(photoList)) {
        if (!onlyExisting || QFileInfo::exists(photo->fullPath))
            out << *photo;
    }
    return bytes;
}

bool PhotoView::warnCannotWrite(const QString &file, const QString &reason)
{
    qWarning().noquote() << "Cannot write file" << file + ":" << reason;
    if (warnedUnwritable)
        return false;
    warnedUnwritable = true;
    const QString text = tr("Cannot write file %1: %2.").arg(file, reason);
    if (ending) {
        // The last write of the run, never said before: nothing is left to
        // stall, and a box that does not wait would go with the window.
        QMessageBox::warning(nullptr, QString(), text, QMessageBox::Ok);
        return false;
    }
    // Does not wait: a timed series or an import goes on while it is up.
    auto *box = new QMessageBox(QMessageBox::Warning, QString(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return false;
}

bool PhotoView::keepDamagedFile()
{
    const QString damaged = DataFolder::damagedCopy(listFilePath());
    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        // Gone meanwhile: nothing left to keep.
        loadedDamaged = false;
        return true;
    }
    const QByteArray bytes = file.readAll();
    QString error;
    if (file.error() != QFile::NoError)
        error = file.errorString();
    else if (DataFile::replace(damaged, bytes, true, &error))
        error.clear();
    if (!error.isEmpty())
        return warnCannotWrite(damaged, error);
    loadedDamaged = false;
    return true;
}

bool PhotoView::writeList(bool onlyExisting)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QByteArray bytes = listBytes(onlyExisting);
    QGuiApplication::restoreOverrideCursor();
    if (bytes == savedBytes)
        return true;

    QDir().mkpath(dataDir());
    // Entries after the damage were dropped at loading; the damaged file
    // keeps them for whoever can mend it.
    if (loadedDamaged && !keepDamagedFile())
        return false;

    // The old file stays until the new one is complete, and a link under
    // the list's name is replaced, never written through.
    QString error;
    if (!DataFile::replace(listFilePath(), bytes, true, &error))
        return warnCannotWrite(listFilePath(), error);
    savedBytes = bytes;
    return true;
}

bool PhotoView::saveData()
{
    return writeList(true);
}

bool PhotoView::loadData()
{
    QDir().mkpath(dataDir());
    // Loading is a start: what failed in an earlier one may work now.
    ThumbnailMaker::instance()->retryFailed();

    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        savedBytes = listBytes(false);
        return true;
    }

    QDataStream in(&file);
    // Entries are read to the end of the file; the count may be stale.
    qint32 count = 0;
    in >> count;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    loading = true;
    // Reading stops at the first damage; a path that did not read whole
    // comes back empty and names no file.
    while (in.status() == QDataStream::Ok && !in.atEnd()) {
        auto *photo = new Photo;
        in >> *photo;
        if (QFileInfo::exists(photo->fullPath))
            appendIcon(photo);
        else
            delete photo;
    }
    loadedDamaged = in.status() != QDataStream::Ok;
    loading = false;
    savedBytes = listBytes(false);
    QGuiApplication::restoreOverrideCursor();
    return true;
}

void PhotoView::retranslateUi()
{
    openAction->setText(tr("Open"));
    saveAsAction->setText(tr("Save as"));
    copyAction->setText(tr("Copy"));
    deleteAction->setText(tr("Delete"));
    deleteAllAction->setText(tr("Delete All"));
    saveAllAction->setText(tr("Save All"));
}

bool PhotoView::is_selection() const
{
    return selectionModel()->hasSelection();
}

void PhotoView::remove_selected_items()
{
    if (!is_selection())
        return;

    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Remove Pictures"), tr("Do you really want to remove the selected photos?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return;

    const QModelIndexList selected = selectionModel()->selectedIndexes();
    QList<Photo *> removed;
    if (selected.size() == photoList.size()) {
        itemModel->clear();
        removed = photoList;
        photoList.clear();
    } else {
        QList<int> rows;
        for (const QModelIndex &index : selected)
            rows.append(index.row());
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        // Highest row first, so the rows still to go keep their numbers.
        for (int row : qAsConst(rows)) {
            removed.append(photoList.takeAt(row));
            itemModel->removeRow(row);
        }
    }
    QStringList paths;
    for (Photo *photo : qAsConst(removed))
        paths << photo->fullPath;
    qDeleteAll(removed);

    listChanged();
    emit entriesRemoved(paths);
}

void PhotoView::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    // The current entry opens, wherever the double click lands.
    const QModelIndex index = currentIndex();
    if (index.isValid())
        OpenItem(index);
}

void PhotoView::OpenItem(const QModelIndex &index)
{
    if (!index.isValid() || index.model() != model() || index.row() >= photoList.size())
        return;
    if (isVideoList()) {
        openVideo(index);
        return;
    }

    const QString key = photoList.at(index.row())->fullPath;
    if (PreviewWindow *open = previewMap.value(key)) {
        if (QWidget *active = QApplication::activeWindow())
            active->showMinimized();
        open->showMaximized();
        return;
    }
    auto *window = new PreviewWindow(nullptr, photoList, index.row(), previewMap);
    window->showNormal();
    previewMap.insert(key, window);
}

void PhotoView::mouseMoveEvent(QMouseEvent *event)
{
    // No rubber band and no drag: moves only report what is under the pointer.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit mouseInItem(index.data(Qt::ToolTipRole).toString());
    else
        emit mouseOutItem();
}

void PhotoView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        remove_selected_items();
        emit photoViewDeletePressed();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
    // The main window sees the key as well.
    event->ignore();
}

void PhotoView::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
}

void PhotoView::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit mouseOutItem();
}

void PhotoView::ShowContextMenu(const QPoint &pos)
{
    QMenu menu(this);
    if (currentIndex().isValid()) {
        menu.addAction(openAction);
        menu.addAction(saveAsAction);
        menu.addAction(saveAllAction);
        if (!isVideoList())
            menu.addAction(copyAction);
        menu.addAction(deleteAction);
        menu.addAction(deleteAllAction);
    }
    QAction *chosen = menu.exec(viewport()->mapToGlobal(pos));
    if (!chosen)
        return;

    // The entry under the click, which need not be the current one.
    const QModelIndex target = indexAt(pos);
    if (chosen == saveAllAction)
        saveAll();
    else if (chosen == deleteAllAction)
        deleteAll();
    else if (!target.isValid())
        return;
    else if (chosen == openAction)
        OpenItem(target);
    else if (chosen == saveAsAction)
        saveItemAs(target);
    else if (chosen == copyAction)
        copyItem(target);
    else if (chosen == deleteAction)
        deleteItem(target);
}

PhotoView::Desktop &PhotoView::desktop()
{
    static Desktop d{
        [](QWidget *parent, const QString &caption, const QString &dir, const QString &filter) {
            return QFileDialog::getSaveFileName(parent, caption, dir, filter);
        },
        [](QWidget *parent, const QString &caption, const QString &dir) {
            return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
        },
        [](const QUrl &url) { return QDesktopServices::openUrl(url); },
    };
    return d;
}

void PhotoView::openVideo(const QModelIndex &index)
{
    QString path = index.data(Qt::ToolTipRole).toString();
    path.chop(4);
    // Every double click gives a further player; each lives as long as the list.
    auto *player = new Player(this, path + g_ext);
    player->showNormal();
}

void PhotoView::copyItem(const QModelIndex &index)
{
    const QString path = index.data(Qt::ToolTipRole).toString();
    QString error;
    const QImage image = PictureLoader::load(path, &error);
    if (image.isNull()) {
        // The clipboard keeps what it held.
        QMessageBox::warning(this, tr("Copy"), tr("Cannot copy %1: %2").arg(path, error));
        return;
    }
    QApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}

void PhotoView::saveItemAs(const QModelIndex &index)
{
    const QString source = index.data(Qt::ToolTipRole).toString();
    const bool video = source.right(4) == g_ext;
    const QStandardPaths::StandardLocation start =
        !Flavour::Windows ? QStandardPaths::DocumentsLocation
                          : (video ? QStandardPaths::MoviesLocation : QStandardPaths::PicturesLocation);
    const QString filter = video ? QString("Movies (*%1)").arg(g_ext)
                                 : QString("*.jpg;;*.bmp;;*.png;;*.tif");
    const QString name = desktop().saveFileName(
        this, QString(), QStandardPaths::writableLocation(start), filter);
    if (name.isEmpty())
        return;
    // Saving a file onto itself leaves it as it is.
    if (WholeFile::sameFile(source, name))
        return;

    QString error;
    if (!QFileInfo::exists(source)) {
        error = tr("%1 does not exist.").arg(source);
    } else if (source.right(3) == name.right(3)) {
        if (!WholeFile::copy(source, name, &error)
            && std::rename(QFile::encodeName(source).constData(), QFile::encodeName(name).constData()) == 0)
            error.clear();
    } else {
        const QImage image = PictureLoader::load(source, &error);
        if (!image.isNull())
            WholeFile::saveImage(image, name, 90, &error);
    }
    if (!error.isEmpty())
        reportUnwritten(tr("Save as"), {tr("%1: %2").arg(name, error)});
}

void PhotoView::saveAll()
{
    qDebug().noquote() << "Photo dir = " + GlobelSettings::instance()->photoDir;
    const QString folder = desktop().existingDirectory(
        this, "Photo", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (folder.isEmpty())
        return;

    QStringList unwritten;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (Photo *photo : qAsConst(photoList)) {
        const QString destination = folder + "/" + QFileInfo(photo->fullPath).fileName();
        QString error;
        if (!QFileInfo::exists(photo->fullPath))
            error = tr("%1 does not exist.").arg(photo->fullPath);
        else if (WholeFile::sameFile(photo->fullPath, destination))
            continue; // already there
        else if (WholeFile::copy(photo->fullPath, destination, &error))
            continue;
        unwritten << tr("%1: %2").arg(destination, error);
    }
    QGuiApplication::restoreOverrideCursor();
    reportUnwritten(tr("Save All"), unwritten);

    desktop().openUrl(QUrl::fromLocalFile(folder));
}

void PhotoView::reportUnwritten(const QString &title, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    // A long list would outgrow the screen: the first few, then a count.
    const int shown = 10;
    QString text = tr("These files were not written:") + "\n\n" + lines.mid(0, shown).join("\n");
    if (lines.size() > shown)
        text += "\n" + tr("and %n more.", nullptr, lines.size() - shown);
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void PhotoView::removeFiles(const QStringList &fullPaths)
{
    // The file, the data-folder file named like it (a picture's thumbnail)
    // and, for a video, its still and the still's thumbnail.
    QStringList thumbnails;
    for (const QString &fullPath : fullPaths) {
        thumbnails << dataDir() + "/" + thumbnailName(QFileInfo(fullPath).fileName());
        if (stillPath(fullPath) != fullPath)
            thumbnails << thumbnailPath(fullPath);
    }
    // A thumbnail still being made would come back after its picture is
    // gone; the others are not waited for.
    ThumbnailMaker::instance()->discard(thumbnails);
    for (const QString &fullPath : fullPaths) {
        Trash::discard(fullPath);
        if (stillPath(fullPath) != fullPath)
            Trash::discard(stillPath(fullPath));
    }
    for (const QString &thumbnail : qAsConst(thumbnails))
        QFile::remove(thumbnail);
}

void PhotoView::deleteItem(const QModelIndex &index)
{
    const QString path = index.data(Qt::ToolTipRole).toString();
    const int row = index.row();
    Photo *photo = photoList.takeAt(row);
    itemModel->removeRow(row);
    delete photo;
    removeFiles({path});
    listChanged();
    emit entriesRemoved({path});
}

void PhotoView::deleteAll()
{
    itemModel->removeRows(0, itemModel->rowCount());
    QStringList paths;
    for (Photo *photo : qAsConst(photoList)) {
        paths << photo->fullPath;
        delete photo;
    }
    photoList.clear();
    removeFiles(paths);
    listChanged();
    emit entriesRemoved(paths);
}
