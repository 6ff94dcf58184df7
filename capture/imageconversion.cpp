#include "capture/imageconversion.h"

#include <opencv2/imgproc.hpp>

#include <QDebug>
#include <QVector>

#include <algorithm>
#include <atomic>

QImage IplImageToQImage(const cv::Mat &image)
{
    return IplImageToQImage(image, QImage());
}

QImage IplImageToQImage(const cv::Mat &image, QImage &&spare)
{
    if (image.depth() == CV_8U && image.channels() == 3) {
        // Swap blue and red straight into a picture of its own: the result
        // no longer depends on the OpenCV image.
        QImage result;
        if (spare.isDetached() && spare.format() == QImage::Format_RGB888
            && spare.width() == image.cols && spare.height() == image.rows) {
            // Whoever held it last has let go: see their reads before writing.
            std::atomic_thread_fence(std::memory_order_acquire);
            result = std::move(spare);
        } else {
            result = QImage(image.cols, image.rows, QImage::Format_RGB888);
            if (result.isNull())
                return result;
        }
        cv::Mat target(image.rows, image.cols, CV_8UC3, result.bits(), size_t(result.bytesPerLine()));
        // In bands small enough for OpenCV to keep on this thread: the frame
        // was just copied here and is still in this core's cache, and
        // farming it out to worker threads costs more than it saves.
        const int band = std::max(1, 65536 / std::max(1, image.cols));
        for (int y = 0; y < image.rows; y += band) {
            const cv::Range rows(y, std::min(image.rows, y + band));
            cv::Mat out = target.rowRange(rows);
            cv::cvtColor(image.rowRange(rows), out, cv::COLOR_BGR2RGB);
        }
        return result;
    }
    if (image.depth() == CV_8U && image.channels() == 1) {
        static const QVector<QRgb> greys = [] {
            QVector<QRgb> table(256);
            for (int i = 0; i < 256; ++i)
                table[i] = qRgb(i, i, i);
            return table;
        }();
        QImage result(static_cast<const uchar *>(image.data), image.cols, image.rows, int(image.step), QImage::Format_Indexed8);
        result.setColorTable(greys);
        return result;
    }
    qDebug() << "ERROR: IplImage could not be converted to QImage.";
    return QImage();
}
