/*
 * Decodes video files through FFmpeg, or refuses each one when the build lacks it. A Track opens
 * the file, picks one stream and gives its frames in turn, feeding packets to the decoder whenever
 * that runs dry. DecodedVideo holds a track of pictures and stays one picture ahead, so that it
 * knows when the next is due. Sound is decoded through a second track of its own, which leaves the
 * position in the pictures alone.
 */
#include "engine/media/VideoFile.h"

#include "engine/media/MediaError.h"

#ifdef ENGINE_HAS_FFMPEG

#include <algorithm>
#include <fmt/format.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

// FFmpeg's release functions take the address of the pointer so that they can null it. Here they
// null the local copy, as unique_ptr has already let go of its own.
template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        release(&object);
    }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Frame = Owned<AVFrame, av_frame_free>;

/// The decoded frames of a file's pictures, or of its sound.
class Track {
public:
    Track(const std::filesystem::path& file, AVMediaType type) : name(file.string()) {
        // This setting holds for the whole process. Failures are reported through Check instead.
        av_log_set_level(AV_LOG_QUIET);
        // Naming the protocol and the format keeps a path from being taken for an address or a playlist.
        AVFormatContext* opened = nullptr;
        Check(avformat_open_input(&opened, ("file:" + name).c_str(), av_find_input_format("mp4"), nullptr));
        // Ownership is taken only after success, since avformat_open_input frees the context
        // itself when it fails.
        container.reset(opened);
        Check(avformat_find_stream_info(opened, nullptr));

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(opened, type, -1, -1, &codec, 0);
        // A missing stream is no error here, as a video may lack sound: the track stays without a
        // stream and Exists() is false. Other failures, such as a missing decoder, go through
        // Check and throw.
        if (index == AVERROR_STREAM_NOT_FOUND)
            return;
        stream = opened->streams[Check(index)];
        decoder.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar));
        Check(avcodec_open2(decoder.get(), codec, nullptr));
    }

    bool Exists() const { return stream != nullptr; }
    // The container counts in units of AV_TIME_BASE, so 5,000,000 is 5 seconds.
    double Duration() const { return static_cast<double>(container->duration) / AV_TIME_BASE; }

    // Measured from the stream's own start, so that its first picture is at about 0. With a time
    // base of 1/90000 and a start of 3000, a timestamp of 93000 gives 1 second.
    double TimeOf(const AVFrame& frame) const {
        const double start =
            stream->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(stream->start_time);
        return (static_cast<double>(frame.best_effort_timestamp) - start) * av_q2d(stream->time_base);
    }

    /// False at the end.
    bool Read(AVFrame& frame) {
        int result = 0;
        // EAGAIN means that the decoder needs more packets before it can give a frame. One packet
        // may not be enough, or may belong to another stream, hence the loop.
        while ((result = avcodec_receive_frame(decoder.get(), &frame)) == AVERROR(EAGAIN))
            Feed();
        return result != AVERROR_EOF && Check(result) == 0;
    }

    // Hands back results that are not negative, so it can wrap a call whose value is needed, and
    // turns FFmpeg's negative codes into a MediaError that names the file.
    int Check(int result) const {
        if (result >= 0)
            return result;
        char reason[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, reason, sizeof reason);
        throw MediaError(fmt::format("The video {} cannot be read: {}", name, reason));
    }

private:
    void Feed() {
        // The packet is reused, so the data of the one before must be released first.
        av_packet_unref(packet.get());
        const int result = av_read_frame(container.get(), packet.get());
        // At the end of the file a null packet makes the decoder give out the frames it still
        // holds. After those it reports the end rather than EAGAIN, so Read does not call this
        // again. Packets of other streams are skipped.
        if (result == AVERROR_EOF)
            Check(avcodec_send_packet(decoder.get(), nullptr));
        else if (Check(result) == 0 && packet->stream_index == stream->index)
            Check(avcodec_send_packet(decoder.get(), packet.get()));
    }

    std::string name;
    Owned<AVFormatContext, avformat_close_input> container;
    Owned<AVCodecContext, avcodec_free_context> decoder;
    Owned<AVPacket, av_packet_free> packet{av_packet_alloc()};
    // Points into the container, which owns it; null when the file has no such stream.
    const AVStream* stream = nullptr;
};

class DecodedVideo final : public VideoFile {
public:
    explicit DecodedVideo(const std::filesystem::path& file)
        : file(file), pictures(file, AVMEDIA_TYPE_VIDEO) {
        // Decoding the first picture at once proves that there is one and gives the size.
        hasNext = pictures.Exists() && pictures.Read(*next);
        if (!hasNext)
            throw MediaError(fmt::format("The video {} has no pictures", file.string()));
        // Fixed from here on; Convert scales later pictures of another size to it.
        size = {next->width, next->height};
    }

    glm::ivec2 Size() const override { return size; }
    double Duration() const override { return pictures.Duration(); }

