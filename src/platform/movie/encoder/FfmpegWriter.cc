// The movie writer, on FFmpeg and x264.

#include "platform/movie/MovieWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>

using namespace qoz::platform;

namespace {

// Frees each kind of FFmpeg object for `Owned`. Functions that want a pointer's address null only
// the parameter.
struct Destroy {
    void operator()(AVCodecContext *encoder) const { avcodec_free_context(&encoder); }
    void operator()(AVFormatContext *muxer) const { avformat_free_context(muxer); }
    void operator()(AVFrame *frame) const { av_frame_free(&frame); }
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
    void operator()(SwsContext *converter) const { sws_freeContext(converter); }
    void operator()(AVIOContext *output) const
    {
        // The stream doesn't free its buffer, and may have replaced the one it was given, so the
        // buffer is taken from the stream itself.
        av_free(output->buffer);
        avio_context_free(&output);
    }
};

template <class T>
using Owned = std::unique_ptr<T, Destroy>;

MovieWriter::Failure failureOf(int status)
{
    // FFmpeg's errors are negative; zero and above are success.
    if (status >= 0)
        return std::nullopt;
    char text[AV_ERROR_MAX_STRING_SIZE];
    return av_make_error_string(text, sizeof text, status);
}

/// FFmpeg would create the file for anyone to read, and follow a link in its place.
class OutputFile {
public:
    ~OutputFile() { close(); }

    int create(const std::filesystem::path &path)
    {
        constexpr int bufferSize = 1 << 16;
        // `O_EXCL` fails if the name exists at all, even as a dangling link.
        _descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (_descriptor < 0)
            return AVERROR(errno);
        // The callbacks get the address of `_descriptor`, so this object must stay where it is
        // while the stream is in use.
        _stream.reset(avio_alloc_context(static_cast<uint8_t *>(av_malloc(bufferSize)), bufferSize, true, &_descriptor,
                                         nullptr, writeAll, seek));
        return _stream ? 0 : AVERROR(ENOMEM);
    }

    AVIOContext *stream() const { return _stream.get(); }

    // May be called again: the descriptor is already -1 then, and the result 0.
    int close() { return _descriptor < 0 || ::close(std::exchange(_descriptor, -1)) == 0 ? 0 : AVERROR(errno); }

private:
    static int writeAll(void *descriptor, uint8_t *bytes, int size)
    {
        // `write` may take less than it is offered. If it takes 40000 of 65536 bytes, the next
        // round offers the other 25536. An interrupting signal costs only another try.
        for (ssize_t done = 0; done < size;) {
            const ssize_t written = write(*static_cast<int *>(descriptor), bytes + done, size - done);
            if (written >= 0)
                done += written;
            else if (errno != EINTR)
                return AVERROR(errno);
        }
        return size;
    }

    // The muxer goes back to fill in sizes that it learns only later.
    static int64_t seek(void *descriptor, int64_t offset, int whence)
    {
        const off_t position = lseek(*static_cast<int *>(descriptor), offset, whence);
        return position < 0 ? AVERROR(errno) : position;
    }

    int _descriptor = -1;
    Owned<AVIOContext> _stream;
};

class FfmpegWriter final : public MovieWriter {
public:
    Failure addVideo(int width, int height, int ticksPerSecond) override
    {
        const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
        if (!codec)
            return "FFmpeg was built without the H.264 encoder libx264";
        _width = width;
        _height = height;
        // Each step needs the one before: the converter takes its output format from the encoder,
        // and the muxer its parameters and time base.
        int status = openEncoder(*codec, ticksPerSecond);
        if (status >= 0)
            status = makeConverter();
        return failureOf(status < 0 ? status : makeMuxer());
    }

    Failure start(const std::filesystem::path &file) override
    {
        if (const int status = _file.create(file); status < 0)
            return failureOf(status);
        // Must be set before the header, which is written through it.
        _muxer->pb = _file.stream();
        return failureOf(avformat_write_header(_muxer.get(), nullptr));
    }

    Failure append(const uint8_t *pixels, int64_t tick) override
    {
        // The encoder may still hold the last picture's buffers. The frame then gets buffers of
        // its own, so that the new picture doesn't overwrite one yet to be encoded.
        if (const int status = av_frame_make_writable(_frame.get()); status < 0)
            return failureOf(status);
        // The bottom row comes first, so the converter starts at the last row in memory and steps
        // backwards. At 640 by 480 a row has 2560 bytes, the top one starts at 2560 * 479 =
        // 1226240, and the step is -2560.
        const uint8_t *const topRow[4] = {pixels + ptrdiff_t{4} * _width * (_height - 1)};
        const int upwards[4] = {-4 * _width};
        sws_scale(_converter.get(), topRow, upwards, 0, _height, _frame->data, _frame->linesize);
        extendEdges();
        _frame->pts = tick;
        return failureOf(encode(_frame.get()));
    }

