#pragma once
// Writes 8-bit BGR frames to a video file through FFmpeg's own libraries:
// H.264 in .mp4 for zantrel_plus, MPEG-4 part 2 in .avi for ZantrelPlus.

#include <opencv2/core.hpp>

#include <QString>

#include <memory>

class VideoWriter
{
public:
    VideoWriter();
    // Finishes a file still open.
    ~VideoWriter();

    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    // Creates fileName for frames of width x height at fps frames per
    // second, in the container its extension names. False, with
    // errorString() set and no file left behind, when the file cannot be
    // made.
    bool open(const QString &fileName, double fps, int width, int height);
    bool isOpened() const;

    // Encodes one frame of the opened size (8-bit, 3 channels, BGR). False,
    // with errorString() set, when it could not be written; the frames
    // before it stay in the file.
    bool write(const cv::Mat &frame);

    // Writes what the encoder still holds, ends the file and closes it.
    // An .avi gets its index here. An .mp4, written in fragments so that a
    // kill leaves it playable, gets its exact length in its header here; a
    // copy with an index then replaces it in the background (the global
    // thread pool), and a new open() of the same name waits for that. False,
    // with errorString() set, when the file is incomplete; a failed copy only
    // leaves the fragmented file, which plays.
    bool close();

    QString errorString() const;
    // Frames handed to write() since open() that were accepted.
    qint64 framesWritten() const;

    // What a file of this writer's holds, also one cut off by a crash: read
    // in the container its extension names, up to its first frame.
    enum class Content { Frames, NoFrame, Unreadable };
    static Content content(const QString &fileName);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