    bool AdvanceTo(double seconds) override {
        bool hasAdvanced = false;
        // A width of 0 means that no picture has been shown yet, so the first is taken whatever
        // its time. After that, pictures that are overdue are passed over: with pictures at 0,
        // 0.04, 0.08 and 0.12, a call for 0.1 stops at 0.08. At the end the last picture stays
        // current, and an earlier time does not go back.
        while (hasNext && (current->width == 0 || pictures.TimeOf(*next) <= seconds)) {
            // The swap leaves the old picture's frame to be overwritten by the read below.
            std::swap(current, next);
            hasAdvanced = true;
            hasNext = pictures.Read(*next);
        }
        return hasAdvanced;
    }

    void CopyPicture(std::span<std::uint8_t> pixels) override {
        const int rowBytes = 4 * size.x;
        // The buffer must match exactly: 640 by 360 pixels take 2560 * 360 = 921,600 bytes.
        if (current->width == 0 || std::ssize(pixels) != std::ptrdiff_t{rowBytes} * size.y)
            throw std::invalid_argument("There is no picture of that size");
        Convert();
        // The converted frame starts at the top but the result at the bottom, so row 0 goes to the
        // end of the buffer. Rows are copied singly because linesize may include padding.
        for (int row = 0; row < size.y; ++row)
            std::copy_n(converted->data[0] + std::ptrdiff_t{row} * converted->linesize[0], rowBytes,
                        pixels.end() - std::ptrdiff_t{row + 1} * rowBytes);
    }

    std::vector<float> DecodeSound(int sampleRate) const override {
        Track sound(file, AVMEDIA_TYPE_AUDIO);
        std::vector<float> samples;
        if (!sound.Exists())
            return samples;

        const Owned<SwrContext, swr_free> resampler(swr_alloc());
        const Frame decoded(av_frame_alloc());
        const Frame stereo(av_frame_alloc());
        const auto append = [&](const AVFrame* input) {
            // Unreferencing drops the last output and resets the frame's fields, so layout, format
            // and rate are set again each time. The converter then allocates a buffer that fits
            // this output.
            av_frame_unref(stereo.get());
            av_channel_layout_default(&stereo->ch_layout, 2);
            stereo->format = AV_SAMPLE_FMT_FLT;
            stereo->sample_rate = sampleRate;
            // The first call also sets up the resampler from the formats of the two frames.
            sound.Check(swr_convert_frame(resampler.get(), stereo.get(), input));
            const auto* first = reinterpret_cast<const float*>(stereo->data[0]);
            // Left and right alternate in one plane, so there are two floats for each of
            // nb_samples.
            samples.insert(samples.end(), first, first + 2 * stereo->nb_samples);
        };
        while (sound.Read(*decoded))
            append(decoded.get());
        // A null input draws out the samples that the resampler has held back. It was never set up
        // if no frame was decoded, and then there is nothing to draw.
        if (swr_is_initialized(resampler.get()))
            append(nullptr);
        return samples;
    }

private:
    /// Into a frame of its own, because the converter may write beyond the end of a row.
    void Convert() {
        // Allocated once, as the size never changes.
        if (!converted->data[0]) {
            converted->format = AV_PIX_FMT_RGBA;
            converted->width = size.x;
            converted->height = size.y;
            pictures.Check(av_frame_get_buffer(converted.get(), 0));
        }
        // The call returns the same context if nothing changed, and otherwise frees it and makes
        // another. The pointer must therefore be released first, or it could be freed twice.
        converter.reset(sws_getCachedContext(converter.release(), current->width, current->height,
                                             static_cast<AVPixelFormat>(current->format), size.x, size.y,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        pictures.Check(converter ? 0 : AVERROR_INVALIDDATA);
        // 1.0 in 16.16 fixed point, for contrast and saturation.
        constexpr int unchanged = 1 << 16;
        const int* matrix = sws_getCoefficients(current->colorspace);
        // Uses the picture's own colour matrix and range, and writes the full range from 0 to 255.
        sws_setColorspaceDetails(converter.get(), matrix, current->color_range == AVCOL_RANGE_JPEG, matrix, 1,
                                 0, unchanged, unchanged);
        pictures.Check(sws_scale(converter.get(), current->data, current->linesize, 0, current->height,
                                 converted->data, converted->linesize));
    }

    std::filesystem::path file;
    Track pictures;
    Frame current{av_frame_alloc()};
    Frame next{av_frame_alloc()};
    Frame converted{av_frame_alloc()};
    // sws_freeContext takes the pointer itself and not its address, so Releaser does not fit.
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter{nullptr, sws_freeContext};
    glm::ivec2 size{0};
    bool hasNext = false;
};

} // namespace

bool VideoFile::IsSupported() {
    return true;
}

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file) {
    // The constructor already reads the first picture, so a file that cannot be decoded tends to
    // fail here and not during playback.
    return std::make_unique<DecodedVideo>(file);
}

} // namespace Engine

#else

namespace Engine {

bool VideoFile::IsSupported() {
    return false;
}

std::unique_ptr<VideoFile> VideoFile::Open(const std::filesystem::path& file) {
    // The same kind of error as for an unreadable file, so callers need no separate case for such
    // a build.
    throw MediaError("The video " + file.string() + " cannot be played: this build has no FFmpeg");
}

} // namespace Engine

#endif
