#include "gallery/thumbnailicon.h"

#include "app/pictureloader.h"
#include "gallery/datafile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageWriter>
#include <QMutexLocker>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

ThumbnailMaker *ThumbnailMaker::instance()
{
    // Goes with the application, before the libraries the jobs use.
    static QPointer<ThumbnailMaker> maker;
    if (!maker)
        maker = new ThumbnailMaker;
    return maker;
}

ThumbnailMaker::ThumbnailMaker()
    : QObject(QCoreApplication::instance())
{
    // Leave the other cores to the camera.
    m_pool.setMaxThreadCount(2);
}

ThumbnailMaker::~ThumbnailMaker()
{
    // Thumbnails not yet made are made at the next start instead.
    m_pool.clear();
    m_pool.waitForDone();
}

ThumbnailMaker::State ThumbnailMaker::request(const QString &picture, const QString &thumbnail)
{
    QMutexLocker lock(&m_mutex);
    State &state = m_states[thumbnail];
    if (state == Pending || state == Failed)
        return state;
    // A thumbnail deleted meanwhile is made again.
    if (QFileInfo::exists(thumbnail))
        return state = Made;
    state = Pending;
    const quint64 job = ++m_lastJob;
    m_queued.insert(thumbnail, job);
    m_pool.start([this, picture, thumbnail, job] { make(picture, thumbnail, job); });
    return Pending;
}

static QByteArray encode(const QImage &image, const QString &thumbnail)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QFileInfo(thumbnail).suffix().toLower().toLatin1());
    if (!writer.write(image))
        return QByteArray();
    return bytes;
}

bool ThumbnailMaker::writeFromImage(const QImage &picture, const QString &thumbnail)
{
    if (picture.isNull())
        return false;
    const QByteArray bytes = encode(picture.scaledToWidth(Width, Qt::FastTransformation), thumbnail);
    return !bytes.isEmpty() && DataFile::replace(thumbnail, bytes, false);
}

void ThumbnailMaker::make(const QString &picture, const QString &thumbnail, quint64 job)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_queued.value(thumbnail) != job)
            return;
        m_queued.remove(thumbnail);
        m_running.insert(thumbnail);
    }
    // Header first: a picture claiming a huge size is refused undecoded, and
    // a JPEG decodes straight at a fraction of its size.
    const QImage image = PictureLoader::loadToWidth(picture, Width);
    bool made = false;
    if (!image.isNull()) {
        const QByteArray bytes = encode(image, thumbnail);
        made = !bytes.isEmpty() && DataFile::replace(thumbnail, bytes, false);
    }
    {
        QMutexLocker lock(&m_mutex);
        m_states[thumbnail] = made ? Made : Failed;
        m_running.remove(thumbnail);
        m_jobDone.wakeAll();
    }
    emit finished(thumbnail, made);
}

void ThumbnailMaker::discard(const QStringList &thumbnails)
{
    QMutexLocker lock(&m_mutex);
    // All dropped before any wait, so the pool does not start them meanwhile.
    for (const QString &thumbnail : thumbnails)
        m_queued.remove(thumbnail);
    for (const QString &thumbnail : thumbnails) {
        while (m_running.contains(thumbnail))
            m_jobDone.wait(&m_mutex);
        // Asked for again (another entry of that name), it is made afresh.
        m_states.remove(thumbnail);
    }
}

int ThumbnailMaker::pendingCount()
{
    QMutexLocker lock(&m_mutex);
    return m_queued.size() + m_running.size();
}

void ThumbnailMaker::retryFailed()
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_states.begin(); it != m_states.end();) {
        if (it.value() == Failed)
            it = m_states.erase(it);
        else
            ++it;
    }
}

bool ThumbnailMaker::waitForDone(int msecs)
{
    return m_pool.waitForDone(msecs);
}

namespace {

class ThumbnailIconEngine : public QIconEngine
{
public:
    ThumbnailIconEngine(const QString &picture, const QString &thumbnail)
        : m_picture(picture)
        , m_thumbnail(thumbnail)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        if (!ready())
            return;
        QRect target(QPoint(), fitted(rect.size()));
        target.moveCenter(rect.center());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, m_pixmap);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        if (!ready())
            return QPixmap();
        const QSize s = fitted(size);
        if (s == m_pixmap.size())
            return m_pixmap;
        return m_pixmap.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // The whole box, so every item is laid out alike; the picture is
    // centred in it when drawn.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        ready();
        return size;
    }

    QIconEngine *clone() const override
    {
        auto *copy = new ThumbnailIconEngine(m_picture, m_thumbnail);
        copy->m_pixmap = m_pixmap;
        copy->m_state = m_state;
        return copy;
    }

    QString key() const override { return QStringLiteral("ThumbnailIconEngine"); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            // Answering must not read the file: null only once known to be.
            *reinterpret_cast<bool *>(data) = m_thumbnail.isEmpty() || m_state == ThumbnailMaker::Failed;
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // Picture size scaled down (never up) to fit box, aspect kept.
    QSize fitted(const QSize &box) const
    {
        QSize s = m_pixmap.size();
        if (s.width() > box.width() || s.height() > box.height())
            s.scale(box, Qt::KeepAspectRatio);
        return s.expandedTo(QSize(1, 1));
    }

    bool ready()
    {
        if (m_state == ThumbnailMaker::Made && !m_pixmap.isNull())
            return true;
        if (m_state == ThumbnailMaker::Failed || m_thumbnail.isEmpty())
            return false;
        m_state = ThumbnailMaker::instance()->request(m_picture, m_thumbnail);
        if (m_state != ThumbnailMaker::Made)
            return false;
        // Our own small file, but it sits in a folder the user can reach:
        // read like any picture, at thumbnail width.
        const QImage image = PictureLoader::loadToWidth(m_thumbnail, ThumbnailMaker::Width);
        if (image.isNull()) {
            m_state = ThumbnailMaker::Failed;
            return false;
        }
        m_pixmap = QPixmap::fromImage(image);
        return true;
    }

    QString m_picture;
    QString m_thumbnail;
    QPixmap m_pixmap;
    ThumbnailMaker::State m_state = ThumbnailMaker::Missing;
};

} // namespace

QIcon thumbnailIcon(const QString &picture, const QString &thumbnail)
{
    return QIcon(new ThumbnailIconEngine(picture, thumbnail));
}
