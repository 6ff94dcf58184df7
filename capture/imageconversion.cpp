#include "capture/imageconversion.h"

#include <opencv2/imgproc.hpp>

#include <QDebug>
#include <QVector>

QImage IplImageToQImage(const cv::Mat &image)
{
    if (image.depth() == CV_8U && image.channels() == 3) {
        // Swap blue and red straight into a picture of its own: the result
        // no longer depends on the OpenCV image.
        QImage result(image.cols, image.rows, QImage::Format_RGB888);
        if (result.isNull())
            return result;
        cv::Mat target(image.rows, image.cols, CV_8UC3, result.bits(), size_t(result.bytesPerLine()));
        cv::cvtColor(image, target, cv::COLOR_BGR2RGB);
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
