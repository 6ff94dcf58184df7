#include "gallery/photoview.h"

#include "app/globelsettings.h"
#include "gallery/photo.h"
#include "gallery/thumbnailicon.h"
#include "preview/previewwindow.h"

#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <algorithm>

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
    setGridSize(QSize(148, 160));
    setIconSize(QSize(144, 144));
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

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, SIGNAL(customContextMenuRequested(QPoint const &)),
            this, SLOT(ShowContextMenu(QPoint const &)));
}

PhotoView::~PhotoView()
{
    saveData();
    qDeleteAll(photoList);
    photoList.clear();
}

QString PhotoView::dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}

QString PhotoView::listFilePath() const
{
    return dataDir() + "/" + objectName() + ".db";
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

QString PhotoView::thumbnailPath(const QString &fullPath)
{
    return dataDir() + "/" + QFileInfo(stillPath(fullPath)).fileName();
}

void PhotoView::makeThumbnail(const QString &picture, const QString &thumbnail)
{
    QImage image;
    if (!image.load(picture))
        return;
    // A thumbnail is never remade, so a half-written one would stay broken:
    // it is written whole or not at all.
    QSaveFile file(thumbnail);
    const QByteArray format = QFileInfo(thumbnail).suffix().toLower().toLatin1();
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (image.scaledToWidth(144, Qt::FastTransformation).save(&file, format.constData()) && file.flush())
        file.commit();
}

bool PhotoView::appendIcon(Photo *photo)
{
    const QString thumbnail = thumbnailPath(photo->fullPath);
    // A thumbnail once made is kept as it is, even if the picture changes.
    bool haveThumbnail = QFileInfo::exists(thumbnail);
    if (!haveThumbnail) {
        makeThumbnail(stillPath(photo->fullPath), thumbnail);
        haveThumbnail = QFileInfo::exists(thumbnail);
    }

    auto *item = new QStandardItem;
    if (haveThumbnail)
        item->setIcon(lazyFileIcon(thumbnail));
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

void PhotoView::listChanged()
{
    // Written at once, so a crash or power cut keeps what the user added or removed.
    if (!loading)
        saveData();
}

bool PhotoView::saveData()
{
    QDir().mkpath(dataDir());

    // The old file stays until the new one is complete.
    QSaveFile file(listFilePath());
    auto warn = [this, &file] {
        QMessageBox::warning(this, QString(),
                             tr("Cannot write file %1: %2.").arg(file.fileName(), file.errorString()),
                             QMessageBox::Ok);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return warn();

    QDataStream out(&file);
    out << qint32(photoList.size());

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (Photo *photo : qAsConst(photoList)) {
        if (QFileInfo::exists(photo->fullPath))
            out << *photo;
    }
    QGuiApplication::restoreOverrideCursor();

    // commit() alone misses a short write while flushing its buffer: flush
    // first. Without a commit the unfinished file is removed.
    if (out.status() != QDataStream::Ok || !file.flush() || !file.commit())
        return warn();
    return true;
}

bool PhotoView::loadData()
{
    QDir().mkpath(dataDir());

    QFile file(listFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return true;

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
    loading = false;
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
    qDeleteAll(removed);

    listChanged();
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
    if (isVideoList())
        return;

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
    Q_UNUSED(pos)
}
