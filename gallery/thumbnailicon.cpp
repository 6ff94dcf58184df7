#include "gallery/thumbnailicon.h"

#include <QIconEngine>
#include <QPainter>

namespace {

// Wraps the icon QIcon(file) would give, built on first use.
class LazyFileIconEngine : public QIconEngine
{
public:
    explicit LazyFileIconEngine(const QString &file)
        : m_file(file)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }

    QIconEngine *clone() const override
    {
        auto *copy = new LazyFileIconEngine(m_file);
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }

    QString key() const override { return QStringLiteral("LazyFileIconEngine"); }

    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook) {
            // Answering must not decode the file.
            *reinterpret_cast<bool *>(data) = m_file.isEmpty();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &icon() const
    {
        if (!m_loaded) {
            m_icon = QIcon(m_file);
            m_loaded = true;
        }
        return m_icon;
    }

    QString m_file;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

} // namespace

QIcon lazyFileIcon(const QString &file)
{
    return QIcon(new LazyFileIconEngine(file));
}