    // The encoder's last packets go before the trailer, and the trailer before closing. All three
    // steps run even if one fails, and the minimum is then negative.
    Failure finish() override
    {
        // A braced list runs from left to right.
        return failureOf(std::min({encode(nullptr), av_write_trailer(_muxer.get()), _file.close()}));
    }

private:
    int openEncoder(const AVCodec &codec, int ticksPerSecond)
    {
        _encoder.reset(avcodec_alloc_context3(&codec));
        if (!_encoder)
            return AVERROR(ENOMEM);
        // Colour is sampled for two by two pixels, so the encoded picture has even sides.
        _encoder->width = _width + _width % 2;
        // A height of 479 becomes 480; `makeMuxer` still declares 479 for the track.
        _encoder->height = _height + _height % 2;
        _encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        _encoder->colorspace = AVCOL_SPC_BT709;
        _encoder->color_primaries = AVCOL_PRI_BT709;
        _encoder->color_trc = AVCOL_TRC_BT709;
        // Brightness from 16 to 235. `makeConverter` must produce this range and these BT.709
        // colours, as players go by what is declared here.
        _encoder->color_range = AVCOL_RANGE_MPEG;
        _encoder->time_base = {1, ticksPerSecond};
        _encoder->framerate = {ticksPerSecond, 1};
        _encoder->thread_count = 0;
        // QuickTime wants the H.264 parameter sets in the file's header, not in the packets.
        _encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Quick enough for 60 frames a second beside a software renderer; fine enough for thin lines on a dark ground.
        av_opt_set(_encoder->priv_data, "preset", "ultrafast", 0);
        av_opt_set(_encoder->priv_data, "crf", "18", 0);
        return avcodec_open2(_encoder.get(), &codec, nullptr);
    }

    int makeConverter()
    {
        // Both sizes are the true one, so nothing is scaled; `extendEdges` fills what the padded
        // frame has beyond that.
        _converter.reset(sws_getContext(_width, _height, AV_PIX_FMT_BGRA, _width, _height, _encoder->pix_fmt,
                                        SWS_BILINEAR, nullptr, nullptr, nullptr));
        // The frame and the packet were allocated along with this object and are checked here
        // first.
        if (!_converter || !_frame || !_packet)
            return AVERROR(ENOMEM);
        // One, in fixed point with 16 fractional bits: brightness stays at 0, contrast and
        // saturation at their factor of one.
        constexpr int unchanged = 1 << 16;
        const int *coefficients = sws_getCoefficients(SWS_CS_ITU709);
        // The scaler would otherwise assume BT.601. The pixels coming in use the full range, those
        // going out don't.
        sws_setColorspaceDetails(_converter.get(), coefficients, true, coefficients, false, 0, unchanged, unchanged);

        _frame->format = _encoder->pix_fmt;
        _frame->width = _encoder->width;
        _frame->height = _encoder->height;
        return av_frame_get_buffer(_frame.get(), 0);
    }

    int makeMuxer()
    {
        AVFormatContext *muxer = nullptr;
        avformat_alloc_output_context2(&muxer, nullptr, "mov", nullptr);
        _muxer.reset(muxer);
        // The muxer owns the track.
        _track = muxer ? avformat_new_stream(muxer, nullptr) : nullptr;
        if (!_track)
            return AVERROR(ENOMEM);
        // Has the file count in the encoder's ticks; left alone, the muxer may choose a finer
        // scale.
        av_opt_set_int(muxer->priv_data, "video_track_timescale", _encoder->time_base.den, 0);
        _track->time_base = _encoder->time_base;
        const int status = avcodec_parameters_from_context(_track->codecpar, _encoder.get());
        // Replaces the padded size that the call above has just copied.
        _track->codecpar->width = _width;
        _track->codecpar->height = _height;
        return status;
    }

    /// Fills the column and the row of brightness that an odd size leaves over.
    void extendEdges()
    {
        // Plane 0 is brightness. At a width of 641 the frame has 642 columns, and the last repeats
        // its neighbour. The colour planes need nothing, as their 321 columns already cover 642
        // pixels. Columns are filled before the row is copied, so that the corner is right too.
        const auto row = [&](int y) { return _frame->data[0] + ptrdiff_t{y} * _frame->linesize[0]; };
        if (_frame->width > _width)
            for (int y = 0; y < _height; ++y)
                row(y)[_width] = row(y)[_width - 1];
        if (_frame->height > _height)
            std::memcpy(row(_height), row(_height - 1), _frame->width);
    }

    /// Null drains the encoder.
    int encode(const AVFrame *frame)
    {
        int status = avcodec_send_frame(_encoder.get(), frame);
        // One frame may yield no packet, or several that were held back.
        while (status >= 0 && (status = avcodec_receive_packet(_encoder.get(), _packet.get())) >= 0) {
            _packet->duration = 1;
            // Writing the header may have changed the track's time base. The duration is converted
            // as well, so it is set before.
            av_packet_rescale_ts(_packet.get(), _encoder->time_base, _track->time_base);
            status = av_interleaved_write_frame(_muxer.get(), _packet.get());
        }
        // The usual ends of the loop: the encoder wants another frame, or is fully drained.
        return status == AVERROR(EAGAIN) || status == AVERROR_EOF ? 0 : status;
    }

    int _width = 0;
    int _height = 0;
    // Declared before the muxer and so destroyed after it, since the muxer points to its stream.
    OutputFile _file;
    Owned<AVCodecContext> _encoder;
    Owned<SwsContext> _converter;
    Owned<AVFormatContext> _muxer;
    AVStream *_track = nullptr;
    const Owned<AVFrame> _frame{av_frame_alloc()};
    const Owned<AVPacket> _packet{av_packet_alloc()};
};

} // namespace

MovieWriter *QozMovieEncoder_makeWriter()
{
    // Failures are returned; x264 would also print its statistics.
    av_log_set_level(AV_LOG_QUIET);
    // `MovieWriter::make` takes ownership.
    return new FfmpegWriter;
}
