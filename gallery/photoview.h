#pragma once

#include <QList>
#include <QListView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class Photo;
class PreviewWindow;
class QAction;
class QImage;
class QStandardItemModel;
class QUrl;

// Thumbnail list of the picture gallery ("PhotolistView") or the video
// gallery ("VideolistView"); the object name also names its .db file.
class PhotoView : public QListView
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);
    ~PhotoView() override;

    bool appendIcon(Photo *photo);
    void new_file(const QString &fullPath);
    // A new photo whose picture is still in memory: its thumbnail is scaled
    // from it instead of reading the file back.
    void new_file(const QString &fullPath, const QImage &picture);

    bool loadData();
    bool saveData();

    void retranslateUi();

    // Opens an entry: a picture in its preview window (the one already open
    // on it, or a new one).
    void OpenItem(const QModelIndex &index);

    bool is_selection() const;
    void remove_selected_items();

    // Entry i belongs to row i of the model.
    const QList<Photo *> &photos() const { return photoList; }
    bool isVideoList() const;

    // Folder of the .db files and the thumbnails.
    static QString dataDir();
    QString listFilePath() const;
    // The picture shown for an entry at fullPath: a video's still, beside it.
    static QString stillPath(const QString &fullPath);
    // Thumbnail file shown for an entry at fullPath (a video shows its still).
    static QString thumbnailPath(const QString &fullPath);

    // What the context menu asks of the user and the desktop; tests put
    // their own answers in.
    struct Desktop
    {
        std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter)> saveFileName;
        std::function<QString(QWidget *parent, const QString &caption, const QString &dir)>
            existingDirectory;
        std::function<bool(const QUrl &url)> openUrl;
    };
    static Desktop &desktop();

signals:
    void photoViewDeletePressed();
    void mouseInItem(const QString &fullpath);
    void mouseOutItem();
    // Entries taken out of the list (by key or from the context menu).
    void entriesRemoved(const QStringList &fullPaths);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private slots:
    void ShowContextMenu(const QPoint &pos);

private:
    static QString thumbnailName(const QString &fileName);
    void listChanged();
    QByteArray listBytes(bool onlyExisting) const;
    bool writeList(bool onlyExisting);
    bool keepDamagedFile();
    bool warnCannotWrite(const QString &file, const QString &reason);

    QStandardItemModel *itemModel = nullptr;
    QList<Photo *> photoList;

    QAction *openAction = nullptr;
    QAction *saveAsAction = nullptr;
    QAction *saveAllAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteAllAction = nullptr;

    // Not owned: preview windows delete themselves and take their key out.
    QMap<QString, PreviewWindow *> previewMap;

    // appendIcon does not write the file while loadData fills the list.
    bool loading = false;
    // The list as loaded or last written; null until then. Unchanged
    // content is not written again.
    QByteArray savedBytes;
    // The loaded file stopped at damage; it is kept beside before the
    // first write replaces it.
    bool loadedDamaged = false;
    // A list that cannot be written is said once a run, not at every change.
    bool warnedUnwritable = false;
    // Set by the destructor: the run is over, nothing waits on a box.
    bool ending = false;

    // A video opens in a further player window at every call.
    void openVideo(const QModelIndex &index);
    void copyItem(const QModelIndex &index);
    void saveItemAs(const QModelIndex &index);
    void saveAll();
    void deleteItem(const QModelIndex &index);
    void deleteAll();
    static void removeFiles(const QStringList &fullPaths);
    void reportUnwritten(const QString &title, const QStringList &lines);
};
