#pragma once

#include <opencv2/core.hpp>

#include <QImage>

// Turns an OpenCV image into a QImage.
// - 8-bit, 3 channels (BGR): a new RGB888 picture with its own pixels.
// - 8-bit, 1 channel: an Indexed8 picture with a grey colour table that
//   shares the image's pixels (valid while the image lives unchanged).
// - anything else: logs an error and returns a null QImage.
// Row steps are passed explicitly, so rows of any length (and views into a
// larger image) convert without skew.
QImage IplImageToQImage(const cv::Mat &image);

// The same, but a 3-channel image is converted into spare's pixels when
// nothing else holds spare and its size and format fit, which spares the
// allocation and page clearing of a new picture every frame. Otherwise a
// new picture, as above.
QImage IplImageToQImage(const cv::Mat &image, QImage &&spare);
